// Open and Save As of game files through the GameBox, with the file dialogs and message boxes
// answered by the tests.
#include "support/GameBoxFixture.h"

#include "base/FileIo.h"
#include "gamefile/core/GameFileNames.h"
#include "platform/DesktopObjects.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QTest>
#include <cerrno>

// FileStep and Message are column types of the failed Save As rows, and QTest can only store them
// there as registered metatypes.
Q_DECLARE_METATYPE(zeblo::FileStep)
Q_DECLARE_METATYPE(zeblo::Message)

using namespace zeblo;
using platform::FileDialogScript;
using platform::MessageBoxScript;

namespace {

// What a bad game file looks like on disk.
QByteArray badFileBytes(const QString &kind) {
  if (kind == "empty")
    return QByteArray();
  // gameBytes(5) is 160 header bytes plus 5 * 24 for the draws, 280 in all. A cut at 150 ends
  // inside the header.
  if (kind == "truncated")
    return test::gameBytes(5).left(150);
  // 400 bytes is also the size of a game with ten draws (160 + 10 * 24), so the length alone does
  // not give this file away.
  if (kind == "other kind")
    return QByteArray(400, 'x');
  // 208 bytes remain of 280: a whole header and two whole draws, so the fault shows only when the
  // count is held against the size.
  if (kind == "draws missing") // the header counts five draws, the file holds two
    return test::gameBytes(5).left(160 + 2 * 24);
  // Only the sound start is made here; the calling test does the growing once the file is on disk.
  if (kind == "disk image") // a sound game at its start, grown to 3 GB
    return test::gameBytes(5);
  // Every kind not named above ends here, so a misspelled kind in a data row would quietly test
  // the bad month.
  return test::gameBytes(5, 13); // "bad month": a draw in month 13
}

} // namespace

// Each test builds its own ProgramFixture, so files and program state do not carry over. The
// dialog and message scripts must be alive before the command or start that opens the boxes, and
// they record the requests that are checked afterwards.
class GameFileCommandsTest : public QObject {
  Q_OBJECT
private slots:
  void badCommandLineFileLeavesNoGame_data();
  void badCommandLineFileLeavesNoGame();
  void openStartsInTheFolderOfTheLastGame();
  void cancelledOpenLeavesNoGame();
  void outOfRangeNumberIsAskedOnce();
  void saveAsNamesTheGameFile_data();
  void saveAsNamesTheGameFile();
  void overwriteQuestionIsAboutTheFinalPath();
  void savedFileWithoutTheIconIsReported();
  void cancelAtTheOverwriteQuestionWritesNothing();
  void failedSaveAsKeepsTheOldFile_data();
  void failedSaveAsKeepsTheOldFile();
};

void GameFileCommandsTest::badCommandLineFileLeavesNoGame_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("title"); // the message shown, empty for none
  QTest::newRow("missing") << "missing"
                           << "File Open";
  // An empty file is the one kind that is turned down without a message, yet it leaves no game
  // either.
  QTest::newRow("empty") << "empty" << QString();
  QTest::newRow("truncated") << "truncated"
                             << "Invalid ZEBLO File!";
  QTest::newRow("other kind") << "other kind"
                              << "Invalid ZEBLO File!";
  QTest::newRow("draws missing") << "draws missing"
                                 << "Invalid ZEBLO File!";
  QTest::newRow("bad month") << "bad month"
                             << "Invalid Game File";
  QTest::newRow("disk image") << "disk image" // refused by its size, never read
                              << "Invalid ZEBLO File!";
}

