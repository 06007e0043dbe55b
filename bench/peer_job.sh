#!/bin/bash
# One user's whole job three ways, interleaved so that each meets the same load: tabulor as one
# process per analysis, tabulor as an import and one `report --script` process, and the same
# analyses in PSPP (Debian package pspp; left out when it is not installed). The job: import a
# CSV of 200 records, the single distribution of each of the seven measures, paired, ANOVA with
# the group detail, correlation with a prediction, one-to-all, all-to-all and a crosstab.
# The floor of the --script way is the same script with a static hello world in place of each
# tabulor call: what starting sh and two processes costs here.
# Prints each way's median, min and max wall clock, and the ratios of the medians.
# Target: the --script job at most 0.2 of PSPP's time.
# Usage: bench/peer_job.sh [build dir] [runs]   (default build/release, 100 runs)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/release}")
runs=${2:-100}
bin="$build/tabulor"
hello="$build/bench/tabulor_hello"
[ -x "$hello" ] || { echo "no $hello: cmake --build --preset release" >&2; exit 1; }
[ -x "$bin" ] || { echo "no $bin: cmake --preset release && cmake --build --preset release" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tabulor-peer.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# shellcheck source=bench/job_data.sh
. "$here/job_data.sh"
write_job_csv

measures="AGE HEIGHT WEIGHT SCORE PULSE HOURS INCOME"
{
  for m in $measures; do echo "single $m"; done
  echo "paired SEX HEIGHT M F"
  echo "anova GROUP WEIGHT --groups"
  echo "correlation HEIGHT WEIGHT --predict 75"
  echo "one-to-all HEIGHT"
  echo "all-to-all"
  echo "crosstab GROUP SEX"
} >job.txt

{
  echo "\"$bin\" import job.csv JOB --force 2>/dev/null"
  while read -r line; do echo "\"$bin\" report JOB $line"; done <job.txt
} >separate.sh
{
  echo "\"$bin\" import job.csv JOB --force 2>/dev/null"
  echo "\"$bin\" report JOB --script job.txt"
} >script.sh
sed "s|\"$bin\"|\"$hello\"|" script.sh >floor.sh
# The --script process alone, on the data set the import wrote.
echo "\"$bin\" report JOB --script job.txt" >alone.sh
cmp <(sh separate.sh 2>/dev/null) <(sh script.sh 2>/dev/null) ||
  { echo "the --script job does not print what the separate commands print" >&2; exit 1; }

cat >job.sps <<'SPS'
GET DATA /TYPE=TXT /FILE='job.csv' /ARRANGEMENT=DELIMITED /DELCASE=LINE /FIRSTCASE=2
  /DELIMITERS=','
  /VARIABLES=NAME A4 GROUP A1 SEX A1 AGE F8.1 HEIGHT F8.1 WEIGHT F8.1 SCORE F8.1 PULSE F8.1
  HOURS F8.1 INCOME F8.1.
FREQUENCIES /VARIABLES=AGE HEIGHT WEIGHT SCORE PULSE HOURS INCOME /FORMAT=NOTABLE
  /STATISTICS=MEAN MEDIAN MODE STDDEV SEMEAN MAXIMUM MINIMUM RANGE VARIANCE SUM.
T-TEST GROUPS=SEX('M' 'F') /VARIABLES=HEIGHT.
AUTORECODE VARIABLES=GROUP /INTO G.
ONEWAY WEIGHT BY G /STATISTICS=DESCRIPTIVES.
REGRESSION /VARIABLES=HEIGHT WEIGHT /DEPENDENT=WEIGHT.
CORRELATIONS /VARIABLES=HEIGHT WITH AGE WEIGHT SCORE PULSE HOURS INCOME.
CORRELATIONS /VARIABLES=AGE HEIGHT WEIGHT SCORE PULSE HOURS INCOME.
CROSSTABS /TABLES=GROUP BY SEX /STATISTICS=CHISQ.
SPS
ways=("sh separate.sh" "sh script.sh" "sh floor.sh" "sh alone.sh")
names=("tabulor, one process per analysis" "tabulor, import + report --script"
  "  the same with a static hello world (floor)" "tabulor, report --script alone")
if command -v pspp >/dev/null; then
  ways+=("pspp -o /dev/null job.sps")
  names+=("PSPP, the same analyses")
else
  echo "(PSPP is not installed: apt-get install pspp to compare)"
fi

elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'; }
summary() { sort -n | awk '{ v[NR] = $1 } END { printf "%.2f %.2f %.2f\n", v[int((NR + 1) / 2)], v[1], v[NR] }'; }

for ((i = 0; i < runs; i++)); do
  for k in "${!ways[@]}"; do
    read -r -a command <<<"${ways[k]}"
    start=$EPOCHREALTIME
    "${command[@]}" >/dev/null 2>&1
    elapsed "$start" "$EPOCHREALTIME" >>"way$k.ms"
  done
done

printf '%-44s %7s %7s %7s\n' "the whole job (${runs} runs, wall clock)" "median" "min" "max"
printf '%-44s %7s %7s %7s\n' "-------" "ms" "ms" "ms"
declare -a medians
for k in "${!ways[@]}"; do
  read -r median low high < <(summary <"way$k.ms")
  medians[k]=$median
  printf '%-44s %7s %7s %7s\n' "${names[k]}" "$median" "$low" "$high"
done
awk -v b="${medians[1]}" -v f="${medians[2]}" \
  'BEGIN { printf "%-44s %7.2f\n", "--script / its floor", b / f }'
if [ "${#ways[@]}" -eq 5 ]; then
  awk -v a="${medians[0]}" -v b="${medians[1]}" -v f="${medians[2]}" -v s="${medians[3]}" \
    -v p="${medians[4]}" 'BEGIN {
    printf "%-44s %7.2f\n", "one process per analysis / PSPP", a / p
    printf "%-44s %7.2f   (target 0.2)\n", "import + --script / PSPP", b / p
    printf "%-44s %7.2f\n", "--script alone / PSPP", s / p
    printf "%-44s %7.2f\n", "floor / PSPP", f / p
  }'
fi
