// The GameBox command "Import CSV...": the file dialog, the CSV import window, then either the
// new draws appended to the open game and the game file saved, or a new game built from the
// file, confirmed in Game Import and saved through Save As. install() plugs it into the program.
#pragma once

#include <string>

class QWidget;

namespace zeblo {
class GameImage;
struct CsvImportPlan;
} // namespace zeblo

namespace zeblo::ui {

class Program;

class CsvImportCommands {
public:
  explicit CsvImportCommands(Program &program);
  ~CsvImportCommands();
  CsvImportCommands(const CsvImportCommands &) = delete;
  CsvImportCommands &operator=(const CsvImportCommands &) = delete;

  void importCsv();

private:
  QWidget *owner() const;
  bool appendDraws(const CsvImportPlan &plan);
  bool adoptNewGame(GameImage game, const std::string &csvPath);

  Program &program_;
};

} // namespace zeblo::ui
