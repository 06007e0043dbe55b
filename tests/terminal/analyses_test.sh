#!/bin/bash
# The analyses of variance, correlation and cross tabulation run from the menus of the real
# program on fixtures/SURVEY: 21 records of twelve numeric variables V00 to V11 (3 wide), a
# group GRP (A, B, C, 7 records each) and a day DAY (D1 to D7, three times). Expected figures are
# recomputed here from the file with awk; after each report Escape must bring back the grid.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"
cp "$(dirname "$0")/fixtures/SURVEY" "$work/SURVEY"
records="$TMUX_TEST_DIR/records"
tail -n +4 "$work/SURVEY" | tr -d '\r' >"$records"

border="  ┌─V00─V01─V02─V03─V04─V05─V06─V07─V08─V09─V10─V11─GRP─DAY$(printf '─%.0s' {1..20})┐"
analysis_menu="Distribution ANOVA Correlation/Regression Crosstab"
# Key-help lines of report menus. Output is sent top row first, so once a report's lowest row
# (or its help line) is shown, the rows above it are complete.
help_report="←─→─1st Letter─change ◄─┘─select Esc─stepback"
help_list="←─→─1st Letter─change ◄─┘─select PgUp─PgDn─scroll Esc─stepback"
help_crosstab="←─→─1st Letter─change ◄─┘─select Alt/↑─↓─→─←─scroll Esc─stepback"

# Figures in the report's pictures: "%15.4f" is "##########.####"; a trailing-sign picture
# writes the magnitude and then "-" or a blank.
signed() { awk -v v="$1" -v f="$2" 'BEGIN { printf f "%s", (v < 0 ? -v : v), (v < 0 ? "-" : " ") }'; }

# Pearson statistics of two numeric columns (0 to 11), printed with %.17g: mean x, mean y,
# sd x, sd y (divisor n - 1), r, slope and intercept of the line of y on x.
pair_statistics() {
  awk -v a="$1" -v b="$2" '
    { x[NR] = substr($0, 4 * a + 1, 3) + 0; y[NR] = substr($0, 4 * b + 1, 3) + 0
      sx += x[NR]; sy += y[NR] }
    END {
      n = NR; mx = sx / n; my = sy / n
      for (i = 1; i <= n; i++) {
        sxy += (x[i] - mx) * (y[i] - my); sxx += (x[i] - mx) ^ 2; syy += (y[i] - my) ^ 2
      }
      r = sxy / sqrt(sxx * syy); sdx = sqrt(sxx / (n - 1)); sdy = sqrt(syy / (n - 1))
      slope = r * sdy / sdx
      printf "%.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", mx, my, sdx, sdy, r, slope, my - slope * mx
    }' "$records"
}

# Entries of a correlation list, strongest |r| first, equal ones in their list order (sort -s);
# the fixture's |r| values lie at least 5e-5 apart, so rounding cannot change the order.
# One-to-all: X = V00 against V01 to V11. All-to-all: every pair (i, j), i < j, in order.
one_to_all_rows() {
  local k
  for k in $(seq 1 11); do
    read -r _ _ _ _ r slope intercept < <(pair_statistics 0 "$k")
    printf '%s\t%-10s    %s  %s  %s\n' "$(awk -v r="$r" 'BEGIN { printf "%.17f", (r < 0 ? -r : r) }')" \
      "$(printf 'V%02d' "$k")" "$(signed "$r" %8.6f)" "$(signed "$slope" %17.6f)" \
      "$(signed "$intercept" %17.6f)"
  done | sort -s -t $'\t' -k1,1gr | cut -f2 | sed 's/[[:space:]]*$//'
}
all_to_all_rows() {
  local i j
  for i in $(seq 0 10); do
    for j in $(seq $((i + 1)) 11); do
      read -r _ _ _ _ r _ _ < <(pair_statistics "$i" "$j")
      printf '%s\t%-10s      %-10s      %s\n' \
        "$(awk -v r="$r" 'BEGIN { printf "%.17f", (r < 0 ? -r : r) }')" \
        "$(printf 'V%02d' "$i")" "$(printf 'V%02d' "$j")" "$(signed "$r" %8.6f)"
    done
  done | sort -s -t $'\t' -k1,1gr | cut -f2 | sed 's/[[:space:]]*$//'
}