void GameFileCommandsTest::badCommandLineFileLeavesNoGame() {
  QFETCH(QString, kind);
  QFETCH(QString, title);
  test::ProgramFixture fixture;
  QString path = fixture.path("BAD.ZEB");
  // "missing" must not reach badFileBytes(), which would hand back the bad month bytes and create
  // the file.
  if (kind != "missing")
    test::writeFile(path, badFileBytes(kind));
  // The cast comes before the shift because 3 << 30 does not fit a 32-bit int. The result is
  // 3221225472 bytes, also beyond the unsigned 31-bit range of int sizes.
  if (kind == "disk image")
    QVERIFY(QFile::resize(path, qint64(3) << 30)); // sparse

  // The script stands before start() because the command line file is opened, and its message
  // shown, during the start.
  MessageBoxScript boxes;
  // An answer is queued only when a message is expected, so the script holds exactly as many
  // answers as the count checked below.
  if (!title.isEmpty())
    boxes.answer(MessageAnswer::Ok);
  // A bad file does not stop the start: the result is the same as with a good one, and the checks
  // below look at the state left behind.
  QVERIFY(!fixture.start({path.toStdString()}).has_value());
  QCOMPARE(boxes.messages().size(), title.isEmpty() ? 0 : 1);
  if (!title.isEmpty())
    QCOMPARE(QString::fromStdString(boxes.messages()[0].title), title);
  QVERIFY(!fixture.program->game.loaded());
  // Without a game the box is in background mode, with SaveAs disabled and Open still enabled, so
  // the user can go on from here.
  QVERIFY(fixture.box().backgroundMode());
  QVERIFY(!fixture.box().isMenuItemEnabled(command::SaveAs));
  QVERIFY(fixture.box().isMenuItemEnabled(command::Open));

  // The program goes on: a good file opens afterwards.
  test::writeFile(fixture.path("GOOD.ZEB"), test::gameBytes(4));
  // The message script above is still in force with no answer left, so this open is expected to
  // pass without a box.
  FileDialogScript dialogs{fixture.path("GOOD.ZEB")};
  test::pressCommand(fixture.box(), "open");
  QVERIFY(fixture.program->game.loaded());
  QCOMPARE(fixture.program->game.drawCount(), 4u);
}

void GameFileCommandsTest::openStartsInTheFolderOfTheLastGame() {
  test::ProgramFixture fixture;
  QDir(fixture.path(QString())).mkpath("games");
  QString game = test::writeFile(fixture.path("games/LOTTO.ZEB"), test::gameBytes(12));
  QVERIFY(!fixture.start().has_value());

  // One answer for each of the two Open commands. Both requests are kept in the same script, at
  // index 0 and 1.
  FileDialogScript dialogs{game, game};
  test::pressCommand(fixture.box(), "open");
  QCOMPARE(dialogs.requests()[0].initialPath, QString("*.ZEB")); // no file yet
  QCOMPARE(dialogs.requests()[0].title, QString("Open"));
  QCOMPARE(dialogs.requests()[0].okText, QString("~Open"));
  QVERIFY(fixture.program->game.loaded());
  QCOMPARE(fixture.box().windowTitle(), QString::fromStdString(titleText("The GameBox", game.toStdString())));
  QVERIFY(fixture.box().isMenuItemEnabled(command::SaveAs));

  test::pressCommand(fixture.box(), "open");
  QCOMPARE(dialogs.requests()[1].initialPath, fixture.path("games/*.ZEB"));
}

void GameFileCommandsTest::cancelledOpenLeavesNoGame() {
  test::ProgramFixture fixture;
  QString game = test::writeFile(fixture.path("G.ZEB"), test::gameBytes(12));
  QVERIFY(!fixture.start({game.toStdString()}).has_value());
  // nullopt is the cancelled dialog.
  FileDialogScript dialogs{std::nullopt};
  test::pressCommand(fixture.box(), "open");
  // The game loaded from the command line is gone although no other was chosen, so cancelling Open
  // does not bring the old game back.
  QVERIFY(!fixture.program->game.loaded());
  QCOMPARE(fixture.box().windowTitle(), QString("The GameBox - Untitled"));
}

