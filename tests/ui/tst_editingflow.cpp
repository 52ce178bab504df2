// A whole game through the windows: defined in Fill in, its first draw, saved; ten draws added
// with Next; a draw altered; the last erased; Cancel after Next; Change, View, Export and Import.
// With ZEBLO_SCREENSHOT_DIR set, every dialog is saved there as a picture in each mode.
#include "EditingFixture.h"
#include "editing/core/DrawEditor.h"
#include "editing/core/DrawPicks.h"
#include "editing/core/EditingMessages.h"
#include "editing/core/GameInfoEditor.h"
#include "gamefile/core/DrawList.h"
#include "gamefile/core/GameFile.h"
#include "platform/EntryField.h"
#include "statistics/ui/RangeSelectorDialog.h"

#include <QDir>
#include <QLineEdit>
#include <cerrno>

using namespace zeblo;
using namespace zeblo::test;

namespace {

void screenshot(QWidget &w, const char *name) {
  const QByteArray folder = qgetenv("ZEBLO_SCREENSHOT_DIR");
  if (folder.isEmpty())
    return;
  QDir().mkpath(QString::fromLocal8Bit(folder));
  QCoreApplication::processEvents();
  w.grab().save(QString::fromLocal8Bit(folder) + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
}

// Types the numbers of a draw, position by position.
void typeDraw(platform::TemplateDialog &d, const std::vector<int> &numbers) {
  for (size_t p = 0; p < numbers.size(); ++p)
    typeValue(d, drawdlg::pickId(unsigned(p)), numbers[p]);
}

std::vector<int> drawNumbers(int k) { return {k, k + 10, k + 20, k + 30, k + 31, k + 32, k % 20 + 1}; }

qint64 fileSize(const QString &path) { return QFileInfo(path).size(); }

} // namespace

class TestEditingFlow : public QObject {
  Q_OBJECT
private:
  // Defines a game of six from 1..49 and one from 1..20 in a second cage, played on Wednesdays
  // and Saturdays from 1994/1/5, and saves it with its first draw as LOTTO.
  void createGame(EditingFixture &f) {
    platform::MessageBoxScript boxes;
    platform::FileDialogScript files{f.path(QStringLiteral("lotto"))};
    f.runModal(1100,
               {[&](platform::TemplateDialog &d) {
                  QCOMPARE(d.windowTitle(), QStringLiteral("Game Information (Fill in Entry)"));
                  QCOMPARE(d.controlText(129), QStringLiteral("Saturday"));
                  screenshot(d, "gameinfo_fillin");
                  d.entry(gameinfo::Description)->setText(QStringLiteral("Lotto 6/49 with a bonus ball"));
                  typeValue(d, gameinfo::Draws, 6);
                  typeValue(d, gameinfo::High, 49);
                  typeValue(d, gameinfo::Max, 6);
                  typeValue(d, gameinfo::Min, 6);
                  typeValue(d, gameinfo::Year, 1994);
                  typeValue(d, gameinfo::Day, 5);
                  QCOMPARE(d.controlText(129), QStringLiteral("Wednesday"));
                  press(d, 184);
                  press(d, 187);
                  arrow(d, gameinfo::Total, true); // a second set, copied from the first
                  QCOMPARE(d.spin(gameinfo::Num)->currentValue(), 2);
                  typeValue(d, gameinfo::Draws, 1);
                  typeValue(d, gameinfo::High, 20);
                  typeValue(d, gameinfo::Max, 1);
                  arrow(d, gameinfo::Cage, true);
                  QCOMPARE(d.spin(gameinfo::Cage)->currentValue(), 2);
                  arrow(d, gameinfo::Total, false); // springs back
                  QCOMPARE(d.spin(gameinfo::Total)->currentValue(), 2);
                  screenshot(d, "gameinfo_fillin_set2");
                  press(d, gameinfo::Save);
                },
                [&](platform::TemplateDialog &d) {
                  QCOMPARE(d.windowTitle(), QStringLiteral("Enter First Draw (Insert Draw Numbers)"));
                  QVERIFY(!d.control(drawdlg::pickId(7))->isVisible());
                  QVERIFY(!d.control(drawdlg::SetLabelRow2)->isVisible());
                  QCOMPARE(d.controlText(drawdlg::markerId(6)), QStringLiteral("2:"));
                  typeDraw(d, {42, 3, 11, 17, 28, 35, 7});
                  screenshot(d, "draw_firstdraw");
                  press(d, drawdlg::Save);
                }});
    QVERIFY(boxes.shown().isEmpty());
    QCOMPARE(f.game().currentGamePath, f.path(QStringLiteral("LOTTO.")).toStdString());
    QCOMPARE(fileSize(f.path(QStringLiteral("LOTTO."))), 160 + 24);
    const GameHeader &h = f.game().gameImage.header();
    QCOMPARE(h.setCount, uint16_t(2));
    QCOMPARE(h.daysPlayed, uint16_t(0x12));
    QCOMPARE(h.sets[1].cage, uint8_t(2));
    QCOMPARE(f.game().gameImage.draw(0).drawnNumbers[0], uint8_t(3)); // sorted
    QCOMPARE(f.game().gameImage.draw(0).drawnNumbers[5], uint8_t(42));
  }

