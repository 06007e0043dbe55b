/*
 * Runs the program from a cleared screen to the farewell. Tables and any starting data set are
 * loaded before the title, and what went wrong is held in pendingNotice until the main menu can
 * show it.
 */
#include "app/start_up.hpp"

#include "app/starting_data_set.hpp"
#include "dataset/grid.hpp"
#include "records/field_access.hpp"
#include "shell/screen_routines.hpp"
#include "tables/load_stat_tables.hpp"

namespace tabulor {

const char* InstalledDataDirectory() {
  return TABULOR_DATA_DIR;
}

void ShowTitle(Program& program) {
  Session& session = program.session;
  PaintGridLines(session, program.data.GridLines);
  session.PrintAt(8, 17, "              T a b u l o r               ");
  session.PrintAt(10, 17, "          Statistical Calculator          ");
  session.PrintAt(21, 17, "         Press any key to continue.       ");
  session.WaitKey();
}

void RunProgram(Program& program, const std::string& startingDataSet) {
  Session& session = program.session;
  session.Normal();
  session.console.Clear();
  OneMomentPlease(session);
  LoadStatTables(program.tables, session.files, program.tableDirectories);
  // The data set is emptied before the starting one is loaded, so a run without a name begins
  // empty.
  ClearDataSet(program.data);
  BuildGridFrame(program.data);
  DrawGrid(session, program.data, program.editor);
  // A notice from this load takes precedence over a table problem; only one of them is kept.
  std::string startNotice = LoadStartingDataSet(program, startingDataSet);
  ShowTitle(program);
  // The title was painted over the grid, so it is drawn again.
  DrawGrid(session, program.data, program.editor);
  // Reported once; the analyses say which tests a missing table leaves unjudged.
  program.pendingNotice = startNotice.empty() ? program.tables.loadProblem : startNotice;
  MainLoop(program);

  session.Normal();
  session.console.Clear();
  session.PrintAt(12, 17, "       Thank you for using Tabulor.    ");
  session.PrintAt(22, 1, " ");
}

}  // namespace tabulor
