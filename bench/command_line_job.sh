#!/bin/bash
# A whole job without a terminal, as a user would script it: import a CSV file of 200 records and
# 10 variables, then seven reports. Times the whole script and each tabulor process over repeated
# runs (median, min, max, wall clock) and takes each process's peak memory from GNU time. Each
# process is also given as a multiple of a static hello world timed in the same rounds.
# Targets: the whole script at most 10 ms, each process at most 2 ms and 5 MiB and 1.5 times the
# hello world, --help at most 2 times. The script is timed under sh (dash on Debian) and bash,
# next to the same script running /bin/true.
# Usage: bench/command_line_job.sh [build dir] [runs]   (default build/release, 200 runs)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/release}")
runs=${2:-200}
bin="$build/tabulor"
hello="$build/bench/tabulor_hello"
[ -x "$hello" ] || { echo "no $hello: cmake --build --preset release" >&2; exit 1; }
[ -x "$bin" ] || { echo "no $bin: cmake --preset release && cmake --build --preset release" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time, Debian package time) is needed" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tabulor-job.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# shellcheck source=bench/job_data.sh
. "$here/job_data.sh"
write_job_csv

# The job, one command a line, as the script a user would write.
jobs=(
  "import job.csv JOB --force"
  "report JOB single HEIGHT"
  "report JOB paired SEX HEIGHT M F"
  "report JOB anova GROUP WEIGHT"
  "report JOB correlation HEIGHT WEIGHT --predict 75"
  "report JOB one-to-all HEIGHT"
  "report JOB all-to-all"
  "report JOB crosstab GROUP SEX"
  "--help"
)
write_job() {
  echo "\"$1\" ${jobs[0]} 2>/dev/null"
  for job in "${jobs[@]:1:${#jobs[@]}-2}"; do echo "\"$1\" $job"; done
}
write_job "$bin" >job.sh
# The same script with a program that does nothing: what starting eight processes costs here.
write_job /bin/true >floor.sh
sh job.sh >/dev/null || { echo "the job failed" >&2; exit 1; }

# Milliseconds between two EPOCHREALTIME readings.
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'; }

# median min max of the numbers on standard input
summary() { sort -n | awk '{ v[NR] = $1 } END { printf "%.2f %.2f %.2f\n", v[int((NR + 1) / 2)], v[1], v[NR] }'; }

# Every measure once per round, so that all of them meet the same load on the machine.
scripts=("sh job.sh" "sh floor.sh" "bash job.sh" "bash floor.sh")
for ((i = 0; i < runs; i++)); do
  for k in "${!jobs[@]}"; do
    read -r -a arguments <<<"${jobs[k]}"
    start=$EPOCHREALTIME
    "$bin" "${arguments[@]}" >/dev/null 2>&1
    elapsed "$start" "$EPOCHREALTIME" >>"job$k.ms"
  done
  start=$EPOCHREALTIME
  "$hello" >/dev/null
  elapsed "$start" "$EPOCHREALTIME" >>hello.ms
  for k in "${!scripts[@]}"; do
    read -r -a command <<<"${scripts[k]}"
    start=$EPOCHREALTIME
    "${command[@]}" >/dev/null
    elapsed "$start" "$EPOCHREALTIME" >>"script$k.ms"
  done
done

printf '%-60s %7s %7s %7s %6s %7s\n' "measure (${runs} runs, wall clock)" "median" "min" "max" "peak" "/hello"
printf '%-60s %7s %7s %7s %6s %7s\n' "-------" "ms" "ms" "ms" "MiB" "x"
read -r hello_median hello_min hello_max < <(summary <hello.ms)
printf '%-60s %7s %7s %7s %6s %7s\n' "static hello world (one process started)" "$hello_median" \
  "$hello_min" "$hello_max" "" "1.00"
for k in "${!jobs[@]}"; do
  read -r -a arguments <<<"${jobs[k]}"
  peak=0
  for ((i = 0; i < 20; i++)); do
    kib=$(/usr/bin/time -f %M "$bin" "${arguments[@]}" 2>&1 >/dev/null | tail -n 1)
    ((kib > peak)) && peak=$kib
  done
  read -r median min max < <(summary <"job$k.ms")
  printf '%-60s %7s %7s %7s %6.2f %7.2f\n' "tabulor ${jobs[k]}" "$median" "$min" "$max" \
    "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')" \
    "$(awk -v a="$median" -v b="$hello_median" 'BEGIN { print a / b }')"
done
labels=("whole script (sh job.sh)" "  the same with /bin/true (sh)" "whole script (bash job.sh)"
  "  the same with /bin/true (bash)")
for k in "${!scripts[@]}"; do
  read -r median min max < <(summary <"script$k.ms")
  printf '%-60s %7s %7s %7s\n' "${labels[k]}" "$median" "$min" "$max"
done
