// "Import CSV..." in the GameBox: the preview window with its column mapping and date order,
// the draws appended and saved, and a refused file that changes nothing.
#include "support/GameBoxFixture.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "shell/core/GameBoxCommands.h"
#include "textio/ui/CsvImportCommands.h"
#include "textio/ui/CsvImportDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace zeblo;
using platform::FileDialogScript;
using platform::MessageBoxScript;

namespace {

// Runs work on the CSV import window as soon as it is shown modally.
void whenDialogShows(std::function<void(ui::CsvImportDialog &)> work) {
  // Polls every 10 ms: when the active modal widget is not the import window, the function arms
  // itself again with a copy of the work. Call it before the command that opens the window,
  // because the timer fires from the event loop that runs while the window is modal.
  QTimer::singleShot(10, [work] {
    if (auto *dialog = qobject_cast<ui::CsvImportDialog *>(QApplication::activeModalWidget()))
      work(*dialog);
    else
      whenDialogShows(work);
  });
}

} // namespace

class CsvImportTest : public QObject {
  Q_OBJECT
private slots:
  void previewMappingAndAppend();
  void refusedFileChangesNothing();
};

void CsvImportTest::previewMappingAndAppend() {
  test::ProgramFixture fixture;
  QString game = test::writeFile(fixture.path("G.ZEB"), test::gameBytes(3)); // 1994-01-01..03
  // The first row falls on January 3, a date the game already holds, and the other two are out of
  // date order, so one import covers skipping, adding and sorting.
  QString csv = test::writeFile(fixture.path("draws.csv"), "Datum;A;B;C;D;E;F\r\n"
                                                           "03.01.1994;3;12;25;33;41;45\r\n"
                                                           "05.01.1994;7;12;25;33;41;45\r\n"
                                                           "04.01.1994;6;12;25;33;41;45\r\n");
  QVERIFY(!fixture.start({game.toStdString()}).has_value());
  ui::CsvImportCommands commands(*fixture.program);
  QVERIFY(fixture.box().isMenuItemEnabled(command::ImportCsv));

  // Results are collected here and compared after the window has closed. A failing QCOMPARE inside
  // the lambda would return from the lambda alone, before the click that ends the modal window.
  QStringList heads, refusal, plan;
  // Both flags start at the opposite of the expected value, so the test fails if the work does not
  // run.
  bool importEnabledWhenRefused = true, newGameEnabled = false;
  whenDialogShows([&](ui::CsvImportDialog &dialog) {
    auto *preview = dialog.findChild<QTableWidget *>("preview");
    // Read before the columns field is edited, so these headings show the mapping the window
    // proposes itself.
    for (int c = 0; c < preview->columnCount(); ++c)
      heads << preview->horizontalHeaderItem(c)->text();
    auto *columns = dialog.findChild<QLineEdit *>("columns");
    auto *status = dialog.findChild<QLabel *>("status");
    auto *import = dialog.findChild<QPushButton *>("import");
    newGameEnabled = dialog.findChild<QCheckBox *>("newGame")->isEnabled();
    // Column 1 is the date and 2-6 gives five numbers where the game draws six; 2-7 below gives
    // the sixth.
    columns->setText("1;2-6");
    refusal << status->text();
    importEnabledWhenRefused = import->isEnabled();
    columns->setText("1;2-7");
    // No day in the file exceeds 12, so 03.01.1994 could also be March 1; the choice of order
    // decides which dates are matched against the game.
    dialog.findChild<QComboBox *>("dates")->setCurrentIndex(3); // day.month.year
    plan << status->text();
    import->click();
  });
  MessageBoxScript boxes{MessageAnswer::Ok};
  FileDialogScript dialogs{csv};
  test::pressCommand(fixture.box(), "importCsv");

  QCOMPARE(dialogs.requests().size(), 1);
  QCOMPARE(dialogs.requests()[0].title, QString("Import CSV"));
  QCOMPARE(dialogs.requests()[0].initialPath, fixture.path("*.csv"));
  QCOMPARE(heads,
           QStringList({"1: date", "2: set 1", "3: set 1", "4: set 1", "5: set 1", "6: set 1", "7: set 1"}));
  QVERIFY(newGameEnabled);
  QCOMPARE(refusal,
           QStringList("The columns do not fit: the columns give 5 numbers in 1 set; the game draws 6 in "
                       "1 set"));
  QVERIFY(!importEnabledWhenRefused);
  QCOMPARE(plan, QStringList(
                     "dates read as day.month.year (dmy).\n2 draws added, 1 skipped (already in the game)."));
  QCOMPARE(boxes.messages().size(), 1);
  QCOMPARE(boxes.messages()[0].text, std::string("2 draws added, 1 skipped (already in the game)."));
  QCOMPARE(fixture.program->game.drawCount(), 5u);
  // Index 3 is the fourth draw: January 4 stands before January 5 although the file lists them the
  // other way round.
  QCOMPARE(unsigned(fixture.program->game.gameImage.draw(3).day), 4u);
  // Read back from disk: 160 + 5 * 24 = 280 bytes, so the import itself has written the game file.
  QCOMPARE(test::readFile(game).size(), 160 + 5 * 24);
  QCOMPARE(fixture.box().windowTitle().endsWith("G.ZEB"), true); // still the game's own file
}

void CsvImportTest::refusedFileChangesNothing() {
  test::ProgramFixture fixture;
  QString game = test::writeFile(fixture.path("G.ZEB"), test::gameBytes(3));
  QString csv = test::writeFile(fixture.path("bad.csv"), "date,a\n1994-01-05,\"7\n");
  QVERIFY(!fixture.start({game.toStdString()}).has_value());
  ui::CsvImportCommands commands(*fixture.program);
  // Taken after the program has opened the game, so the later comparison covers the import alone.
  const QByteArray before = test::readFile(game);
  // No work is queued for the preview window here: the refusal arrives as a message box instead.
  MessageBoxScript boxes{MessageAnswer::Ok};
  FileDialogScript dialogs{csv};
  test::pressCommand(fixture.box(), "importCsv");
  QCOMPARE(boxes.messages().size(), 1);
  QCOMPARE(boxes.messages()[0].text, std::string("Line 2, column 2: the quoted field is never closed"));
  QCOMPARE(boxes.messages()[0].title, std::string("CSV Import"));
  QCOMPARE(test::readFile(game), before);
  QCOMPARE(fixture.program->game.drawCount(), 3u);
}

QTEST_MAIN(CsvImportTest)
#include "tst_csvimport.moc"
