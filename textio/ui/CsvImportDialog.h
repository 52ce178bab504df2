// "Import CSV": a preview of the first lines of a CSV file with the columns taken for the date
// and each set, where the user changes the column mapping and the date order and chooses
// between adding the draws to the open game and building a new game. Every change reads the
// whole file again and shows what Import would do, or the line and column that refuse it.
#pragma once

#include "textio/core/CsvDrawImport.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zeblo::ui {

class CsvImportDialog : public QDialog {
  Q_OBJECT

public:
  // game: the open game (nothing when none is open; then only a new game can be built).
  CsvImportDialog(CsvTable table, std::string path, const GameView *game, QWidget *owner,
                  const std::function<void()> &help = {});

  bool buildsNewGame() const;
  const CsvMapping &mapping() const { return mapping_; }
  std::optional<DateOrder> dateOrder() const;
  // The plan for the open game (valid after Import was pressed when no new game is built).
  const CsvImportPlan &plan() const { return plan_; }

private:
  void refresh();
  void showMapping();
  void setStatus(const QString &text, bool refused);

  CsvTable table_;
  std::string path_;
  const GameView *game_;
  CsvMapping mapping_;
  CsvImportPlan plan_;
  bool updating_ = false;

  QTableWidget *preview_ = nullptr;
  QLineEdit *columns_ = nullptr;
  QComboBox *dates_ = nullptr;
  QCheckBox *newGame_ = nullptr;
  QLabel *status_ = nullptr;
  QPushButton *import_ = nullptr;
};

} // namespace zeblo::ui