  void addTenDraws(EditingFixture &f) {
    platform::MessageBoxScript boxes;
    f.runModal(2200, {[&](platform::TemplateDialog &d) {
                 QCOMPARE(d.windowTitle(), QStringLiteral("Add a Draw (Fill in the Numbers)"));
                 QCOMPARE(d.controlText(drawdlg::Action), QStringLiteral("Next"));
                 QCOMPARE(d.controlText(drawdlg::Weekday), QStringLiteral("Saturday"));
                 QCOMPARE(d.spin(drawdlg::Day)->currentValue(), 8);
                 for (int k = 1; k <= 10; ++k) {
                   typeDraw(d, drawNumbers(k));
                   if (k == 1)
                     screenshot(d, "draw_add");
                   press(d, drawdlg::Action);
                 }
                 QCOMPARE(d.spin(drawdlg::DrawNumber)->currentValue(), 12);
                 press(d, drawdlg::Save);
               }});
    QVERIFY(boxes.shown().isEmpty());
    QCOMPARE(f.game().drawCount(), 11u);
    QCOMPARE(fileSize(f.path(QStringLiteral("LOTTO."))), 160 + 11 * 24);
    QCOMPARE(f.game().gameImage.capacity(), size_t(160 + 5 * 24 + 240));
    QCOMPARE(dateOf(f.game().gameImage.draw(10)), (CalendarDate{1994, 2, 9}));
  }

private slots:
  void aWholeGameThroughTheWindows() {
    EditingFixture f;
    createGame(f);
    addTenDraws(f);

    {
      platform::MessageBoxScript boxes{MessageAnswer::Ok};
      f.runModal(2300, {[&](platform::TemplateDialog &d) {
                   QCOMPARE(d.windowTitle(), QStringLiteral("Alter a Draw (Select Draw Number)"));
                   typeValue(d, drawdlg::DrawNumber, 5);
                   QCOMPARE(d.spin(drawdlg::pickId(0))->currentValue(), 4);
                   typeValue(d, drawdlg::pickId(0), 14); // a duplicate within the set
                   press(d, drawdlg::Action);
                   QCOMPARE(boxes.messages().value(0), duplicateNumberMessage(14));
                   typeValue(d, drawdlg::pickId(0), 9);
                   screenshot(d, "draw_alter");
                   press(d, drawdlg::Action);
                   press(d, drawdlg::Save);
                 }});
      QCOMPARE(boxes.shown().size(), 1);
      QCOMPARE(f.game().gameImage.draw(4).drawnNumbers[0], uint8_t(9));
    }
    {
      platform::MessageBoxScript boxes;
      f.runModal(2400, {[&](platform::TemplateDialog &d) {
                   QCOMPARE(d.windowTitle(), QStringLiteral("Erase Last Draw"));
                   QCOMPARE(d.controlText(drawdlg::Action), QStringLiteral("Erase"));
                   screenshot(d, "draw_erase");
                   press(d, drawdlg::Action);
                   QCOMPARE(d.spin(drawdlg::DrawNumber)->currentValue(), 10);
                   press(d, drawdlg::Save);
                 }});
      QVERIFY(boxes.shown().isEmpty());
      QCOMPARE(fileSize(f.path(QStringLiteral("LOTTO."))), 160 + 10 * 24);
    }
    {
      // Cancel after Next, answered Yes, reads the file back: the draw added is gone.
      platform::MessageBoxScript boxes{MessageAnswer::Yes};
      f.runModal(2200, {[&](platform::TemplateDialog &d) {
                   typeDraw(d, drawNumbers(12));
                   press(d, drawdlg::Action);
                   QCOMPARE(f.game().drawCount(), 11u);
                   press(d, drawdlg::Cancel);
                 }});
      QCOMPARE(boxes.messages(), QList<Message>{cancelChangesMessage()});
      QCOMPARE(f.game().drawCount(), 10u);
    }
    {
      platform::MessageBoxScript boxes{MessageAnswer::Yes};
      f.runModal(3451, {[&](platform::TemplateDialog &d) {
                   QCOMPARE(d.windowTitle(), QStringLiteral("Game Information (Change Entry)"));
                   QVERIFY(d.button(gameinfo::Erase)->isEnabled());
                   screenshot(d, "gameinfo_change");
                   typeValue(d, gameinfo::High, 48);
                   press(d, gameinfo::Cancel);
                 }});
      QCOMPARE(boxes.messages(), QList<Message>{changeWarningMessage()});
      QCOMPARE(f.game().gameImage.header().sets[1].high, uint8_t(20));
    }

    test::pressCommand(f.box(), "viewGame");
    QWidget *view = f.host->handle(DialogHandle::GameInfoView);
    QVERIFY(view);
    screenshot(*view, "gameinfo_view");
    f.host->closeStatsDialog(view);
    test::pressCommand(f.box(), "rangeSelector");
    QVERIFY(ui::rangeSelectorOf(*f.host));
    screenshot(*ui::rangeSelectorOf(*f.host), "rangeselector");

    {
      platform::FileDialogScript files{f.path(QStringLiteral("LOTTO.EXP"))};
      test::pressCommand(f.box(), "export");
      QCOMPARE(files.requests().size(), 1);
      QCOMPARE(files.requests()[0].title, QStringLiteral("Export"));
      QCOMPARE(files.requests()[0].initialPath, f.path(QStringLiteral("LOTTO.EXP")));
      QFile exported(f.path(QStringLiteral("LOTTO.EXP")));
      QVERIFY(exported.open(QIODevice::ReadOnly));
      QByteArray text = exported.readAll();
      QVERIFY(text.startsWith("Lotto 6/49 with a bonus ball    \r\n"));
      QVERIFY(text.endsWith("\r\n\x1a"));
      QCOMPARE(f.game().currentGamePath, f.path(QStringLiteral("LOTTO.")).toStdString());
    }
  }

