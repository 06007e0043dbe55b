/*
 * Loads the four table files through LoadStatTables and checks the figures, the loaded flags and
 * the one-line problem message. Most tests copy the shipped files into a memory store, damage or
 * move one of them, load, and compare the result with an untouched load or with an empty
 * StatTables. Damaged text passes through FileLines and JoinLines, so lines that are not edited
 * keep their content and CR LF ends. One test reads a fixture from disk instead. Editing a shipped
 * file can break these tests, because they address its lines and columns by number.
 */
#include "tables/load_stat_tables.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_file_store.hpp"
#include "platform/posix_file_store.hpp"
#include "support/shipped_tables.hpp"
#include "tables/file_lines.hpp"

namespace tabulor {
namespace {

using testing::AddShippedTableFiles;
using testing::FileLines;
using testing::JoinLines;

// An entry "" in the list stands for the current directory, so the file is found under its bare
// name, as "T.Tbl", while an entry "a" leads to "a/T.Tbl".
StatTables Load(MemoryFileStore& files, const std::vector<std::string>& directories = {""}) {
  StatTables tables;
  LoadStatTables(tables, files, directories);
  return tables;
}

StatTables LoadShipped() {
  MemoryFileStore files;
  AddShippedTableFiles(files);
  return Load(files);
}

// The shipped files with one line of one file replaced.
MemoryFileStore ShippedWithLine(const std::string& name, std::size_t line,
                                const std::string& text) {
  MemoryFileStore files;
  AddShippedTableFiles(files);
  // The line number counts from 0. A number past the end makes at() throw, so a wrong index fails
  // the test instead of leaving the file unchanged.
  std::vector<std::string> lines = FileLines(files.files[name]);
  lines.at(line) = text;
  files.files[name] = JoinLines(lines);
  return files;
}

// A name other than the first three gets the chi-square flag, so a misspelt name is not noticed
// here.
bool Loaded(const StatTables& tables, const std::string& name) {
  if (name == "T.Tbl") {
    return tables.tLoaded;
  }
  if (name == "F1.Tbl") {
    return tables.f1Loaded;
  }
  if (name == "F5.Tbl") {
    return tables.f5Loaded;
  }
  return tables.chiSqrLoaded;
}

// Whether everything the file fills holds 0 or the empty text, as before loading.
bool LeftEmpty(const StatTables& tables, const std::string& name) {
  const StatTables empty;
  if (name == "T.Tbl") {
    return tables.TTable == empty.TTable && tables.TTableDf == empty.TTableDf &&
           tables.TOneTailLabel == empty.TOneTailLabel &&
           tables.TTwoTailLabel == empty.TTwoTailLabel;
  }
  if (name == "F1.Tbl") {
    return tables.F1Table == empty.F1Table && tables.FTableNumDf == empty.FTableNumDf &&
           tables.FTableDenDf == empty.FTableDenDf;
  }
  // The d.f. arrays are shared by both F tables but count as filled by F1.Tbl: they must be empty
  // when F1 fails even though F5 loads, and they stay filled when only F5 fails. That is why they
  // are compared under F1 and not here.
  if (name == "F5.Tbl") {
    return tables.F5Table == empty.F5Table;
  }
  return tables.ChiSqrTable == empty.ChiSqrTable && tables.ChiSqrLabel == empty.ChiSqrLabel;
}

TEST(LoadStatTables, LoadsTheShippedFilesWithoutProblem) {
  const StatTables tables = LoadShipped();
  EXPECT_TRUE(tables.tLoaded && tables.f1Loaded && tables.f5Loaded && tables.chiSqrLoaded);
  EXPECT_EQ(tables.loadProblem, "");
}

// A missing, short or unusable file leaves its table empty, the others load, and one message
// names it. Line numbers count from 0; T.Tbl row i is line i + 1, an F or chi-square row i is
// line i.
TEST(LoadStatTables, LeavesATableEmptyWhenItsFileIsMissingShortOrUnusable) {
  // The fields apply in order: remove rules out the rest, then keep cuts the file, then text
  // replaces a line. As keep 0 means all lines, a file with no content is asked for by an empty
  // text instead.
  struct Case {
    const char* why;
    std::string name;
    bool remove;       // the file is not there at all
    std::size_t keep;  // else the first lines kept, or all when 0
    std::size_t line;  // and the line replaced, when text is given
    std::optional<std::string> text;
  };
  // The counts include the headers: T.Tbl has two, so 20 lines end after row 18, while 33 lines of
  // F1.Tbl are its header and rows 1 to 32. Each replaced line breaks one rule. Denominator d.f. 3
  // in row 2 makes the column run 1, 3, 3, which no longer rises. The d.f. 100 put into F5 still
  // rises after 60, so only the comparison with the 120 of F1 can refuse it.
  const Case cases[] = {
      {"T missing", "T.Tbl", true, 0, 0, {}},
      {"F1 missing", "F1.Tbl", true, 0, 0, {}},
      {"F5 missing", "F5.Tbl", true, 0, 0, {}},
      {"chi-square missing", "ChiSqr.Tbl", true, 0, 0, {}},
      {"T ends after row 18", "T.Tbl", false, 20, 0, {}},
      {"T has its headers only", "T.Tbl", false, 2, 0, {}},
      {"F1 lacks its last row", "F1.Tbl", false, 33, 0, {}},
      {"F5 is empty", "F5.Tbl", false, 0, 0, std::string()},
      {"chi-square lacks its last row", "ChiSqr.Tbl", false, 30, 0, {}},
      {"T d.f. 1 twice", "T.Tbl", false, 0, 3,
       "1    0.289  0.816  1.886  2.920  4.303  6.965  9.925"},
      {"T row 1 falls at its end", "T.Tbl", false, 0, 2,
       "1    0.325  1.000  3.078  6.314 12.706 31.821  1.000"},
      {"T d.f. beyond 16 bits", "T.Tbl", false, 0, 35,
       "9E9  0.253  0.674  1.282  1.645  1.960  2.326  2.576"},
      {"F1 denominator d.f. out of order", "F1.Tbl", false, 0, 2,
       "d  3  98.503  99.000  99.166  99.249  99.299  99.333  99.356  99.374  99.388  99.399"},
      {"F1 numerator d.f. out of order", "F1.Tbl", false, 0, 0,
       "F.01       2       1       3       4       5       6       7       8       9      10"
       "      12      15      20"},
      {"F5 d.f. differ from F1", "F5.Tbl", false, 0, 33,
       "d100   3.920   3.072   2.680   2.447   2.290   2.175   2.087   2.016   1.959   1.910"
       "   1.834   1.750   1.659"},
      {"chi-square row 1 falls", "ChiSqr.Tbl", false, 0, 1, "3.841 2.706 5.024 6.635 10.83"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MemoryFileStore files;
    AddShippedTableFiles(files);
    if (c.remove) {
      files.files.erase(c.name);
    } else {
      std::vector<std::string> lines = FileLines(files.files[c.name]);
      if (c.keep > 0) {
        lines.resize(c.keep);
      }
      if (c.text) {
        // Clearing the lines makes JoinLines return no bytes, so the file exists but is empty,
        // unlike the removed one.
        if (c.text->empty()) {
          lines.clear();
        } else {
          lines.at(c.line) = *c.text;
        }
      }
      files.files[c.name] = JoinLines(lines);
    }
    const StatTables tables = Load(files);
    for (const char* name : testing::kTableFileNames) {
      // The comparison is by content, since c.name is a std::string. It expects false for the
      // damaged file and true for the other three, so one bad file must not stop the rest from
      // loading.
      EXPECT_EQ(Loaded(tables, name), name != c.name) << name;
    }
    EXPECT_TRUE(LeftEmpty(tables, c.name));
    EXPECT_EQ(tables.loadProblem, "Error -- table file missing or unusable: " + c.name + ".");
  }
}

TEST(LoadStatTables, NamesEveryMissingFileInOneMessageThatFitsRowThree) {
  MemoryFileStore files;
  const StatTables tables = Load(files);
  EXPECT_FALSE(tables.tLoaded || tables.f1Loaded || tables.f5Loaded || tables.chiSqrLoaded);
  EXPECT_EQ(tables.loadProblem,
            "Error -- table files missing or unusable: T.Tbl, F1.Tbl, F5.Tbl, ChiSqr.Tbl.");
  // The message with all four names is the longest list possible; it takes 76 characters.
  EXPECT_LE(tables.loadProblem.size(), 80u);
}

// The field rules at work in whole files; every other figure stays as in the shipped files.
TEST(LoadStatTables, ReadsFieldsByTheItemRules) {
  const StatTables shipped = LoadShipped();
  const std::string f1Row3 = FileLines(testing::ShippedTableFile("F1.Tbl")).at(3);
  const std::string f1Row5 = FileLines(testing::ShippedTableFile("F1.Tbl")).at(5);
  const std::string f1Row7 = FileLines(testing::ShippedTableFile("F1.Tbl")).at(7);
  const std::string tHeader = FileLines(testing::ShippedTableFile("T.Tbl")).at(0);
  {
    SCOPED_TRACE("d.f. 2.6 in columns 2-4 of row 3 gives 3");
    // The new text is as wide as the four characters it replaces, so the values keep their
    // columns. Rounded to 3, the d.f. still lies between the 2 and 4 of the neighbouring rows, and
    // the table loads.
    MemoryFileStore files = ShippedWithLine("F1.Tbl", 3, "d2.6" + f1Row3.substr(4));
    const StatTables tables = Load(files);
    EXPECT_TRUE(tables.f1Loaded);
    EXPECT_EQ(tables.FTableDenDf[3], 3);
  }
  {
    SCOPED_TRACE("row 5 cut after its third value: the other ten read 0");
    // An F row has 4 characters for the d.f. and then 8 for each value, so 28 characters keep
    // three values. A short row does not make the table unusable, but a short file does.
    MemoryFileStore files = ShippedWithLine("F1.Tbl", 5, f1Row5.substr(0, 4 + 3 * 8));
    const StatTables tables = Load(files);
    EXPECT_TRUE(tables.f1Loaded);
    for (int j = 1; j <= 13; ++j) {
      EXPECT_EQ(tables.F1Table[j][5], j <= 3 ? shipped.F1Table[j][5] : 0.0) << j;
    }
  }
  {
    SCOPED_TRACE("12,5 as the third value of row 7 reads 12, and the fields after it 0");
    MemoryFileStore files =
        ShippedWithLine("F1.Tbl", 7, f1Row7.substr(0, 20) + "    12,5" + f1Row7.substr(28));
    const StatTables tables = Load(files);
    for (int j = 1; j <= 13; ++j) {
      const double expected = j < 3 ? shipped.F1Table[j][7] : (j == 3 ? 12.0 : 0.0);
      EXPECT_EQ(tables.F1Table[j][7], expected) << j;
    }
  }
  {
    SCOPED_TRACE("the one-tailed header cut after its fourth label: the others are empty");
    // The header has 3 characters before labels of 7 each, so 31 characters end exactly after
    // label 4.
    MemoryFileStore files = ShippedWithLine("T.Tbl", 0, tHeader.substr(0, 3 + 4 * 7));
    const StatTables tables = Load(files);
    EXPECT_TRUE(tables.tLoaded);
    EXPECT_EQ(tables.TOneTailLabel[4], shipped.TOneTailLabel[4]);
    for (int j = 5; j <= 7; ++j) {
      EXPECT_EQ(tables.TOneTailLabel[j], "") << j;
    }
  }
  {
    SCOPED_TRACE("blank lines between the rows and extra lines after the last are not read");
    MemoryFileStore files;
    AddShippedTableFiles(files);
    std::string spaced;
    for (const std::string& line : FileLines(files.files["T.Tbl"])) {
      spaced += line + "\r\n\r\n  \r\n";
    }
    // The extra row has d.f. 1 after the 999 of the last row, so a loader that went on reading
    // rows would meet a falling d.f.
    files.files["T.Tbl"] = spaced + "1    9.999  9.999\r\nextra\r\n";
    const StatTables tables = Load(files);
    EXPECT_TRUE(tables.tLoaded);
    EXPECT_EQ(tables.TTable, shipped.TTable);
    EXPECT_EQ(tables.TTableDf, shipped.TTableDf);
  }
}

// tests/tables/fixtures/ChiSqr.Tbl holds, for d.f. i, the values i + j/10 at level j, in a
// file with a quoted header, blank lines, leading blanks, one LF-only line end, a comma in the
// last field of row 4 ("12,50") and two lines after the last row.
TEST(LoadStatTables, ReadsAnOddlyWrittenChiSquareFile) {
  PosixFileStore files;
  StatTables tables;
  // The directory is joined to the macro as adjacent literals, so TABULOR_SOURCE_DIR must be
  // defined as a string literal.
  LoadStatTables(tables, files, {TABULOR_SOURCE_DIR "/tests/tables/fixtures"});
  ASSERT_TRUE(tables.chiSqrLoaded);
  const std::array<std::string, 6> labels = {"", " .10 ", " .05 ", ".025 ", " .01 ", ".001"};
  EXPECT_EQ(tables.ChiSqrLabel, labels);
  for (int i = 1; i <= 30; ++i) {
    for (int j = 1; j <= 5; ++j) {
      // By the pattern this cell would be 4.5. The comma cuts "12,50" to 12, which is still above
      // the 4.4 before it, so the row rises and the table stays usable.
      const double expected = (i == 4 && j == 5) ? 12.0 : i + j / 10.0;
      EXPECT_DOUBLE_EQ(tables.ChiSqrTable[j][i], expected) << "d.f. " << i << " level " << j;
    }
  }
  EXPECT_EQ(tables.loadProblem, "Error -- table files missing or unusable: T.Tbl, F1.Tbl, F5.Tbl.");
}

// The first directory that holds a file gives it; the t value of row 1, level 1 tells which.
TEST(LoadStatTables, TakesEachFileFromTheFirstDirectoryThatHoldsIt) {
  const std::string marked = JoinLines([] {
    std::vector<std::string> lines = FileLines(testing::ShippedTableFile("T.Tbl"));
    lines[2] = "1    0.111  1.000  3.078  6.314 12.706 31.821 63.657";
    return lines;
  }());
  struct Case {
    const char* why;
    std::vector<std::string> directories;
    std::vector<std::string> markedPaths;   // where the marked T.Tbl lies
    std::vector<std::string> shippedPaths;  // where the shipped one lies
    double rowOneValue;                     // 0.111 marked, 0.325 shipped, 0 none found
  };
  // A copy outside the listed directories must be ignored. In the second case the T.Tbl in the
  // current directory is such a copy, as "" is not listed; in the last case both copies are, so
  // nothing loads.
  const Case cases[] = {
      {"first wins", {"a", "b"}, {"a/T.Tbl"}, {"b/T.Tbl"}, 0.111},
      {"first lacks it", {"a", "b"}, {"b/T.Tbl"}, {"T.Tbl"}, 0.111},
      {"current directory first", {"", "b"}, {"b/T.Tbl"}, {"T.Tbl"}, 0.325},
      {"current directory last", {"a", ""}, {"T.Tbl"}, {"a/T.Tbl"}, 0.325},
      {"none holds it", {"a"}, {"b/T.Tbl"}, {"T.Tbl"}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MemoryFileStore files;
    for (const std::string& path : c.markedPaths) {
      files.files[path] = marked;
    }
    for (const std::string& path : c.shippedPaths) {
      files.files[path] = testing::ShippedTableFile("T.Tbl");
    }
    const StatTables tables = Load(files, c.directories);
    // The value 0 doubles as the sign that no file was found, so a marked or shipped value must
    // not be 0. The other three files are absent in these cases, which is why loadProblem is not
    // checked.
    EXPECT_EQ(tables.tLoaded, c.rowOneValue != 0.0);
    EXPECT_EQ(tables.TTable[1][1], c.rowOneValue);
  }
}

}  // namespace
}  // namespace tabulor
