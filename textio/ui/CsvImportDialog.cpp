/*
 * Lets the user check and adjust how a parsed CSV table maps to draws before anything is imported.
 * The constructor guesses a mapping, builds the widgets and connects the column text, date order
 * and new-game box to refresh(), which parses the choices, relabels the preview and tries the
 * import. That trial either fills the status line and enables Import, or shows the reason for
 * refusal and disables it. The dialog changes no game itself: the outcome is left in mapping_ and
 * plan_ and in the state of the widgets, to be read through the accessors.
 */
#include "textio/ui/CsvImportDialog.h"

#include "platform/HelpKey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zeblo::ui {

namespace {

constexpr int kPreviewRows = 8;

// "date", "set 2" or "-" for column c (1-based).
QString columnRole(const CsvMapping &mapping, unsigned c) {
  // The date column wins over the sets, and the first set holding c wins over later ones. With the
  // mapping 1;2-7;8, column 1 gives "date", column 5 gives "set 1" and column 8 gives "set 2".
  if (c == mapping.dateColumn)
    return QStringLiteral("date");
  for (size_t s = 0; s < mapping.sets.size(); ++s)
    for (unsigned column : mapping.sets[s])
      if (column == c)
        return QStringLiteral("set %1").arg(s + 1);
  return QStringLiteral("-");
}

QString fromUtf8(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

// game is kept as a plain pointer and read again on each refresh for the open game, so it must
// outlive the dialog.
CsvImportDialog::CsvImportDialog(CsvTable table, std::string path, const GameView *game, QWidget *owner,
                                 const std::function<void()> &help)
    : QDialog(owner), table_(std::move(table)), path_(std::move(path)), game_(game) {
  setWindowTitle(QStringLiteral("Import CSV"));
  // The parameters table and path have been moved from by now, so the members are used from here
  // on.
  mapping_ = guessCsvMapping(table_, game_);

  auto *layout = new QVBoxLayout(this);
  auto *file = new QLabel(QStringLiteral("File: %1").arg(QFileInfo(fromUtf8(path_)).fileName()), this);
  layout->addWidget(file);

  // Rows may differ in length. The widest row of the whole table sets the column count, so a
  // column that appears only below the previewed rows still gets a header.
  size_t width = 0;
  for (const CsvRow &row : table_.rows)
    width = std::max(width, row.fields.size());
  int rows = int(std::min<size_t>(table_.rows.size(), kPreviewRows));
  preview_ = new QTableWidget(rows, int(width), this);
  preview_->setObjectName(QStringLiteral("preview"));
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->setSelectionMode(QAbstractItemView::NoSelection);
  preview_->verticalHeader()->setVisible(false);
  // A short row leaves its last cells without an item, which is why showMapping() tests for null.
  for (int r = 0; r < rows; ++r)
    for (size_t c = 0; c < table_.rows[size_t(r)].fields.size(); ++c)
      preview_->setItem(r, int(c), new QTableWidgetItem(fromUtf8(table_.rows[size_t(r)].fields[c])));
  preview_->setMinimumSize(520, 220);
  layout->addWidget(preview_);

  auto *form = new QFormLayout;
  columns_ = new QLineEdit(this);
  columns_->setObjectName(QStringLiteral("columns"));
  columns_->setToolTip(QStringLiteral("The date column, then the columns of each set: 1;2-7;8"));
  form->addRow(QStringLiteral("&Columns"), columns_);
  dates_ = new QComboBox(this);
  dates_->setObjectName(QStringLiteral("dates"));
  dates_->addItem(QStringLiteral("Automatic"));
  for (DateOrder order : {DateOrder::Iso, DateOrder::Us, DateOrder::Dmy})
    dates_->addItem(QStringLiteral("%1 (%2)").arg(dateOrderDescription(order), dateOrderName(order)));
  form->addRow(QStringLiteral("&Dates"), dates_);
  layout->addLayout(form);

  newGame_ = new QCheckBox(QStringLiteral("Build a &new game from the file"), this);
  newGame_->setObjectName(QStringLiteral("newGame"));
  // Without an open game the box is checked and locked, which keeps refresh() out of the branch
  // that dereferences game_.
  newGame_->setChecked(!game_);
  newGame_->setEnabled(game_ != nullptr);
  layout->addWidget(newGame_);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  status_->setWordWrap(true);
  status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 3);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(status_);

  auto *buttons = new QDialogButtonBox(this);
  import_ = buttons->addButton(QStringLiteral("&Import"), QDialogButtonBox::AcceptRole);
  import_->setObjectName(QStringLiteral("import"));
  import_->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel);
  QPushButton *helpButton = buttons->addButton(QDialogButtonBox::Help);
  helpButton->setEnabled(bool(help));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // help is captured by copy because the reference parameter is not sure to live beyond the
  // constructor.
  connect(buttons, &QDialogButtonBox::helpRequested, this, [help] {
    if (help)
      help();
  });
  if (help)
    platform::answerHelpKey(this, help);