  void importedGameIsConfirmedAndSaved() {
    EditingFixture f;
    QFile text(f.path(QStringLiteral("draws.asc")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("1/5/94 3 11 17 28 35 42, 7\r\n1/8/94 6 12 19 22 30 41, 2\r\n");
    text.close();
    platform::MessageBoxScript boxes;
    platform::FileDialogScript files{f.path(QStringLiteral("draws.asc")),
                                     f.path(QStringLiteral("DRAWS.ZEB"))};
    f.runModal(1300, {[&](platform::TemplateDialog &d) {
                 QCOMPARE(d.windowTitle(), QStringLiteral("Game Import"));
                 QVERIFY(d.button(gameinfo::Save)->isEnabled());
                 screenshot(d, "gameinfo_import");
                 press(d, gameinfo::Save);
               }});
    QVERIFY(boxes.shown().isEmpty());
    QCOMPARE(files.requests().size(), 2);
    QCOMPARE(files.requests()[1].title, QStringLiteral("Import"));
    QCOMPARE(f.game().drawCount(), 2u);
    QCOMPARE(fileSize(f.path(QStringLiteral("DRAWS.ZEB"))), 160 + 2 * 24);
    QVERIFY(!f.game().noFileYet);
  }

  // Another program (a second pmzeblo) added a draw to the game file since it was opened: erasing
  // a draw asks before it saves over that. Yes overwrites it; No saves the game under another
  // name and leaves the file as the other program wrote it; Cancel writes nothing and the dialog
  // stays open with the erased draw, so nothing is lost; the dialog's own Cancel then asks
  // before it reads the file back.
  void gameFileChangedOnDiskIsAskedAbout_data() {
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("overwrite") << MessageAnswer::Yes;
    QTest::newRow("save under another name") << MessageAnswer::No;
    QTest::newRow("keep working") << MessageAnswer::Cancel;
  }
  void gameFileChangedOnDiskIsAskedAbout() {
    QFETCH(MessageAnswer, answer);
    EditingFixture f;
    f.openGame(sixOf49(12));
    const std::string path = f.path(QStringLiteral("GAME.ZEB")).toStdString();
    const QString other = f.path(QStringLiteral("OTHER.ZEB"));
    GameImage theirs = sixOf49(13);
    QVERIFY(!writeGame(theirs, path));

    platform::MessageBoxScript boxes{answer};
    platform::FileDialogScript files;
    if (answer == MessageAnswer::No)
      files.answer(other);
    bool stayedOpen = false;
    unsigned erasedInMemory = 0;
    f.runModal(2400, {[&](platform::TemplateDialog &d) {
                 press(d, drawdlg::Action);
                 press(d, drawdlg::Save);
                 stayedOpen = d.isVisible();
                 erasedInMemory = f.game().drawCount();
                 if (stayedOpen) {
                   boxes.answer(MessageAnswer::Yes); // "cancel all previous changes?"
                   press(d, drawdlg::Cancel);
                 }
               }});
    QCOMPARE(boxes.messages().front(), fileChangedOnDiskQuestion(path));
    QCOMPARE(stayedOpen, answer == MessageAnswer::Cancel);
    QCOMPARE(erasedInMemory, 11u);
    const QString written = answer == MessageAnswer::No ? other : QString::fromStdString(path);
    const unsigned kept = answer == MessageAnswer::Cancel ? 13 : 11;
    QCOMPARE(fileSize(written), qint64(160 + kept * 24));
    QCOMPARE(f.game().drawCount(), kept);
    QCOMPARE(f.game().displayLines, buildDisplayLines(f.game().gameImage.view())); // the list shows it
    QCOMPARE(f.game().currentGamePath, written.toStdString());
    if (answer == MessageAnswer::Cancel) {
      QCOMPARE(boxes.messages().at(1), cancelChangesMessage()); // asked before reading the file back
    } else if (answer == MessageAnswer::No) {
      QCOMPARE(fileSize(QString::fromStdString(path)), qint64(160 + 13 * 24)); // theirs, untouched
      QCOMPARE(files.requests().front().title, QStringLiteral("SaveAs"));
      QCOMPARE(std::string(f.game().gameImage.header().fileName), std::string("OTHER.ZEB"));
    }

    // What was written or read back is what the program knows now: the next save asks nothing.
    platform::MessageBoxScript none;
    f.runModal(2400, {[&](platform::TemplateDialog &d) {
                 press(d, drawdlg::Action);
                 press(d, drawdlg::Save);
               }});
    QVERIFY(none.shown().isEmpty());
    QCOMPARE(fileSize(written), qint64(160 + (kept - 1) * 24));
  }

  // Typing a new draw and saving it over a game file another program changed: Cancel keeps the
  // dialog open with the draw added (as Next adds it), and a second Save may overwrite.
  void addedDrawIsKeptWhenTheSaveIsWithheld() {
    EditingFixture f;
    f.openGame(sixOf49(12));
    const QString path = f.path(QStringLiteral("GAME.ZEB"));
    GameImage theirs = sixOf49(12);
    theirs.header().comment[0] = 'X';
    QVERIFY(!writeGame(theirs, path.toStdString()));
    platform::MessageBoxScript boxes{MessageAnswer::Cancel, MessageAnswer::Yes};
    bool stayedOpen = false;
    unsigned inMemory = 0;
    qint64 onDisk = 0;
    f.runModal(2200, {[&](platform::TemplateDialog &d) {
                 typeDraw(d, {1, 2, 3, 4, 5, 6});
                 press(d, drawdlg::Save);
                 stayedOpen = d.isVisible();
                 inMemory = f.game().drawCount();
                 onDisk = fileSize(path);
                 if (stayedOpen)
                   press(d, drawdlg::Save); // Yes: overwrite
               }});
    QVERIFY(stayedOpen);
    QCOMPARE(inMemory, 13u);
    QCOMPARE(onDisk, qint64(160 + 12 * 24));
    QCOMPARE(boxes.messages().size(), 2);
    QCOMPARE(fileSize(path), qint64(160 + 13 * 24));
    QCOMPARE(f.game().displayLines, buildDisplayLines(f.game().gameImage.view()));
  }

  // A save whose write fails at any step reports it and leaves the file as it was, with no
  // temporary file beside it.
  void failedSaveKeepsTheGameFile() {
    EditingFixture f;
    f.openGame(sixOf49(12));
    const QString path = f.path(QStringLiteral("GAME.ZEB"));
    const QByteArray before = [&] {
      QFile file(path);
      file.open(QIODevice::ReadOnly);
      return file.readAll();
    }();
    platform::MessageBoxScript boxes{MessageAnswer::Ok};
    {
      ScopedWriteFailure failing(FileStep::Sync, EIO);
      f.runModal(2400, {[&](platform::TemplateDialog &d) {
                   press(d, drawdlg::Action);
                   press(d, drawdlg::Save);
                 }});
    }
    QCOMPARE(boxes.messages(), QList<Message>{(Message{"Cannot write to file.", "BufferWrite"})});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"GAME.ZEB"});
  }

