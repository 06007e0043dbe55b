#!/bin/bash
# The layers of src/ point one way: a folder includes only the folders of its row below (and
# itself). Reads every `#include "folder/..."` line under the given src directory and names each
# file and include that goes against the table; exits 1 if there is any.
# usage: layering_check.sh SRC_DIR
set -u
src=${1:?usage: layering_check.sh SRC_DIR}

reports="platform text shell tables records dataset stats report distribution anova correlation crosstab"
declare -A may_include=(
  [platform]=""
  [text]="platform"
  [shell]="platform text"
  [tables]="platform text"
  [records]="platform text"
  [dataset]="platform text shell records"
  [stats]="text"
  [report]="platform text"
  # The four reports build on everything below them but never on each other.
  [distribution]="platform text shell tables records dataset stats report"
  [anova]="platform text shell tables records dataset stats report"
  [correlation]="platform text shell tables records dataset stats report"
  [crosstab]="platform text shell tables records dataset stats report"
  [analysis]="$reports"
  [app]="$reports analysis"
)

violations=0
report() {
  echo "$*"
  violations=$((violations + 1))
}

for dir in "$src"/*/; do
  folder=$(basename "$dir")
  [ -n "${may_include[$folder]+set}" ] || report "src/$folder: a folder without a row in the layering table"
done

while IFS= read -r path; do
  file=${path#"$src"/}
  folder=${file%%/*}
  [ -n "${may_include[$folder]+set}" ] || continue  # reported above
  allowed=" $folder ${may_include[$folder]} "
  line_number=0
  while IFS= read -r line; do
    line_number=$((line_number + 1))
    [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z_]+)/([^\"]*)\" ]] || continue
    target=${BASH_REMATCH[1]}
    include="${target}/${BASH_REMATCH[2]}"
    if [[ $include == app/program.hpp && $file == *.hpp && $folder != app ]]; then
      report "src/$file:$line_number: includes \"$include\": only src/app sees the whole program"
    elif [[ $allowed != *" $target "* ]]; then
      report "src/$file:$line_number: includes \"$include\": $folder may include only:" \
        "${may_include[$folder]:-no other folder}"
    fi
  done <"$path"
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) | LC_ALL=C sort)

if [ "$violations" -gt 0 ]; then
  echo "$violations include(s) against the layers"
  exit 1
fi
echo "layering: every include follows the table"