tmux_start analyses "$work" "$BIN"
tmux_past_title analyses
tmux_keys analyses L
tmux_wait_highlight analyses 1 "Load"
tmux_keys analyses Enter
tmux_wait_for analyses "LOAD: Enter array name:"
tmux_text analyses SURVEY
tmux_keys analyses Enter
tmux_wait_row analyses 5 "$border"
tmux_expect_row analyses 6 "$(tabulor_grid_row 1 "$(head -n 1 "$records")")"

tmux_keys analyses A
tmux_wait_highlight analyses 1 "Analyze"
tmux_keys analyses Enter
tmux_wait_row analyses 2 "$analysis_menu"

# ---- ANOVA of V00 over GRP ----
tmux_keys analyses Right
tmux_wait_highlight analyses 2 "ANOVA"
tmux_keys analyses Enter
tmux_wait_for analyses "Independent Variable:"
tmux_text analyses GRP
tmux_keys analyses Enter
tmux_wait_for analyses "Dependent Variable:"
tmux_text analyses V00
tmux_keys analyses Enter
tmux_wait_row analyses 24 "$help_report"
tmux_expect_row analyses 4 "                 A n a l y s i s   o f   V a r i a n c e"
tmux_expect_row analyses 2 "Menu GroupDetail Summary Print"