void GameFileCommandsTest::outOfRangeNumberIsAskedOnce() {
  test::ProgramFixture fixture;
  QByteArray bytes = test::gameBytes(12);
  // Draw n starts at 160 + (n - 1) * 24 and its numbers begin 4 bytes further on. Draw 1 is
  // changed at 164, draw 4 at 236 and draw 6 at 284.
  bytes[160 + 4] = 0;            // draw 1: a number 0 in a set from 1 to 49
  bytes[160 + 3 * 24 + 4] = 60;  // draw 4: 60
  bytes[160 + 5 * 24 + 4] = 100; // draw 6: above 99 is always invalid
  QString path = test::writeFile(fixture.path("RANGE.ZEB"), bytes);
  // Yes accepts the out-of-range numbers, Ok closes the message that ends the open.
  MessageBoxScript boxes{MessageAnswer::Yes, MessageAnswer::Ok};
  QVERIFY(!fixture.start({path.toStdString()}).has_value());
  // Draws 1 and 4 are both out of range, but the Yes given once covers both. The second box is
  // already the one for draw 6.
  QCOMPARE(boxes.messages().size(), 2);
  QCOMPARE(boxes.messages()[0].title, std::string("Number Out of Range"));
  QCOMPARE(boxes.messages()[1].text,
           std::string("Draw 6 contains an invalid character.\n   Open Terminated."));
  QVERIFY(!fixture.program->game.loaded());
  // The Yes belonged to an open that failed, so it must not remain set for the next file.
  QVERIFY(!fixture.program->game.rangeErrorsAccepted);
}

void GameFileCommandsTest::saveAsNamesTheGameFile_data() {
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QString>("written");
  // The name expected inside the saved file, without its folder, as opposed to the name on disk in
  // "written".
  QTest::addColumn<QString>("recorded");
  // The part before the first dot becomes upper case, and a name without a dot gets one at its
  // end.
  QTest::newRow("no extension") << "lotto"
                                << "LOTTO."
                                << "LOTTO.";
  QTest::newRow("extension kept") << "lotto.zeb"
                                  << "LOTTO.zeb"
                                  << "LOTTO.zeb";
  // The first dot decides, not the last: only "my" is raised, and "lotto.zeb" keeps its case.
  QTest::newRow("second dot") << "my.lotto.zeb"
                              << "MY.lotto.zeb"
                              << "MY.lotto.zeb";
}

void GameFileCommandsTest::saveAsNamesTheGameFile() {
  QFETCH(QString, chosen);
  QFETCH(QString, written);
  QFETCH(QString, recorded);
  test::ProgramFixture fixture;
  // The folder has a dot of its own, so a rule applied to the whole path would change the folder
  // name instead of the file name.
  QDir(fixture.path(QString())).mkpath("dot.folder");
  QString game = test::writeFile(fixture.path("dot.folder/G.ZEB"), test::gameBytes(12));
  QVERIFY(!fixture.start({game.toStdString()}).has_value());

  FileDialogScript dialogs{fixture.path("dot.folder/" + chosen)};
  MessageBoxScript boxes; // the saved file gets its icon: no box
  test::pressCommand(fixture.box(), "saveAs");
  QCOMPARE(dialogs.requests()[0].initialPath, fixture.path("dot.folder/*.ZEB"));
  QCOMPARE(dialogs.requests()[0].title, QString("SaveAs"));
  QCOMPARE(dialogs.requests()[0].okText, QString("Save"));
  QCOMPARE(boxes.messages().size(), 0);
  // A registered type on the final name shows that the desktop object was set up for the file
  // actually written, not for the name typed in the dialog.
  QVERIFY(!platform::registeredTypeOf(fixture.path("dot.folder/" + written)).isEmpty());

  QString target = fixture.path("dot.folder/" + written);
  QByteArray bytes = test::readFile(target);
  // 448 bytes: the header and all twelve draws.
  QCOMPARE(bytes.size(), 160 + 12 * 24);
  // The name is stored at offset 72 of the header. fromLatin1 on a plain pointer reads up to the
  // first zero byte, so the stored name has to be zero-terminated.
  QCOMPARE(QString::fromLatin1(bytes.constData() + 72), recorded);
  // After the save the program works on the new file, so path and window title move over to it.
  QCOMPARE(QString::fromStdString(fixture.program->game.currentGamePath), target);
  QVERIFY(fixture.box().windowTitle().endsWith(written));
  QCOMPARE(fixture.box().statusText(), QString("Game File Saved"));
  // Two of the rows differ from the written name in case only, so this check needs a file system
  // that tells upper and lower case apart.
  if (written != chosen)
    QVERIFY(!QFile::exists(fixture.path("dot.folder/" + chosen))); // no stray file
}