  // The month arrows have no number: in every mode of the draw dialog only the two arrows show,
  // beside the month name, with no empty field before them.
  void monthArrowsShowNoEmptyField() {
    EditingFixture f;
    f.openGame(sixOf49(12));
    for (int mode : {2200, 2300, 2400}) {
      QRect field;
      QRect month;
      QRect arrows;
      f.runModal(mode, {[&](platform::TemplateDialog &d) {
                   platform::SpinButton *spin = d.spin(drawdlg::MonthArrows);
                   field = spin->findChild<QLineEdit *>()->geometry().intersected(spin->rect());
                   arrows = spin->geometry();
                   month = d.control(drawdlg::Month)->geometry();
                   press(d, drawdlg::Cancel);
                 }});
      QVERIFY2(field.width() <= 2, qPrintable(QString::number(field.width())));
      QVERIFY(arrows.left() > month.right());
      QVERIFY(arrows.width() < month.width() / 2);
    }
  }

  void cancelledDefinitionLeavesNoGame() {
    EditingFixture f;
    platform::MessageBoxScript boxes{MessageAnswer::No};
    f.runModal(1100, {[&](platform::TemplateDialog &d) {
                 press(d, 181); // Sunday only: 1960/1/9 is a Saturday
                 press(d, gameinfo::Save);
                 QVERIFY(d.isVisible()); // No keeps the dialog open
                 press(d, gameinfo::Help);
                 press(d, gameinfo::Cancel);
               }});
    QCOMPARE(boxes.messages(), QList<Message>{startDateNotPlayedMessage()});
    QCOMPARE(f.shownHelpPanel(), 2220);
    QVERIFY(!f.game().loaded());
  }
};

QTEST_MAIN(TestEditingFlow)
#include "tst_editingflow.moc"
