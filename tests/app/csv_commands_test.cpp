// tabulor import and export on real files: what is written, what is never overwritten, the
// messages and the exit codes.
#include "app/csv_commands.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app/standard_streams.hpp"
#include "platform/posix_file_store.hpp"
#include "records/data_set_file.hpp"
#include "support/scratch_directory.hpp"

namespace tabulor {
namespace {

// Runs RunImport and RunExport in-process against a PosixFileStore and checks three things: the
// returned exit code, the bytes left on disk, and the text in two string streams that take the
// place of standard output and standard error. The inputs are fixtures and examples from the
// source tree, or small files that a test writes first. Files that the tests create are named
// through Path(), while source tree files are named by their own paths. Import and Export empty
// both streams before each call, so an expectation sees only the latest run; tests that call
// RunImport or RunExport directly empty err themselves.
constexpr const char* kFixtures = TABULOR_SOURCE_DIR "/tests/fixtures/csv/";

// Binary mode keeps each CR LF as it is on disk. A file that cannot be opened gives an empty
// string, so a comparison with expected contents fails instead of throwing.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces whatever the file held. The temporary stream is closed at the end of the statement, so
// the bytes are in the file before the next command reads it.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class CsvCommands : public testing::ScratchDirectoryTest {
 protected:
  CsvCommands() : ScratchDirectoryTest("tabulor-csv-commands") {}

  // The data set name goes through Path(), except "-", which must reach RunImport unchanged
  // because it means standard output. The CSV path is used as given, so callers pass either a
  // fixture's path or a Path() of their own.
  int Import(const std::string& csv, const std::string& name, bool force = false,
             std::vector<std::string> columns = {}) {
    out.str("");
    err.str("");
    return RunImport({.csvPath = csv,
                      .dataSetName = name == "-" ? name : Path(name),
                      .force = force,
                      .delimiter = ',',
                      .columns = std::move(columns)},
                     files, out, err);
  }
  // Neither name is put through Path() here, so the caller does that. An empty csv sends the CSV
  // to out, as "-" does.
  int Export(const std::string& name, const std::string& csv = "", bool force = false) {
    out.str("");
    err.str("");
    return RunExport({.dataSetName = name, .csvPath = csv, .force = force}, files, out, err);
  }