void GameFileCommandsTest::overwriteQuestionIsAboutTheFinalPath() {
  test::ProgramFixture fixture;
  QString game = test::writeFile(fixture.path("G.ZEB"), test::gameBytes(12));
  test::writeFile(fixture.path("OLD."), "old");
  QVERIFY(!fixture.start({game.toStdString()}).has_value());

  // "old" becomes "OLD.", which exists: No returns to the dialog, then "new" is written.
  FileDialogScript dialogs{fixture.path("old"), fixture.path("new")};
  // A single answer is enough: "NEW." does not exist yet, so the second choice raises no question.
  MessageBoxScript boxes{MessageAnswer::No};
  test::pressCommand(fixture.box(), "saveAs");
  QCOMPARE(boxes.messages().size(), 1);
  QCOMPARE(boxes.messages()[0].text, std::string("        Overwrite File?"));
  QCOMPARE(boxes.messages()[0].title, std::string("File Already Exists!"));
  QCOMPARE(boxes.messages()[0].buttons, MessageButtons::YesNoCancel);
  QCOMPARE(dialogs.requests().size(), 2);
  // The dialog comes back with the name as the user typed it, not with the converted "OLD.".
  QCOMPARE(dialogs.requests()[1].initialPath, fixture.path("old"));
  // No leaves the three old bytes untouched.
  QCOMPARE(test::readFile(fixture.path("OLD.")), QByteArray("old"));
  QVERIFY(!QFile::exists(fixture.path("old")));
  QCOMPARE(test::readFile(fixture.path("NEW.")).size(), 160 + 12 * 24);

  // Yes replaces the file.
  FileDialogScript again{fixture.path("old")};
  // The first two scripts have used up their answers, so the second Save As gets a pair of its
  // own.
  MessageBoxScript yes{MessageAnswer::Yes};
  test::pressCommand(fixture.box(), "saveAs");
  QCOMPARE(test::readFile(fixture.path("OLD.")).size(), 160 + 12 * 24);
}

void GameFileCommandsTest::savedFileWithoutTheIconIsReported() {
  // A program folder without the game file icon cannot give the saved file its icon.
  test::ProgramFixture fixture;
  // Set before start(), so the program has this folder from the beginning of its run.
  fixture.programPath = fixture.path("pmzeblo").toStdString();
  QString game = test::writeFile(fixture.path("G.ZEB"), test::gameBytes(12));
  QVERIFY(!fixture.start({game.toStdString()}).has_value());

  FileDialogScript dialogs{fixture.path("saved.zeb")};
  MessageBoxScript boxes{MessageAnswer::Ok};
  test::pressCommand(fixture.box(), "saveAs");
  QCOMPARE(boxes.messages().size(), 1);
  // The message gives the full path under the final name, where "saved" has become "SAVED".
  QCOMPARE(boxes.messages()[0].text, "Object Name = " + fixture.path("SAVED.zeb").toStdString());
  QCOMPARE(boxes.messages()[0].title, std::string("Cannot Create Object"));
  QCOMPARE(boxes.messages()[0].icon, MessageIcon::Information);
  // The missing icon does not undo the save: all 448 bytes are on disk, and the box is only
  // information.
  QCOMPARE(test::readFile(fixture.path("SAVED.zeb")).size(), 160 + 12 * 24);
}

