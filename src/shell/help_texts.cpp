// The help pages of F1, one per place. The manual page carries the same texts: `make man` writes
// them into its section HELP PAGES, and a test fails while the two differ.
#include <array>

#include "shell/help_page.hpp"

namespace tabulor {
namespace {

// Each body is a raw string, so it is shown as typed: line breaks, indents and quotes count, and
// the text cannot be indented to match the code. The text starts right after the opening
// parenthesis, since a line break there would put an empty line at the top of the page; the width
// of that first line is counted from the parenthesis. The closing mark stands on its own line,
// which gives the last line its line feed. A body must keep to kHelpLines lines of kHelpLineWidth
// characters, because ShowHelpPage neither wraps nor scrolls.
const std::array kTexts = {
    HelpText{HelpTopic::MainMenu, "the main menu",
             R"txt(Define   make the variables: create a new set, add variables, delete one.
Edit     type values into the grid, one field at a time.
Save     write the data set to a file in the current directory.
Load     read a data set file; it replaces the data set in memory.
Sort     order the records by one or more variables.
Analyze  choose an analysis, its variables, and see its report.
Print    print the whole data set.
Quit     leave the program; it offers to save unsaved changes first.

Keys: Left and Right move the highlight, and so does the first letter
of an item (press S again to step from Save to Sort). Return chooses
the highlighted item. F1 shows help wherever you are.

Rows 4 to 23 show the data set: 17 records at a time, each variable in
its own columns, its name in the top border. Row 3 gives messages, and
row 24 the keys that work at the moment.
)txt"},
    HelpText{HelpTopic::CreateModifyMenu, "Define",
             R"txt(Create   start a new data set: the old one is cleared (you are offered
         to save it first) and the variables are asked one by one.
Modify   keep the records and change the variables: add some after the
         last one, or delete one together with its column.

Each variable takes a width of 1 to 10 characters, a name and a type
(N for Numeric, T for Text). A record has room for 75 characters: the
widths of the variables plus one blank after each.

Keys: Left, Right or the first letter move the highlight, Return
chooses, Esc returns to the main menu.
)txt"},
    HelpText{HelpTopic::ChangeMenu, "Define, Modify",
             R"txt(Add      define more variables after the last one; the records keep
         their values, and the new fields are blank.
Delete   delete one variable, asked for by name: its column disappears
         from every record and the fields to its right move left.
         There is no question before the deletion.

Keys: Left, Right or the first letter move the highlight, Return
chooses, Esc returns to Create/Modify.
)txt"},
    HelpText{HelpTopic::VariableWidth, "the width of a variable",
             R"txt(Type how many characters the variable's values take: 1 to 10.
Return takes the 8 offered. Numbers are typed from the right, like on
a calculator; Backspace removes the last digit.

A record has 75 characters: each variable takes its width and one blank
after it. When the width does not fit, row 3 says how many characters
are left; with none left, only Esc goes on.

The name of the variable can be no longer than its width: a width of 1
keeps only the first letter of a name such as SEX.

Esc: back to the question "Another variable (Y/N)?" of the variable
before (for the first variable, Esc leaves Define).
)txt"},
    HelpText{HelpTopic::VariableName, "the name of a variable",
             R"txt(Type the name of the variable: one word, at most as long as the width
just given (the field is that wide, and refuses more with a beep).
The name is centred over the variable's column in the grid. Analyses
ask for variables by this name; case does not matter there.

A name cut to the width is said on row 3: Esc twice goes back to the
width, to make it wider.

Backspace removes the last character. Return takes the name.
Esc: back to the width.
)txt"},
    HelpText{HelpTopic::VariableType, "the type of a variable",
             R"txt(N  Numeric: the values are numbers, typed from the right; only digits,
   "-" and "." are taken. Analyses read them as numbers.
T  Text: any characters, typed from the left.

Return takes the N offered. Any other letter is refused on row 3.
Esc: back to the name.
)txt"},
    HelpText{HelpTopic::AnotherVariable, "another variable?",
             R"txt(Y and Return: define the next variable.
N and Return: leave Define; the variables so far are kept.
Return alone takes the Y offered.

Esc leaves Define too. Any other answer is refused on row 3.
)txt"},
    HelpText{HelpTopic::VariableToDelete, "the variable to delete",
             R"txt(Type the name of the variable to delete (case and blanks do not
matter) and press Return. Its column disappears from every record at
once: there is no question first, and it cannot be undone.

A name that no variable has is refused on row 3.
Esc: back to the Add/Delete menu without deleting.
)txt"},
    HelpText{HelpTopic::GridCell, "editing the grid",
             R"txt(Type the value of the highlighted field; a key that moves also keeps
what you typed. Numeric fields take digits, "-" and ".", typed from the
right; Text fields take any character. Backspace removes the last one.

Return            keep the value, go to the next field (or next line)
Left, Right       keep the value, go to the field beside
Up, Down          keep the value, go to the line above or below
PgUp, PgDn        keep the value, go 17 lines up or down
Home, End         keep the value, go to the first or the last line
Ins               insert a blank line here (the value typed is dropped)
Del               delete this line at once, with no question
Ctrl-Z            undo the last change: a value, a deletion or an
                  insertion; row 3 says what was undone (20 are kept)
Ctrl-Y            redo what Ctrl-Z undid
Esc               leave the grid; the value typed is dropped

The data set ends at the first blank line: lines below it are kept on
screen but not analysed or saved until the blank line is filled.
)txt"},
    HelpText{HelpTopic::SaveName, "Save",
             R"txt(Type the name of the file to write, at most 8 characters, in the
current directory; capitals count and no extension is added. The last
name used is offered: Return takes it. An existing file of that name
is replaced.

Esc does not cancel here: like Return, it saves under the name shown.
Backspace removes the last character.
)txt"},
    HelpText{HelpTopic::LoadName, "Load",
             R"txt(Type the name of a data set file in the current directory, at most 8
characters (capitals count), and press Return. The data set in memory
is replaced; unsaved changes were offered for saving first.

A file that is not a data set, or that cannot be read, is refused on
row 3 and the data set stays as it was. A CSV file is turned into a
data set file first, outside the program:
  tabulor import people.csv PEOPLE

Esc: back to the main menu, nothing loaded.
)txt"},
    HelpText{HelpTopic::SaveChanges, "save the changes?",
             R"txt(The data set has changes that are not saved.
Y and Return: save them first (the Save prompt follows).
N and Return: go on without saving; the changes are lost.

Esc does not step back here: the question is asked until Y or N.
)txt"},
    HelpText{HelpTopic::RowsBelowBlank, "rows below a blank row",
             R"txt(A blank line ends the data set: the lines below it hold text but are
not part of it, so they are not saved (and not analysed).
Y and Return: go on anyway, without those lines.
N and Return: go back; fill the blank line in Edit (or delete it with
Del) to keep the lines below it.
)txt"},
    HelpText{HelpTopic::SortKey, "Sort",
             R"txt(Type the name of the variable to sort by and press Return; the keys
so far are shown on row 3, and the next key is asked: records equal
on the first key are ordered by the second, and so on. Numeric
variables sort by value, Text variables by their characters.

Return on an empty key sorts by the keys given (with none given, the
order does not change). A name that no variable has is asked again.
Esc: back to the main menu, the order as it was.
)txt"},
    HelpText{HelpTopic::Notice, "a message",
             R"txt(Row 3 says why the step could not be done. Read it and press Return
(Esc or an arrow key does the same) to go on; letters are refused with
a beep.
)txt"},
    HelpText{HelpTopic::PrinterQuestion, "the printer is not ready",
             R"txt(The printer, or the file or command the output goes to, did not take
the job.
Retry  try again, after the printer is switched on or has paper.
Abort  give up this print job.

Left, Right or the first letter choose, Return confirms. Esc does not
leave this question: it is shown again until Retry or Abort.
Where the output goes is set by TABULOR_PRINTER (see the manual page).
)txt"},
    HelpText{HelpTopic::AnalysisMenu, "Analyze",
             R"txt(Distribution  Single: the figures and histogram of one variable.
              Paired: two groups of records compared with a t test.
ANOVA         one-way analysis of variance: do the means of the groups
              of a variable differ? (at most 10 groups)
Correlation/Regression
              how two variables go together (Pearson, or Spearman on
              their ranks): a detailed report with a plot and
              predictions, or lists of the correlations of one or all.
Crosstab      counts of records for each pair of categories of two
              variables, with the chi-square test (at most 10 each).

Keys: Left, Right or the first letter move the highlight, Return
chooses, Esc returns to the main menu.
)txt"},
    HelpText{HelpTopic::DistributionMenu, "Distribution",
             R"txt(Single  count, mean, median, mode, standard deviation and the other
        figures of one variable, with a ten-class histogram.
Paired  the same figures for two groups of records (for example the
        heights of women and men), and a t test of whether their means
        differ. The groups are chosen by two values of a variable.

Keys: Left, Right or the first letter move the highlight, Return
chooses, Esc returns to the analysis menu.
)txt"},
    HelpText{HelpTopic::SingleVariable, "the variable to describe",
             R"txt(Type the name of the variable (at most 10 characters; case and blanks
do not matter) and press Return. It should be Numeric: a Text
variable's fields are read as numbers.

A name that no variable has is refused on row 3: type it again.
Esc: back to the analysis menu.
)txt"},
    HelpText{HelpTopic::IndependentVariable, "the independent (grouping) variable",
             R"txt(Type the name of the variable whose values form the groups (for
example SEX, or CLASS) and press Return; at most 10 characters, case
and blanks do not matter. It may be Numeric or Text.
Paired: two of its values are asked next. ANOVA: every value is a
group, at most 10 groups.

