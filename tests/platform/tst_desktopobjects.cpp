/*
 * Checks how folders, programs, shadows and data files are turned into the files a Linux desktop
 * reads: .directory and .desktop entries, the MIME package and mimeapps.list. The tests run on
 * real files below one temporary root, with HOME and the XDG variables pointing into it. Most of
 * them create or change an object and then read back the text that was written. For the Exec key
 * the file has its own small reader, so that quoting is judged by what a desktop would run and not
 * by its spelling.
 */
#include "platform/DesktopObjects.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace zeblo::platform;

namespace {
QString read(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("<missing>");
}
void touch(const QString &path, const QByteArray &bytes = "x") {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
}
// The arguments of an Exec value as a desktop reads them: the file's escapes first, then the
// quoting of the Exec key, "%%" standing for '%'.
QStringList execArguments(const QString &value) {
  // First pass, the escapes of the file: a backslash gives way to the character after it, and one
  // at the very end stays. A folder back\slash is written with four backslashes; this pass leaves
  // two and the next one leaves one.
  QString text;
  for (qsizetype at = 0; at < value.size(); ++at)
    text += value[at] == u'\\' && at + 1 < value.size() ? value[++at] : value[at];
  QStringList arguments;
  QString current;
  bool quoted = false, started = false;
  for (qsizetype at = 0; at < text.size(); ++at) {
    QChar c = text[at];
    // Within quotes a backslash takes the next character as it is, so an escaped quote does not
    // end the argument.
    if (quoted && c == u'\\' && at + 1 < text.size()) {
      current += text[++at];
    } else if (c == u'"') {
      quoted = !quoted;
      // Marks an argument even if nothing stands between the quotes, so "" counts as an empty one.
      started = true;
    } else if (c == u' ' && !quoted) {
      // Without a started argument a blank adds nothing, so several blanks in a row separate like
      // one.
      if (started)
        arguments << current.replace("%%", "%");
      current.clear();
      started = false;
    } else {
      current += c;
      started = true;
    }
  }
  // The last argument has no blank after it to close it. A single "%f" passes unchanged, while
  // "50%%" becomes "50%".
  if (started)
    arguments << current.replace("%%", "%");
  return arguments;
}

} // namespace