void GameFileCommandsTest::cancelAtTheOverwriteQuestionWritesNothing() {
  test::ProgramFixture fixture;
  QString game = test::writeFile(fixture.path("G.ZEB"), test::gameBytes(12));
  test::writeFile(fixture.path("KEEP.ZEB"), "keep");
  QVERIFY(!fixture.start({game.toStdString()}).has_value());
  std::string titleBefore = fixture.box().windowTitle().toStdString();

  // "keep.ZEB" does not exist as typed, but its final form "KEEP.ZEB" does, and that is what
  // raises the question.
  FileDialogScript dialogs{fixture.path("keep.ZEB")};
  MessageBoxScript boxes{MessageAnswer::Cancel};
  test::pressCommand(fixture.box(), "saveAs");
  // Unlike No, Cancel ends the whole command, so the dialog is not opened a second time.
  QCOMPARE(dialogs.requests().size(), 1);
  QCOMPARE(test::readFile(fixture.path("KEEP.ZEB")), QByteArray("keep"));
  QVERIFY(!QFile::exists(fixture.path("keep.ZEB")));
  QCOMPARE(QString::fromStdString(fixture.program->game.currentGamePath), game);
  QCOMPARE(fixture.box().windowTitle().toStdString(), titleBefore);
  // Only G.ZEB and KEEP.ZEB may be there. Hidden files are counted too, so a leftover temporary
  // file with a leading dot would show up.
  QCOMPARE(QDir(fixture.path(QString())).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void GameFileCommandsTest::failedSaveAsKeepsTheOldFile_data() {
  QTest::addColumn<FileStep>("step");
  QTest::addColumn<int>("error");
  QTest::addColumn<Message>("message");
  // Creating and renaming give the same message, and so does their error code; only the step tells
  // these two rows apart.
  QTest::newRow("creating") << FileStep::Create << EACCES << Message{"Cannot open output file", "DosOpen"};
  QTest::newRow("writing") << FileStep::Write << ENOSPC
                           << Message{"DosSetFileSize, Failed. Change file name and retry", "BufferWrite"};
  QTest::newRow("flushing") << FileStep::Flush << EIO << Message{"Cannot write to file.", "BufferWrite"};
  QTest::newRow("renaming") << FileStep::Rename << EACCES << Message{"Cannot open output file", "DosOpen"};
}

// Save As over an existing file whose write fails at a step: the message of that step, the old
// bytes kept, no temporary file left, and the game still saved under its old name.
void GameFileCommandsTest::failedSaveAsKeepsTheOldFile() {
  QFETCH(FileStep, step);
  QFETCH(int, error);
  QFETCH(Message, message);
  test::ProgramFixture fixture;
  QString game = test::writeFile(fixture.path("G.ZEB"), test::gameBytes(12));
  test::writeFile(fixture.path("OLD.ZEB"), "old");
  QVERIFY(!fixture.start({game.toStdString()}).has_value());
  // Taken after the start and before the save, so the later comparison shows just what the failed
  // save left behind.
  const QStringList files = QDir(fixture.path(QString())).entryList(QDir::Files | QDir::Hidden);

  // The name is already in its final form, so the existing file is the target itself.
  FileDialogScript dialogs{fixture.path("OLD.ZEB")};
  // Yes agrees to the overwrite and lets the write begin; Ok closes the message about the failed
  // step.
  MessageBoxScript boxes{MessageAnswer::Yes, MessageAnswer::Ok};
  {
    // The failure lasts only for this block, so it covers the save alone and has ended before the
    // checks read the files.
    ScopedWriteFailure failing(step, error);
    test::pressCommand(fixture.box(), "saveAs");
  }
  QCOMPARE(boxes.messages().size(), 2);
  QCOMPARE(boxes.messages()[1], message);
  // Even a failure at the rename, after the new data has been written, must leave the old content
  // in place.
  QCOMPARE(test::readFile(fixture.path("OLD.ZEB")), QByteArray("old"));
  QCOMPARE(QDir(fixture.path(QString())).entryList(QDir::Files | QDir::Hidden), files);
  QCOMPARE(QString::fromStdString(fixture.program->game.currentGamePath), game);
}

QTEST_MAIN(GameFileCommandsTest)
#include "tst_gamefilecommands.moc"
