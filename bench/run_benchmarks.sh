#!/bin/bash
# One table of the figures that matter: keystrokes, analyses, Sort, Save and Load (Google
# Benchmark, headless), then start-up, idle CPU and terminal bytes of the real program in tmux,
# then writes, bytes and CPU per key and the start to the title on a pseudo-terminal.
# Usage: bench/run_benchmarks.sh [build dir]   (default build/release)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/release}")

json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$build/bench/tabulor_bench" --benchmark_format=json --benchmark_out="$json" \
  --benchmark_out_format=json >/dev/null

printf '%-52s %12s\n' "measure" "time"
printf '%-52s %12s\n' "-------" "----"
python3 - "$json" <<'PY'
import json, sys
names = {
    "BM_KeyMainMenu": "one key: main menu",
    "BM_KeyGridEditor": "one key: grid editor",
    "BM_KeySingleDistributionMenu": "one key: single distribution report menu",
    "BM_KeyPairedDistributionMenu": "one key: paired distribution report menu",
    "BM_KeyAnovaMenu": "one key: analysis of variance report menu",
    "BM_KeyCorrelationDetailMenu": "one key: correlation detail report menu",
    "BM_KeyOneToAllPaging": "one key: one-to-all list paging",
    "BM_KeyAllToAllPaging": "one key: all-to-all list paging",
    "BM_KeyCrosstabScrolling": "one key: crosstab scrolling",
    "BM_SingleDistribution": "single distribution, 200 records",
    "BM_PairedDistribution": "paired distribution, 200 records",
    "BM_AnalysisOfVariance200Records10Groups": "analysis of variance, 200 records, 10 groups",
    "BM_CorrelationDetail": "correlation detail, 200 records",
    "BM_CorrelationOneToAll": "one-to-all list, 37 variables, 200 records",
    "BM_CorrelationAllToAll37Variables200Records": "all-to-all list, 37 variables, 200 records",
    "BM_CorrelationAllToAllSpearman37Variables200Records": "all-to-all list, Spearman, 37 x 200",
    "BM_CorrelationAllToAllReport37Variables200Records": "all-to-all report command, 37 x 200",
    "BM_CorrelationAllToAllReportSpearman37Variables200Records":
        "all-to-all report command, Spearman, 37 x 200",
    "BM_CrossTabulation10x10Over200Records": "crosstab 10 x 10, 200 records",
    "BM_SortRecords200RecordsThreeKeys": "Sort, 200 records, three keys",
    "BM_SaveThenLoadCommands200Records": "Save then Load, 200 records",
    "BM_DataSetFileRoundTrip200Records": "file format and check, 200 records",
}
scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    base = b["name"].split("/")[0]
    label = names.get(base, base)
    micros = b["real_time"] * scale[b["time_unit"]]
    text = f"{micros:.1f} us" if micros < 1000 else f"{micros / 1000:.2f} ms"
    print(f"{label:<52} {text:>12}")
PY
"$here/idle_cpu.sh" "$build/tabulor" 10 | sed 's/:  */|/' | awk -F'|' '{ printf "%-52s %12s\n", $1, $2 }'
"$build/bench/tabulor_terminal_bench" "$build/tabulor" "$build/bench/tabulor_write_bytes"