# Groups of V00 by GRP: n, mean, sample sd, standard error, largest mean first; the sums of
# squares between (n_i (mean_i - grand mean)^2) and within (squared deviations from group means).
groups=$(awk '
  { g = substr($0, 49, 1); v = substr($0, 1, 3) + 0; n[g]++; s[g] += v; q[g] += v * v }
  END {
    for (g in n) {
      m = s[g] / n[g]; d = q[g] - n[g] * m * m; sd = sqrt(d / (n[g] - 1))
      printf "%.17g %-12s%3d  %15.4f  %15.4f  %15.4f\n", m, g, n[g], m, sd, sd / sqrt(n[g])
    }
  }' "$records" | sort -gr | cut -d' ' -f2-)
read -r grand ssb ssw < <(awk '
  { g = substr($0, 49, 1); v = substr($0, 1, 3) + 0; n[g]++; s[g] += v; x[NR] = v; G[NR] = g }
  END {
    for (i = 1; i <= NR; i++) all += x[i]
    gm = all / NR
    for (g in n) { m[g] = s[g] / n[g]; ssb += n[g] * (m[g] - gm) ^ 2 }
    for (i = 1; i <= NR; i++) ssw += (x[i] - m[G[i]]) ^ 2
    printf "%.17g %.17g %.17g\n", gm, ssb, ssw
  }' "$records")
# F = (SSB / 2) / (SSW / 18) = 65.4, far above 6.01, the 1% critical value of F(2, 18).
tmux_expect_row analyses 6 "Independent: GRP   Dependent: V00          p < .01"
tmux_expect_row analyses 7 "$(printf 'GrandMean: %15.4f' "$grand")"
tmux_expect_row analyses 9 "Summary Table"
tmux_expect_row analyses 11 "Source             SS            d.f.           MS             F"
tmux_expect_row analyses 13 "$(awk -v b="$ssb" -v w="$ssw" \
  'BEGIN { printf "Between    %18.4f    %3d   %18.4f  %8.4f", b, 2, b / 2, (b / 2) / (w / 18) }')"
tmux_expect_row analyses 14 "$(awk -v w="$ssw" \
  'BEGIN { printf "Within     %18.4f    %3d   %18.4f", w, 18, w / 18 }')"

tmux_keys analyses Right
tmux_wait_highlight analyses 2 "GroupDetail"
tmux_keys analyses Enter
tmux_wait_row analyses 13 "$(tail -n 1 <<<"$groups")"
tmux_expect_row analyses 9 "Group       n    Mean             StdDev           StdErr"
row=11
while IFS= read -r expected; do
  tmux_expect_row analyses "$row" "$expected"
  row=$((row + 1))
done <<<"$groups"
tmux_expect_row analyses 14 ""
tmux_expect_row analyses 6 "Independent: GRP   Dependent: V00          p < .01"

tmux_keys analyses Escape
tmux_wait_row analyses 5 "$border"
tmux_wait_row analyses 2 "$analysis_menu"

# ---- Pearson detail of V01 on V00, then a prediction ----
tmux_keys analyses Right
tmux_wait_highlight analyses 2 "Correlation/Regression"
tmux_keys analyses Enter
tmux_wait_row analyses 2 "Coefficient: Pearson Spearman"
tmux_keys analyses Enter
tmux_wait_row analyses 2 "Coefficient: Pearson Spearman     Display: Detail OneToAll AllToAll"
tmux_keys analyses Enter
tmux_wait_for analyses "Independent Variable(x):"
tmux_text analyses V00
tmux_keys analyses Enter
tmux_wait_for analyses "Dependent Variable(y):"
tmux_text analyses V01
tmux_keys analyses Enter
tmux_wait_row analyses 24 "$help_report"
tmux_expect_row analyses 4 "          P e a r s o n   C o r r e l a t i o n   A n a l y s i s"
tmux_expect_row analyses 2 "Menu Predict Print"
read -r _ _ _ sd_y r slope intercept < <(pair_statistics 0 1)
tmux_expect_row analyses 6 "Independent(X): V00    Dependent(Y): V01"
tmux_expect_part analyses 8 1 "         r:$(signed "$r" %17.6f)"
tmux_expect_part analyses 14 1 "     Slope:$(signed "$slope" %17.6f)"
# The frame of the scatter plot: corners, Y axis, X axis with its 17 cells.
tmux_expect_part analyses 8 50 "┐"
for row in 9 10 12 13; do tmux_expect_part analyses "$row" 50 "│"; done
tmux_expect_part analyses 11 48 "Y │"
tmux_expect_part analyses 14 50 "┼$(printf '─%.0s' {1..17})┐"
tmux_expect_part analyses 15 56 "    X"

tmux_keys analyses Right
tmux_wait_highlight analyses 2 "Predict"
tmux_keys analyses Enter
tmux_wait_for analyses "V00:"
tmux_text analyses 50
tmux_keys analyses Enter
# Y' = slope * 50 + intercept; each band is Y' -/+ z * StdErr, StdErr = sd(Y) * sqrt(1 - r^2),
# z = 2.57, 1.96, 1.64, 1.28 as single-precision numbers.
y_prime=$(awk -v s="$slope" -v i="$intercept" 'BEGIN { printf "%.17g", s * 50 + i }')
bands=()
for band in "99 2.5699999332427979" "95 1.9600000381469727" "90 1.6399999856948853" \
  "80 1.2799999713897705"; do
  read -r level z <<<"$band"
  bands+=("$(awk -v p="$level" -v z="$z" -v y="$y_prime" -v sd="$sd_y" -v r="$r" \
    'BEGIN { e = sd * sqrt(1 - r * r); lo = y - z * e; hi = z * e + y
      printf "Conf%s%%: %15.4f  %15.4f  %15.4f", p, lo, hi, hi - lo }')")
done
tmux_wait_row analyses 23 "${bands[3]}"
tmux_expect_row analyses 17 "$(printf 'Predictor(X): %15.4f    Y Prime: %15.4f' 50 "$y_prime")"
tmux_expect_row analyses 19 "         Lowest_________  Highest________  Range__________"
for row in 20 21 22; do tmux_expect_row analyses "$row" "${bands[$((row - 20))]}"; done
tmux_expect_row analyses 24 "Esc─stepback"

tmux_keys analyses Escape
tmux_wait_row analyses 2 "Menu Predict Print"
tmux_keys analyses Escape
tmux_wait_row analyses 5 "$border"
tmux_wait_row analyses 2 "Coefficient: Pearson Spearman"

# ---- One-to-all for V00: 11 entries, Down shows the eleventh alone ----
mapfile -t one_to_all < <(one_to_all_rows)
tmux_keys analyses Enter
# The coefficient stays highlighted beside the Display bar, which reopens on its last item.
tmux_wait_highlight analyses 2 "PearsonDetail"
tmux_keys analyses Right
tmux_wait_highlight analyses 2 "PearsonOneToAll"
tmux_keys analyses Enter
tmux_wait_for analyses "Independent Variable(x):"
tmux_text analyses V00
tmux_keys analyses Enter
tmux_wait_row analyses 24 "$help_list"
tmux_expect_row analyses 6 "1 to All: Independent(X): V00"
tmux_expect_row analyses 4 "            P e a r s o n   C o r r e l a t i o n   A n a l y s i s"
tmux_expect_row analyses 8 "Dependent(Y)  r         Slope               Y Intersect"
tmux_expect_row analyses 10 "${one_to_all[0]}"
tmux_expect_row analyses 19 "${one_to_all[9]}"
tmux_keys analyses Down
tmux_wait_row analyses 19 ""
tmux_expect_row analyses 10 "${one_to_all[10]}"
tmux_expect_row analyses 11 ""
tmux_keys analyses Up
tmux_wait_row analyses 19 "${one_to_all[9]}"
tmux_expect_row analyses 10 "${one_to_all[0]}"
tmux_expect_row analyses 11 "${one_to_all[1]}"
tmux_keys analyses Escape
tmux_wait_row analyses 5 "$border"
tmux_wait_row analyses 2 "Coefficient: Pearson Spearman"

# ---- All-to-all: 66 pairs, PageDown shows entries 11 to 20 ----
mapfile -t all_to_all < <(all_to_all_rows)
[ "${#all_to_all[@]}" = 66 ] || fail "the oracle made ${#all_to_all[@]} pairs, expected 66"
tmux_keys analyses Enter
tmux_wait_highlight analyses 2 "PearsonOneToAll"
tmux_keys analyses Right
tmux_wait_highlight analyses 2 "PearsonAllToAll"
tmux_keys analyses Enter
tmux_wait_row analyses 24 "$help_list"
tmux_expect_row analyses 6 "All to All;"
tmux_expect_row analyses 8 "Independent(X)  Dependent(Y)    r"
tmux_expect_row analyses 10 "${all_to_all[0]}"
tmux_expect_row analyses 19 "${all_to_all[9]}"
tmux_keys analyses PageDown
tmux_wait_row analyses 19 "${all_to_all[19]}"
tmux_expect_row analyses 10 "${all_to_all[10]}"
tmux_keys analyses PageUp
tmux_wait_row analyses 19 "${all_to_all[9]}"
tmux_expect_row analyses 10 "${all_to_all[0]}"
tmux_keys analyses Escape
tmux_wait_row analyses 5 "$border"
tmux_wait_row analyses 2 "Coefficient: Pearson Spearman"
tmux_keys analyses Escape
tmux_wait_row analyses 2 "$analysis_menu"

# ---- Crosstab of DAY (7 columns) by GRP (3 rows): each day once in each group ----
tmux_keys analyses C
tmux_wait_highlight analyses 2 "Crosstab"
tmux_keys analyses Enter
tmux_wait_for analyses "Variable X:"
tmux_text analyses DAY
tmux_keys analyses Enter
tmux_wait_for analyses "Variable Y:"
tmux_text analyses GRP
tmux_keys analyses Enter
tmux_wait_row analyses 24 "$help_crosstab"
tmux_expect_row analyses 4 "                      C r o s s t a b   A n a l y s i s"
tmux_expect_row analyses 2 "Menu Print"
# Every cell holds 1 record, as expected under independence: chi-square 0 on (7-1)(3-1) = 12 d.f.
tmux_expect_row analyses 6 "X: DAY  Y: GRP              d.f.:  12    Chi-Square:   0.0000  p > .10"
labels() { printf '%-11s' "$@"; }
tmux_expect_row analyses 8 "              $(labels D1 D2 D3 D4 D5)Total"
tmux_expect_row analyses 10 "A          O:   1          1          1          1          1          7"
tmux_expect_row analyses 19 "      Totals:   3          3          3          3          3         21"
# Alt+Right shows X categories 6 and 7 with the totals after them; Alt+Left goes back.
tmux_keys analyses M-Right
tmux_wait_row analyses 19 "      Totals:   3          3         21"
tmux_expect_row analyses 8 "              $(labels D6 D7)Total"
tmux_expect_row analyses 10 "A          O:   1          1          7"
tmux_keys analyses M-Left
tmux_wait_row analyses 19 "      Totals:   3          3          3          3          3         21"
tmux_expect_row analyses 8 "              $(labels D1 D2 D3 D4 D5)Total"
tmux_keys analyses Escape
tmux_wait_row analyses 5 "$border"
tmux_wait_row analyses 2 "$analysis_menu"

# Analyses leave the data set as it was: Quit asks nothing.
tmux_keys analyses Escape
tmux_wait_row analyses 2 ""
tmux_expect_row analyses 6 "$(tabulor_grid_row 1 "$(head -n 1 "$records")")"
tmux_keys analyses Q Enter
after=$(tmux_wait_exit analyses)
grep -q "EXITED:0" <<<"$after" || fail "Quit should end with status 0"
grep -q "MODES:restored" <<<"$after" || fail "terminal modes not restored after Quit"
tmux_expect_restored analyses "after Quit"

echo "analyses terminal test passed"