class TestDesktopObjects : public QObject {
  Q_OBJECT
  QTemporaryDir root_;
  // Set afresh by init() and matching HOME, XDG_DATA_HOME and XDG_CONFIG_HOME.
  QString home_, data_, config_;

private slots:
  // Qt Test calls this before each test function and each data row, so no test sees the files or
  // the variables another one left. Only the home folder is made; the data and config folders are
  // absent until something creates them.
  void init() {
    QDir(root_.path()).removeRecursively();
    QDir().mkpath(root_.path());
    home_ = root_.filePath("home");
    data_ = root_.filePath("data");
    config_ = root_.filePath("config");
    QDir().mkpath(home_);
    qputenv("HOME", QFile::encodeName(home_));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_));
  }

  void foldersFollowTheXdgVariables() {
    QCOMPARE(dataHome(), data_);
    QCOMPARE(applicationsFolder(), data_ + "/applications");
    QCOMPARE(desktopFolder(), home_ + "/Desktop");
    QDir().mkpath(config_);
    // The literal is split after \xA4 because the "c" of "che" is a hex digit and would be read as
    // part of the escape.
    touch(config_ + "/user-dirs.dirs", "# dirs\nXDG_DESKTOP_DIR=\"$HOME/Arbeitsfl\xC3\xA4"
                                       "che\"\n");
    QCOMPARE(desktopFolder(), home_ + QString::fromUtf8("/Arbeitsfläche"));
    // Without the variable the default below HOME applies. The next init() sets it again.
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(dataHome(), home_ + "/.local/share");
  }

  void setupTextsSplitIntoKeys() {
    // The empty part between the two semicolons makes no key, which leaves three.
    auto setup = parseSetup("TITLE=LOTTO.ZEB;ICONFILE=/opt/zeblo/game.svg;;SHADOWID=/opt/zeblo");
    QCOMPARE(setup.size(), size_t(3));
    QCOMPARE(setup["TITLE"], QString("LOTTO.ZEB"));
    QCOMPARE(setup["ICONFILE"], QString("/opt/zeblo/game.svg"));
  }

  void queryFindsExistingFilesAndFoldersOnly() {
    QVERIFY(!queryObject(root_.filePath("absent")));
    QVERIFY(!queryObject(""));
    QCOMPARE(queryObject(home_)->kind, ObjectKind::Folder);
    touch(home_ + "/GAME.ZEB");
    QCOMPARE(*queryObject(home_ + "/GAME.ZEB"), (DesktopObject{ObjectKind::DataFile, home_ + "/GAME.ZEB"}));
  }

  // The installer's steps: a folder with title and icon, a program, and a shadow on the desktop.
  void installerObjects() {
    // The parent "games" does not exist yet either; creating the object makes the whole path.
    const QString target = root_.filePath("games/LOTTO");
    auto folder = createObject("WPFolder", "LOTTO", "TITLE=LOTTO;ICONFILE=/src/gfolder.svg",
                               root_.filePath("games"), CreateMode::UpdateIfExists);
    QVERIFY(folder);
    QCOMPARE(folder->path, target);
    QVERIFY(QFileInfo(target).isDir());
    QString directory = read(target + "/.directory");
    QVERIFY(directory.contains("Type=Directory\n"));
    QVERIFY(directory.contains("Name=LOTTO\n"));
    QVERIFY(directory.contains("Icon=/src/gfolder.svg\n"));
    // Updating an existing folder keeps it and applies the new setup.
    QVERIFY(createObject("WPFolder", "LOTTO", "TITLE=Lotto games", root_.filePath("games"),
                         CreateMode::UpdateIfExists));
    // The new title replaces the old one, while the icon, which the second setup does not name,
    // stays.
    QVERIFY(read(target + "/.directory").contains("Name=Lotto games\n"));
    QVERIFY(read(target + "/.directory").contains("Icon=/src/gfolder.svg\n"));
    QVERIFY(!createObject("WPFolder", "LOTTO", "", root_.filePath("games"), CreateMode::FailIfExists));

    touch(target + "/pmzeblo");
    // The execute permission is what makes this a program: the same kind of file without it is a
    // data file in the other tests.
    QFile(target + "/pmzeblo").setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    auto program = queryObject(target + "/pmzeblo");
    QVERIFY(program && program->kind == ObjectKind::ProgramFile);
    // The setup has no TITLE, so the entry's Name falls back to the file name.
    QVERIFY(setObjectData(*program, "ICONFILE=/src/zeblo.svg"));
    QString entry = read(data_ + "/applications/zeblo-pmzeblo.desktop");
    QVERIFY(entry.contains("Type=Application\n"));
    QVERIFY(entry.contains("Exec=\"" + target + "/pmzeblo\" %f\n"));
    QVERIFY(entry.contains("Name=pmzeblo\n"));
    QVERIFY(entry.contains("Icon=/src/zeblo.svg\n"));

    // The place "<WP_DESKTOP>" stands for the desktop folder, here the default below HOME since no
    // user-dirs.dirs exists. SHADOWID names the target, which ends up in the link's URL.
    auto shadow =
        createObject("WPShadow", "LOTTO", "TITLE=LOTTO;ICONFILE=/src/gfolder.svg;SHADOWID=" + target,
                     "<WP_DESKTOP>", CreateMode::UpdateIfExists);
    QVERIFY(shadow);
    QCOMPARE(shadow->path, home_ + "/Desktop/LOTTO.desktop");
    QString link = read(shadow->path);
    QVERIFY(link.contains("Type=Link\n"));
    QVERIFY(link.contains("URL=file://" + target + "\n"));

    // The folder goes together with the program and the .directory file in it. A second call finds
    // nothing and reports failure.
    QVERIFY(destroyObject(*folder));
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!destroyObject(*folder));
  }

  // A saved game gets its icon when the game type is registered with one; otherwise the caller
  // reports "Cannot Create Object".
  void dataFileIconNeedsARegisteredType() {
    touch(home_ + "/LOTTO.ZEB");
    touch(home_ + "/TICKETS.PLA");
    auto game = queryObject(home_ + "/LOTTO.ZEB");
    // Refused as long as no type with an icon is registered; the same call succeeds below after
    // registration.
    QVERIFY(!setObjectData(*game, "TITLE=LOTTO.ZEB;ICONFILE=/opt/zeblo/game.svg"));
    touch(root_.filePath("game.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    touch(root_.filePath("play.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    QVERIFY(registerDataFileTypes(root_.filePath("game.svg"), root_.filePath("play.svg")));
    QVERIFY(setObjectData(*game, "TITLE=LOTTO.ZEB;ICONFILE=/opt/zeblo/game.svg"));
    QVERIFY(setObjectData(*queryObject(home_ + "/TICKETS.PLA"), "ICONFILE=/opt/zeblo/play.svg"));
    // No file of this name was created and its case differs from the registered pattern: the type
    // follows from the name alone, whatever its case. An unknown ending gives an empty string.
    QCOMPARE(registeredTypeOf(home_ + "/lotto.zeb"), QString("application/x-zeblo-game"));
    QCOMPARE(registeredTypeOf(home_ + "/notes.txt"), QString());
    QString xml = read(data_ + "/mime/packages/zeblo.xml");
    // Besides the name pattern, the type is described by bytes looked for at either of two
    // offsets.
    QVERIFY(xml.contains("offset=\"141\" value=\"qozvexruTNB\""));
    QVERIFY(xml.contains("offset=\"549\" value=\"qozvexruTNB\""));
    QVERIFY(xml.contains("<glob pattern=\"*.zeb\"/>"));
    QVERIFY(QFileInfo::exists(data_ + "/icons/hicolor/scalable/mimetypes/application-x-zeblo-game.svg"));
    QVERIFY(QFileInfo::exists(data_ + "/icons/hicolor/scalable/mimetypes/application-x-zeblo-tickets.svg"));
  }

  // The Exec line of a program in a folder with characters the Exec key reserves: the entry
  // passes desktop-file-validate and its one argument reads back as the program's path.
  void execLineQuotesAndEscapesThePath_data() {
    // Rows for the test of the same name without "_data"; it runs once for each folder name.
    QTest::addColumn<QString>("folder");
    QTest::newRow("percent") << "Lotto 50%";
    QTest::newRow("dollar") << "a$HOME";
    QTest::newRow("backquote") << "x`id`";
    QTest::newRow("double quote") << "say \"hi\"";
    QTest::newRow("backslash") << "back\\slash";
    QTest::newRow("all of them") << "%f $a `b` \"c\" \\d";
  }
  void execLineQuotesAndEscapesThePath() {
    QFETCH(QString, folder);
    const QString program = root_.filePath(folder + "/pmzeblo");
    QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
    touch(program);
    // Needed for queryObject() to see a program and so for setObjectData() to write an application
    // entry.
    QFile(program).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QVERIFY(setObjectData(*queryObject(program), "TITLE=ZEBLO"));
    const QString entry = applicationEntryPath(program);

    QProcess validate;
    // The tool has to be installed on the machine; otherwise waitForFinished() returns false and
    // the test fails.
    validate.start("desktop-file-validate", {entry});
    QVERIFY(validate.waitForFinished());
    QByteArray report = validate.readAllStandardOutput() + validate.readAllStandardError();
    // Any output counts as a failure, so warnings that leave the exit code at 0 are caught too.
    QVERIFY2(validate.exitCode() == 0 && report.isEmpty(), report.constData());

    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString exec;
    // Takes the text after the 5 characters of "Exec=".
    for (const QByteArray &line : file.readAll().split('\n'))
      if (line.startsWith("Exec="))
        exec = QString::fromUtf8(line.mid(5));
    // The path must come back as one argument, blanks included, with the field code still separate
    // behind it.
    QCOMPARE(execArguments(exec), (QStringList{program, "%f"}));
  }

  // Default applications go into mimeapps.list beside what is there.
  void defaultApplicationsKeepTheOtherLines() {
    QDir().mkpath(config_);
    touch(config_ + "/mimeapps.list", "[Added Associations]\ntext/plain=a.desktop;\n\n"
                                      "[Default Applications]\ntext/plain=a.desktop;\n"
                                      "application/x-zeblo-game=old.desktop;\n");
    // The game type has a default already and its line is replaced where it stands; the tickets
    // type has none and gets a new line at the end of the section.
    QVERIFY(setDefaultApplication("application/x-zeblo-game", "zeblo-pmzeblo.desktop"));
    QVERIFY(setDefaultApplication("application/x-zeblo-tickets", "zeblo-pmzeblo.desktop"));
    QCOMPARE(read(config_ + "/mimeapps.list"),
             QString("[Added Associations]\ntext/plain=a.desktop;\n\n"
                     "[Default Applications]\ntext/plain=a.desktop;\n"
                     "application/x-zeblo-game=zeblo-pmzeblo.desktop;\n"
                     "application/x-zeblo-tickets=zeblo-pmzeblo.desktop;\n"));
    // With no file to start from, the file is made with just the one section.
    QFile::remove(config_ + "/mimeapps.list");
    QVERIFY(setDefaultApplication("application/x-zeblo-game", "zeblo-pmzeblo.desktop"));
    QCOMPARE(read(config_ + "/mimeapps.list"),
             QString("[Default Applications]\napplication/x-zeblo-game=zeblo-pmzeblo.desktop;\n"));
  }

  void unknownClassOrBadTitleCreatesNothing() {
    // The place exists in all three calls, so it is the unknown class, the slash in the title and
    // the empty title that are refused.
    QVERIFY(!createObject("WPAbstract", "x", "", home_, CreateMode::UpdateIfExists));
    QVERIFY(!createObject("WPFolder", "a/b", "", home_, CreateMode::UpdateIfExists));
    QVERIFY(!createObject("WPFolder", "", "", home_, CreateMode::UpdateIfExists));
  }
};

QTEST_GUILESS_MAIN(TestDesktopObjects)
#include "tst_desktopobjects.moc"