  // The text is set before the signals are connected, so the explicit refresh() below makes the
  // first and single initial run, once all the widgets it touches exist.
  columns_->setText(QString::fromStdString(csvMappingText(mapping_)));
  connect(columns_, &QLineEdit::textChanged, this, &CsvImportDialog::refresh);
  connect(dates_, &QComboBox::currentIndexChanged, this, &CsvImportDialog::refresh);
  connect(newGame_, &QCheckBox::toggled, this, &CsvImportDialog::refresh);
  refresh();
}

bool CsvImportDialog::buildsNewGame() const { return newGame_->isChecked(); }

// Entry 0 is "Automatic" and gives no order, as does -1 for no selection. The other entries are
// cast by position, index 1 to DateOrder(0), so the order in which the constructor adds them must
// match the enum values.
std::optional<DateOrder> CsvImportDialog::dateOrder() const {
  int index = dates_->currentIndex();
  if (index <= 0)
    return std::nullopt;
  return DateOrder(index - 1);
}

void CsvImportDialog::showMapping() {
  for (int c = 0; c < preview_->columnCount(); ++c)
    preview_->setHorizontalHeaderItem(c, new QTableWidgetItem(QStringLiteral("%1: %2").arg(c + 1).arg(
                                             columnRole(mapping_, unsigned(c) + 1))));
  // A line of column names is passed over: it is shown greyed.
  const bool headerLine = hasHeaderLine(table_, mapping_.dateColumn);
  // Both states are written out, since a change of the date column can turn a greyed first row
  // back into a row of data.
  for (int c = 0; c < preview_->columnCount() && preview_->rowCount() > 0; ++c)
    if (QTableWidgetItem *item = preview_->item(0, c)) {
      QFont font = item->font();
      font.setItalic(headerLine);
      item->setFont(font);
      item->setForeground(headerLine ? palette().brush(QPalette::Disabled, QPalette::Text)
                                     : palette().brush(QPalette::Active, QPalette::Text));
    }
  preview_->resizeColumnsToContents();
}

void CsvImportDialog::setStatus(const QString &text, bool refused) {
  status_->setText(text);
  status_->setStyleSheet(refused ? QStringLiteral("color: #a00000;") : QString());
  import_->setEnabled(!refused);
}

// Reads the whole file with the current choices and tells what Import would do.
void CsvImportDialog::refresh() {
  std::string error;
  std::optional<CsvMapping> mapping = parseCsvMapping(columns_->text().toStdString(), error);
  // mapping_ and the preview headers keep the last mapping that parsed while the typed text is
  // invalid.
  if (!mapping) {
    setStatus(QStringLiteral("Columns: %1").arg(fromUtf8(error)), true);
    return;
  }
  mapping_ = *mapping;
  showMapping();
  if (buildsNewGame()) {
    // This is a trial run: the built game is dropped after its draws and sets are counted, and
    // plan_ is not touched.
    CsvImportPlan plan;
    Outcome<GameImage> game = importCsvGame(table_, mapping_, dateOrder(), path_, &plan);
    if (!game.ok()) {
      setStatus(fromUtf8(game.message ? game.message->text : "The file cannot be read."), true);
      return;
    }
    setStatus(QStringLiteral("%1.\nA new game of %2 draws in %3 sets is built.")
                  .arg(fromUtf8(plan.dates.explanation()))
                  .arg(game.value->view().drawCount())
                  .arg(game.value->view().setCount()),
              false);
    return;
  }
  Outcome<CsvImportPlan> plan = planCsvImport(*game_, table_, mapping_, dateOrder());
  if (!plan.ok()) {
    setStatus(fromUtf8(plan.message->text), true);
    return;
  }
  // A refused plan returns earlier, so plan_ holds the last plan that succeeded. The mapping is
  // taken back from the plan and the headers are redrawn to match it.
  plan_ = std::move(*plan.value);
  mapping_ = plan_.mapping;
  showMapping();
  setStatus(
      QStringLiteral("%1.\n%2.").arg(fromUtf8(plan_.dates.explanation()), fromUtf8(csvImportSummary(plan_))),
      false);
  // Must come after setStatus(), which has just enabled the button. A file that adds no draws is
  // no error, so its summary is shown in the normal colour, but there is nothing to import.
  import_->setEnabled(!plan_.newDraws.empty());
}

} // namespace zeblo::ui