  PosixFileStore files;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(CsvCommands, ImportWritesTheDataSetFileAndTheSummaryToStderr) {
  EXPECT_EQ(Import(std::string(kFixtures) + "quoted_fields.csv", "QUOTED"), 0);
  std::string written = ReadFile(Path("QUOTED"));
  // An empty refusal means that the written bytes are accepted as a data set file.
  EXPECT_EQ(CheckDataSetFile(written).refusal, "");
  // Each type letter is padded to its variable's width plus one blank: T and 10 blanks for a Text
  // variable of width 10, N and 5 blanks for the Numeric one of width 5.
  EXPECT_EQ(written.substr(0, written.find('\r')), "T          T          N     ");
  const std::string summary = err.str();
  EXPECT_EQ(summary.substr(0, summary.find('\n')),
            "tabulor: wrote " + Path("QUOTED") + " from " + kFixtures +
                "quoted_fields.csv, 3 records, 3 variables:");
  EXPECT_NE(summary.find("  score       Numeric  width 5\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("2 Text cells cut to 10 characters"), std::string::npos) << summary;
}

TEST_F(CsvCommands, ImportNeverReplacesAFileWithoutForce) {
  WriteFile(Path("KEEP"), "precious");
  EXPECT_EQ(Import(std::string(kFixtures) + "quoted_fields.csv", "KEEP"), 1);
  EXPECT_EQ(err.str(), "tabulor: " + Path("KEEP") + " exists; --force replaces it\n");
  EXPECT_EQ(ReadFile(Path("KEEP")), "precious");

  EXPECT_EQ(Import(std::string(kFixtures) + "quoted_fields.csv", "KEEP", true), 0);
  EXPECT_EQ(CheckDataSetFile(ReadFile(Path("KEEP"))).refusal, "");
}

TEST_F(CsvCommands, ARefusedImportWritesNothing) {
  struct Case {
    const char* fixture;
    std::vector<std::string> columns;
    int exitCode;
    std::string message;
  };
  const Case cases[] = {
      {"unterminated_quote.csv", {}, 1, "unterminated_quote.csv:3: a quoted cell is never closed"},
      {"rows_201.csv", {}, 1, "more than 200 records, at most 200: record 201 starts on line 202"},
      {"too_wide.csv", {}, 1, "choose the columns to take with --columns A,B,C"},
      // A column that is not there is a mistake on the command line.
      {"too_wide.csv", {"c1", "nope"}, 2, "no column 'nope'"},
      {"missing.csv", {}, 1, "cannot read " + std::string(kFixtures) + "missing.csv: not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    EXPECT_EQ(Import(std::string(kFixtures) + c.fixture, "NEW", false, c.columns), c.exitCode);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    // Checked inside the loop because the cases share the name NEW; a file left by one would also
    // change the outcome of the next.
    EXPECT_FALSE(std::filesystem::exists(Path("NEW")));
  }
}

TEST_F(CsvCommands, ExportToStdoutOrToANewFile) {
  const std::string classFile = TABULOR_SOURCE_DIR "/examples/CLASS";
  EXPECT_EQ(Export(classFile), 0);
  const std::string csv = out.str();
  // The inner find stops at the end of the header row and + 2 steps over its CR LF, so the outer
  // find stops at the end of the first record. The comparison covers these two rows without the
  // last CR LF.
  EXPECT_EQ(csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2)),
            "NAME,SEX,AGE,HEIGHT,WEIGHT,SCORE,CLASS\r\nAdams,F,19,163.5,64.7,50,C");
  EXPECT_EQ(err.str(), "");

  EXPECT_EQ(Export(classFile, Path("class.csv")), 0);
  EXPECT_EQ(ReadFile(Path("class.csv")), csv);
  // With a file as the target nothing goes to standard output; Export emptied out, so the CSV of
  // the first call is gone.
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(Export(classFile, Path("class.csv")), 1);
  EXPECT_EQ(err.str(), "tabulor: " + Path("class.csv") + " exists; --force replaces it\n");
  EXPECT_EQ(Export(classFile, Path("class.csv"), true), 0);
}

// The ways forward import names on stderr: the delimiter a one-column header suggests, taken
// or refused, and --rows for a file of more than 200 records.
TEST_F(CsvCommands, ImportNamesTheWayForward) {
  struct Case {
    const char* what;
    std::string csv;
    std::optional<std::pair<int, int>> rows;
    int exit;
    std::string line;  // a line of stderr
  };
  std::string many = "x\n";
  for (int i = 1; i <= 250; ++i)
    many += std::to_string(i) + "\n";
  // The header a;b is one column when cells are divided by commas. The row 1;2 is then one cell
  // and imports, but 1;2,5 splits into two cells under one column and is refused. The advice on
  // the delimiter must appear both times. Records 201 to 250 are 50 records, which is within the
  // limit of 200.
  const Case cases[] = {
      {"semicolons", "a;b\n1;2\n", std::nullopt, 0,
       "tabulor: the header is one column that holds ';': for cells divided by ';', add "
       "--delimiter ';'"},
      {"semicolons and a comma", "a;b\n1;2,5\n", std::nullopt, 1,
       "tabulor: the header is one column that holds ';': for cells divided by ';', add "
       "--delimiter ';'"},
      {"250 records", many, std::nullopt, 1,
       "  take 200 of them with --rows FIRST-LAST, as in --rows 1-200"},
      {"250 records, the last 50", many, std::pair{201, 250}, 0,
       "  --rows 201-250: records 201 to 250 of the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(Path("in.csv"), c.csv);
    err.str("");
    // Force is set because the cases share OUT, and the first one already writes it. The delimiter
    // is left out, so the command's own default applies.
    const int exit = RunImport({.csvPath = Path("in.csv"),
                                .dataSetName = Path("OUT"),
                                .force = true,
                                .columns = {},
                                .rows = c.rows},
                               files, out, err);
    EXPECT_EQ(exit, c.exit) << err.str();
    // The added line break in front lets the first line of stderr match too. With a break on both
    // sides, c.line has to be a whole line, not a part of a longer one.
    EXPECT_NE(("\n" + err.str()).find("\n" + c.line + "\n"), std::string::npos) << err.str();
  }
}

TEST_F(CsvCommands, ExportRefusesWhatLoadRefuses) {
  WriteFile(Path("JUNK"), "some\r\nother\r\nfile\r\n");
  EXPECT_EQ(Export(Path("JUNK")), 1);
  EXPECT_EQ(err.str(),
            "tabulor: " + Path("JUNK") + " is not a data set file (line 3: no variables)\n");
  EXPECT_EQ(Export(Path("NOPE")), 1);
  EXPECT_EQ(err.str(), "tabulor: " + Path("NOPE") + " not found, or not a file that can be read\n");
  WriteFile(Path("people.csv"), "NAME,AGE\r\nAdams,19\r\n");
  EXPECT_EQ(Export(Path("people.csv")), 1);
  EXPECT_EQ(err.str(), "tabulor: " + Path("people.csv") +
                           " is a CSV file, not a data set file; make one of it with\n"
                           "  tabulor import " +
                           Path("people.csv") + " NAME\n");
  EXPECT_EQ(out.str(), "");
}

// The store's reason for a file it cannot read or write is passed on; before, every failure
// was "cannot write" or "not found".
TEST_F(CsvCommands, FilesThatCannotBeReadOrWrittenAreNamedWithTheReason) {
  const std::string classFile = TABULOR_SOURCE_DIR "/examples/CLASS";
  std::filesystem::create_directory(Path("DIR"));
  WriteFile(Path("LOCKED.csv"), "kept");
  // The permissions are replaced, not added to, which leaves only reading by the owner. The test
  // can therefore still read the file back at the end.
  std::filesystem::permissions(Path("LOCKED.csv"), std::filesystem::perms::owner_read);
  struct Case {
    const char* what;
    std::string name;
    std::string csv;
    std::string err;
  };
  const Case cases[] = {
      {.what = "a directory read",
       .name = Path("DIR"),
       .csv = "",
       .err = "tabulor: " + Path("DIR") + " cannot be read: is a directory\n"},
      {.what = "a directory replaced",
       .name = classFile,
       .csv = Path("DIR"),
       .err = "tabulor: cannot write " + Path("DIR") + ": is a directory\n"},
      {.what = "a read-only file replaced",
       .name = classFile,
       .csv = Path("LOCKED.csv"),
       .err = "tabulor: cannot write " + Path("LOCKED.csv") + ": is read-only\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Force is on for every case, so the refusal to replace an existing file cannot hide the
    // reason that comes from the store.
    EXPECT_EQ(Export(c.name, c.csv, /*force=*/true), 1);
    EXPECT_EQ(err.str(), c.err);
    EXPECT_EQ(out.str(), "");
  }
  // A forced export that fails must leave its target as it was: the old bytes in the file, and the
  // directory still a directory.
  EXPECT_EQ(ReadFile(Path("LOCKED.csv")), "kept");
  EXPECT_TRUE(std::filesystem::is_directory(Path("DIR")));
}

// The fields are ones that a CSV round trip can easily damage: a comma, quotes, leading blanks, a
// number written 1e3 and a text starting with an equals sign. The widths follow from the contents:
// "Smith, J." gives 9, -4.5 gives 4 and say "hi" gives 8.
TEST_F(CsvCommands, ExportThenImportGivesTheFileBackByteForByte) {
  // Every variable as wide as its name or longest field, so the widths come back too.
  const std::string original =
      "T         N    T        \r\n"
      "NAME      N    NOTE     \r\n"
      "--------- ---- -------- \r\n"
      "Smith, J. -4.5 say \"hi\"                                                    \r\n"
      "  lead     1e3 =SUM(A1)                                                    \r\n";
  WriteFile(Path("ORIGINAL"), original);
  EXPECT_EQ(Export(Path("ORIGINAL"), Path("round.csv")), 0) << err.str();
  EXPECT_EQ(Import(Path("round.csv"), "COPY"), 0) << err.str();
  EXPECT_EQ(ReadFile(Path("COPY")), original);
}

TEST_F(CsvCommands, DashIsStandardOutputForTheDataSetAndForTheCsv) {
  EXPECT_EQ(Import(std::string(kFixtures) + "quoted_fields.csv", "-"), 0) << err.str();
  const std::string dataSetFile = out.str();
  EXPECT_EQ(CheckDataSetFile(dataSetFile).refusal, "");
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
            "tabulor: wrote standard output from " + std::string(kFixtures) +
                "quoted_fields.csv, 3 records, 3 variables:");
  // A directory iterator equals the default-constructed end iterator only when the directory has
  // no entries. This has to come before QUOTED is written below.
  EXPECT_EQ(std::filesystem::directory_iterator(directory_), std::filesystem::directory_iterator())
      << "a file was written";

  WriteFile(Path("QUOTED"), dataSetFile);
  EXPECT_EQ(Export(Path("QUOTED"), "-"), 0) << err.str();
  EXPECT_EQ(out.str().substr(0, out.str().find('\r')), "name,comment,score");
  // A relative path, so this looks in the working directory, where a "-" taken for a file name
  // would have ended up.
  EXPECT_FALSE(std::filesystem::exists("-"));
}

// Before, import read the file itself: a FIFO made it wait, and it read up to 64 MiB whole.
TEST_F(CsvCommands, ImportReadsThroughTheFileStoreInParts) {
  // Over the 1 MiB that a whole-file read takes: the long column is read, and left out.
  std::string csv = "a,notes\n";
  // Each row has 10,000 letters plus its number, a comma and a line break, so 150 rows come to
  // about 1.5 million bytes, against 1,048,576 for 1 MiB.
  for (int r = 1; r <= 150; ++r)
    csv += std::to_string(r) + "," + std::string(10000, 'x') + "\n";
  WriteFile(Path("long.csv"), csv);
  ASSERT_GT(csv.size(), std::size_t{1} << 20);
  EXPECT_EQ(Import(Path("long.csv"), "LONG", false, {"a"}), 0) << err.str();
  EXPECT_NE(err.str().find("150 records, 1 variable:"), std::string::npos) << err.str();

  // Nothing ever opens the other end of this pipe, so an import that opened it for plain blocking
  // reading would hang here. Returning at all is part of what is tested.
  ASSERT_EQ(::mkfifo(Path("fifo.csv").c_str(), 0600), 0);
  EXPECT_EQ(Import(Path("fifo.csv"), "FIFO"), 1);
  EXPECT_EQ(err.str(), "tabulor: cannot read " + Path("fifo.csv") +
                           ": is a pipe, not a file\n"
                           "tabulor: - reads standard input, as in: ... | tabulor import - " +
                           Path("FIFO") + "\n");
}

TEST_F(CsvCommands, AFileInAnotherCodePageIsRefusedWithTheLineAndHowToConvertIt) {
  WriteFile(Path("people.csv"), "Name,Town\nAdams,Berlin\nM\xfcller,K\xf6ln\n");
  EXPECT_EQ(Import(Path("people.csv"), "PEOPLE"), 1);
  EXPECT_EQ(err.str(), "tabulor: " + Path("people.csv") +
                           ":3: not UTF-8 text (the byte 0xFC)\n"
                           "tabulor: a file in Windows-1252 or Latin-1 becomes UTF-8 with: "
                           "iconv -f WINDOWS-1252 -t UTF-8 " +
                           Path("people.csv") + " > " + Path("people-utf8.csv") +
                           "\n"
                           "tabulor: nothing written to " +
                           Path("PEOPLE") + "\n");
  EXPECT_FALSE(std::filesystem::exists(Path("PEOPLE")));

  // The command it gives works: iconv's output imports with the letters in place.
  std::string converted = "Name,Town\nAdams,Berlin\nM\xc3\xbcller,K\xc3\xb6ln\n";
  // The test writes the converted bytes itself instead of running iconv: 0xFC becomes C3 BC and
  // 0xF6 becomes C3 B6.
  WriteFile(Path("people-utf8.csv"), converted);
  EXPECT_EQ(Import(Path("people-utf8.csv"), "PEOPLE"), 0) << err.str();
  EXPECT_EQ(err.str().find("lacks"), std::string::npos) << err.str();
}

// A header's escape codes reached the terminal in the summary; a file name's too.
TEST_F(CsvCommands, MessagesShowControlCodesFromFilesEscaped) {
  WriteFile(Path("escape.csv"), "\"\x1b[2Jname\",n\nx,1\n");
  EXPECT_EQ(Import(Path("escape.csv"), "ESC"), 0) << err.str();
  // The name from the file is shown with its escape byte spelled out as \x1b, while in the
  // variable's name a question mark takes its place.
  EXPECT_NE(err.str().find("  name '\\x1b[2Jname' -> ?[2Jname"), std::string::npos) << err.str();
  EXPECT_EQ(err.str().find('\x1b'), std::string::npos);

  // No such file is created; the error message alone has to carry the name, with both control
  // bytes spelled out.
  EXPECT_EQ(Import(Path("no\x1b]0;such\x07.csv"), "ESC2"), 1);
  EXPECT_EQ(err.str(), "tabulor: cannot read " + Path("no\\x1b]0;such\\x07.csv") + ": not found\n");
}

// Before, a failed write to standard output said only that it failed.
TEST_F(CsvCommands, AFailedWriteToStandardOutputGivesItsReason) {
  // On Linux this device can be opened for writing, but each write to it fails with "no space
  // left", so the failure comes from the write and not from the open.
  int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  DescriptorOutput deviceFull(full);
  err.str("");
  ExportCommand command{.dataSetName = TABULOR_SOURCE_DIR "/examples/CLASS", .csvPath = "-"};
  EXPECT_EQ(RunExport(command, files, deviceFull, err), 1);
  EXPECT_EQ(err.str(), "tabulor: cannot write to standard output: No space left on device\n");
  ::close(full);
}

}  // namespace
}  // namespace tabulor