A name that no variable has is refused on row 3: type it again.
Esc: back to the analysis menu.
)txt"},
    HelpText{HelpTopic::DependentVariable, "the dependent variable",
             R"txt(Type the name of the Numeric variable whose values are compared
between the groups (for example HEIGHT) and press Return; at most 10
characters, case and blanks do not matter.

A name that no variable has is refused on row 3: type it again.
Esc: back to the independent variable.
)txt"},
    HelpText{HelpTopic::GroupX, "group x",
             R"txt(Type the value of the independent variable that makes group x, as it
stands in the records (for example F), at most 10 characters; blanks
and case do not matter. Group y is asked next.

Esc does not step back here: like Return it takes what was typed, and
the analysis follows. A value that no record has is refused with a
message; so is an empty one: "nothing typed for Group(x)".
)txt"},
    HelpText{HelpTopic::GroupY, "group y",
             R"txt(Type the value of the independent variable that makes group y (for
example M), at most 10 characters; blanks and case do not matter.
Return runs the paired analysis of group x against group y.

Esc does not step back here: like Return it takes what was typed, and
the analysis follows. A value that no record has is refused with a
message; so is an empty one: "nothing typed for Group(y)".
)txt"},
    HelpText{HelpTopic::CoefficientMenu, "the coefficient",
             R"txt(Pearson   the usual correlation of the values themselves.
Spearman  the rank correlation: Pearson's r of the ranks of the values
          (1 for the lowest, 2 for the next; tied values share their
          average rank). It asks whether the two rise together at all,
          not whether along a straight line.

The reports are chosen next, on the same row.
Keys: Left, Right or the first letter move the highlight, Return
chooses, Esc returns to the analysis menu.
)txt"},
    HelpText{HelpTopic::DisplayMenu, "the correlation report",
             R"txt(Detail    two variables: r, the regression line, a scatter plot, and
          the prediction of Y for an X you type.
OneToAll  one variable against every other Numeric variable: r and the
          line of each, strongest first.
AllToAll  every pair of Numeric variables: r of each, strongest first.

Keys: Left, Right or the first letter move the highlight, Return
chooses, Esc returns to the coefficient.
)txt"},
    HelpText{HelpTopic::CorrelationX, "the independent variable X",
             R"txt(Type the name of the Numeric variable that predicts (X, across the
plot), at most 10 characters; case and blanks do not matter, and press
Return. Detail asks for Y next; OneToAll lists X against the others.

A name that no variable has is refused on row 3: type it again.
Esc: back to the coefficient.
)txt"},
    HelpText{HelpTopic::CorrelationY, "the dependent variable Y",
             R"txt(Type the name of the Numeric variable that is predicted (Y, up the
plot), at most 10 characters; case and blanks do not matter, and press
Return for the report.

A name that no variable has is refused on row 3: type it again.
Esc: back to X.
)txt"},
    HelpText{HelpTopic::CrosstabX, "the variable across",
             R"txt(Type the name of the variable whose categories make the columns, at
most 10 characters; case and blanks do not matter, and press Return.
Any type will do; each distinct value is a category, at most 10.

A name that no variable has is refused on row 3: type it again.
Esc: back to the analysis menu.
)txt"},
    HelpText{HelpTopic::CrosstabY, "the variable down",
             R"txt(Type the name of the variable whose categories make the rows, at most
10 characters; case and blanks do not matter, and press Return for the
table. Each distinct value is a category, at most 10.

A name that no variable has is refused on row 3: type it again.
Esc: back to the variable across.
)txt"},
    HelpText{HelpTopic::PredictX, "predict Y",
             R"txt(Type a value of X (a number, typed from the right) and press Return:
rows 17 to 23 show Y Prime, the Y that the line gives for it, and four
bands around it. In 99 of 100 records like these, Y lies within the
Conf99% band, and so on for 95, 90 and 80 per cent (Lowest, Highest
and the Range between). The bands are as wide for every X.

Type another X for another prediction. Esc: back to the report menu.
)txt"},
    HelpText{HelpTopic::SingleReport, "the single distribution",
             R"txt(n         the number of values analysed.
Mean      the average: the sum of the values divided by n.
Median    the middle value in order (for even n, between the two middle).
Mode      the most frequent value (the average of values that tie);
          0 when no value occurs twice.
StdDev    standard deviation: how far values typically lie from the
          mean (sum of squared deviations divided by n - 1, square root).
StdErr    standard error, StdDev / square root of n: how far the mean
          of another sample this size would typically lie from this one.
Highest, Lowest, Range: the extremes and the distance between them.
Variance  StdDev squared; Sum, the total; in exponent form: 10699E-02
          is 106.99.
Histogram ten equal classes from Lowest to Highest: MidPt Raw is the
          middle of each, MidPt z the same in standard deviations from
          the mean, Freq the records in it, shown as stars (scaled
          when a class holds more than 10).
A minus sign after a number means it is negative: 86.08- is -86.08.
Menu or Esc: back to the Distribution menu. Print prints rows 4 to 23.
)txt"},
    HelpText{HelpTopic::PairedReport, "the paired distribution and t test",
             R"txt(Groups x and y are the records with the two values typed. For each:
n, Mean, Median, Mode, StdDev, StdErr, Highest, Lowest and Range, as in
the single report. The histograms mark x, y, or # where both reach.
t Ratio   the difference of the two means (x minus y) in units of its
          standard error, pooled from both groups. A minus sign after
          it (3.674-) means the mean of y is the larger.
d.f.      degrees of freedom: n of x + n of y - 2.
p         how often chance alone would give a t this large if the
          groups did not differ. p < 0.01 (Two Tail): a difference
          this large would arise by chance less than once in a hundred
          times. One Tail counts only a difference in the direction
          found. 0.050 > p > 0.020: between 1 in 20 and 1 in 50.
          A p below 0.05 is usually taken as a real difference.
The test takes the values of each group as independent samples
with equal spread; the records are not paired with each other.
Menu or Esc: back to the Distribution menu. Print prints rows 4 to 23.
)txt"},
    HelpText{HelpTopic::AnovaReport, "the analysis of variance",
             R"txt(Do the means of the dependent variable differ between the groups?
GrandMean the mean of all records.
Summary   SS, sums of squared deviations: Between, of the group means
          from the GrandMean; Within, of the values from their own
          group's mean; Total, of all values from the GrandMean.
          d.f.: groups - 1, records - groups, records - 1.
          MS: SS divided by its d.f.
F         MS Between / MS Within: the spread between the groups in
          units of the spread within them; near 1 when they do not
          differ.
p         p < .01: an F this large would arise by chance less than
          once in a hundred times if the group means did not differ;
          .01 < p < .05: less than once in twenty; p > .05: more
          often, so the groups are not shown to differ.
GroupDetail  each group's n, Mean, StdDev and StdErr.
Menu or Esc: back to the analysis menu. GroupDetail and Summary show
the two views; Print prints the view shown.
)txt"},
    HelpText{HelpTopic::CorrelationDetailReport, "the correlation detail",
             R"txt(r         the correlation, from -1 to 1: 1 all points on a rising
          line, -1 on a falling one, 0 no straight-line relation.
rSquare   r squared: the share of the spread of Y that the line
          explains (0.769 is 77 per cent).
StdErr    standard error of estimate: how far points typically lie
          from the line, in units of Y.
d.f.      the number of records - 2.
t Ratio   r in units of its standard error.
p         p < 0.01: an r this far from 0 would arise by chance less
          than once in a hundred times if X and Y were unrelated.
Slope, Y Intrsct: the line Y = Y Intrsct + Slope * X. A minus sign
          after a number means it is negative.
The plot: X across, Y up, from the lowest to the highest values; a
cell shows . for one record, : two, + three, * four, # five or more.
With Spearman, r and its t are those of the ranks of the values.
Menu or Esc: back to the coefficient. Predict: type an X for the Y
the line predicts. Print prints rows 4 to 23.
)txt"},
    HelpText{HelpTopic::OneToAllReport, "the one-to-all list",
             R"txt(X against every other Numeric variable, the strongest first (by the
size of r, whatever its sign), ten at a time.
r         the correlation of X with that variable, from -1 to 1.
Slope, Y Intersect: the line Y = Y Intersect + Slope * X of that
          variable on X. A minus sign after a number means negative.
A blank figure cannot be computed; row 3 says why.

Up, Down, PgUp, PgDn: the previous or the next ten.
Menu or Esc: back to the coefficient. Print prints the whole list.
)txt"},
    HelpText{HelpTopic::AllToAllReport, "the all-to-all list",
             R"txt(Every pair of Numeric variables once, the strongest first (by the
size of r, whatever its sign), ten at a time.
r         the correlation of the pair, from -1 to 1: near 1, they rise
          together; near -1, one falls as the other rises; near 0, no
          straight-line relation. A minus sign after it: negative.
A blank figure cannot be computed; row 3 says why.

Up, Down, PgUp, PgDn: the previous or the next ten.
Menu or Esc: back to the coefficient. Print prints the whole list.
)txt"},
    HelpText{HelpTopic::CrosstabReport, "the cross tabulation",
             R"txt(X's categories across, Y's down: each cell counts the records that
have both.
O:        the observed count.
T:        the count expected if X and Y were unrelated (row total x
          column total / all records).
Totals    the records in each row, column, and in all.
Chi-Square  the sum of (O - T) squared / T over the cells: how far the
          counts are from what no relation would give.
d.f.      (columns - 1) x (rows - 1).
p         p > .10: counts this far from T arise by chance more than
          once in ten times if X and Y are unrelated, so no relation is
          shown; .050 > p > .025: between 1 in 20 and 1 in 40; p < .001:
          less than once in a thousand.
Alt and the arrows (or Ctrl-H, B, D, F) scroll when there are more
than 5 columns or 4 rows.
Menu or Esc: back to the analysis menu. Print prints the whole table.
)txt"},
    HelpText{HelpTopic::General, "Tabulor",
             R"txt(Row 1 holds the main menu, row 2 the questions and menus of the step
you are in, row 3 messages, and row 24 the keys that work now.
In a menu: Left, Right or the first letter move the highlight, Return
chooses, Esc steps back. In a field: type, Backspace erases, Return
takes what you typed, Esc steps back.
)txt"},
};

}  // namespace

// Hands out a view of the table itself. The table and the literals its entries point to live as
// long as the program, so the span, an entry taken by reference and the lines cut from a body may
// all be kept. The order of the entries matters in two ways: callers see the pages in it, and
// HelpTextOf falls back on the first one, the main menu.
std::span<const HelpText> HelpTexts() {
  // The span takes its length from the array, whose size is deduced from its entries, so a page
  // added to the table is included with no count to change.
  return kTexts;
}

}  // namespace tabulor
