// zeblo-install as a user meets it: dialog 100 with its path rules and help, dialog 110 with the
// copy loop and its messages, the desktop objects in a home of its own, and Cancel's removal.
#include "install/ui/InstallTemplates.h"
#include "install/ui/Installer.h"
#include "platform/EntryField.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace zeblo;
using namespace zeblo::install;
using platform::MessageBoxScript;

namespace {

// The marker keeps a file that cannot be opened apart from an empty one and shows up in the
// failure text.
QString read(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

// QVERIFY returns from the function it stands in, so a failure here is recorded but does not stop
// the calling test. The file is closed when it goes out of scope, before anyone reads it.
void write(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

} // namespace

// Each test works in a freshly built home and distribution folder under one temporary root, and
// drives the dialogs by control number instead of by mouse: 105 and 107 are Install and Cancel in
// dialog 100, 119 and 121 are Start and Cancel in dialog 110.
class InstallerTest : public QObject {
  Q_OBJECT
  QTemporaryDir root_;
  QString home_, dist_;
  std::unique_ptr<Installer> installer_;

  // Starts the installer from the distribution folder and types path into dialog 100.
  InstallDialog *startWith(const QString &path) {
    // The source folder is taken from the program's path, so this argument decides where files are
    // copied from.
    installer_ = std::make_unique<Installer>(QFile::encodeName(dist_ + "/zeblo-install").toStdString(),
                                             QFile::encodeName(home_).toStdString());
    installer_->start();
    installer_->chooseDialog()->entry(101)->setText(path);
    return installer_->chooseDialog();
  }

private slots:
  // QtTest runs this before each test. Removing the root takes the folder itself along, and the
  // mkpath for home brings it back.
  void init() {
    QDir(root_.path()).removeRecursively();
    home_ = root_.filePath("home");
    dist_ = root_.filePath("dist");
    QDir().mkpath(home_);
    // All three variables are set, because an inherited XDG value would send menu entries and
    // settings outside the temporary home.
    qputenv("HOME", QFile::encodeName(home_));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_ + "/.local/share"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_ + "/.config"));
    // Every file holds its own name, so a test can tell from the content which source a copy came
    // from.
    for (const InstallEntry &entry : installList())
      if (!entry.isFolder())
        write(dist_ + '/' + QString::fromStdString(entry.name),
              "file " + QByteArray::fromStdString(entry.name));
    // The copy has to keep the execute permission, which the install test checks, so the source
    // needs it first.
    QFile::setPermissions(dist_ + "/pmzeblo", QFile::permissions(dist_ + "/pmzeblo") | QFile::ExeOwner);
  }
  // Runs after failed tests too, so no installer outlives the folders it was started with.
  void cleanup() { installer_.reset(); }

  void firstDialogProposesHomeAndExplainsItself() {
    InstallDialog *dialog = startWith("~/ZEBLO");
    QCOMPARE(installer_->frame()->windowTitle(), QString("ZEBLO Install"));
    QVERIFY(installer_->frame()->isHidden());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QString("ZEBLO Install"));
    QCOMPARE(dialog->controlText(1001), QString("ZEBLO will be installed into the directory"));
    QCOMPARE(dialog->controlText(1005), QString("Select install when ready."));

    // startWith has already overwritten the entry, so the proposed path can only be seen in an
    // installer of its own. Nothing is installed from it, so its two paths need not exist.
    Installer fresh("/media/zeblo/zeblo-install", "/home/ann");
    fresh.start();
    QCOMPARE(fresh.chooseDialog()->entry(101)->text(), QString("~/ZEBLO"));

    // The script has to exist before the command that opens a box: it supplies the answers in
    // order and records what was shown.
    MessageBoxScript boxes{MessageAnswer::Ok};
    dialog->onHelp(109);
    QCOMPARE(boxes.messages().size(), qsizetype(1));
    QCOMPARE(boxes.messages()[0].title, std::string("Help"));
    QVERIFY(boxes.messages()[0].text.find("desired FULL PATH.\nFor Example: /new/path\n\n") !=
            std::string::npos);
  }

  // A relative path and the bare root are both turned down with one message each, and dialog 100
  // stays open without a dialog 110 being made.
  void pathsThatCannotBeInstalledInto() {
    InstallDialog *dialog = startWith("games/LOTTO");
    MessageBoxScript boxes{MessageAnswer::Ok, MessageAnswer::Ok};
    dialog->onCommand(105);
    dialog->entry(101)->setText("/");
    dialog->onCommand(105);
    QCOMPARE(boxes.messages().size(), qsizetype(2));
    QCOMPARE(boxes.messages()[1].title, std::string("Path Error"));
    QVERIFY(dialog->isVisible());
    QVERIFY(!installer_->copyDialog());
  }

  void installCopiesAndMakesTheDesktopObjects() {
    // Covers three path rules at once: the tilde becomes the home folder, the missing parent
    // folder is created, and the slash at the end is not doubled.
    InstallDialog *dialog = startWith("~/games/LOTTO/");
    dialog->onCommand(105);
    InstallDialog *copy = installer_->copyDialog();
    QVERIFY(copy && copy->isVisible() && !dialog->isVisible());
    QCOMPARE(copy->windowTitle(), QString("Program Installation"));
    const QString target = home_ + "/games/LOTTO";
    QCOMPARE(copy->controlText(111), dist_ + '/');
    QCOMPARE(copy->controlText(113), target + '/');

    MessageBoxScript boxes{MessageAnswer::Ok};
    // The whole copy runs inside this call, so the results can be checked straight after it.
    copy->onCommand(119);
    // Comparing the full list also shows that no other message came up on the way.
    QCOMPARE(boxes.messages(),
             (QList<Message>{{"Completed Successfully.", "ZEBLO Install", MessageIcon::Information}}));
    QVERIFY(installer_->ended());

    QCOMPARE(read(target + "/#XNYLOT.ZEB"), QString("file #XNYLOT.ZEB"));
    QVERIFY(QFileInfo(target + "/pmzeblo").isExecutable());
    // The folder takes its displayed name from the last part of the path, here LOTTO.
    QString folder = read(target + "/.directory");
    QVERIFY2(folder.contains("Name=LOTTO\n") && folder.contains("Icon=" + target + "/zeblo-folder.svg\n"),
             qPrintable(folder));
    QVERIFY(read(target + "/PLAY/.directory").contains("Icon=" + target + "/zeblo-play-folder.svg\n"));
    // The menu entry is the package's with the copy's paths, and opens the game files.
    QString program = read(home_ + "/.local/share/applications/zeblo-pmzeblo.desktop");
    QFile model(QString(ZEBLO_SOURCE_DIR) + "/install/package/org.zeblo.Zeblo.desktop");
    QVERIFY(model.open(QIODevice::ReadOnly));
    // Lines are copied by value because Exec and Icon are rewritten before the comparison. Every
    // other line must turn up unchanged, so an edit to the packaged entry is followed here without
    // touching the test.
    for (QByteArray line : model.readAll().split('\n')) {
      if (line.startsWith("Exec="))
        line = "Exec=\"" + QFile::encodeName(target) + "/pmzeblo\" %f";
      else if (line.startsWith("Icon="))
        line = "Icon=" + QFile::encodeName(target) + "/pmzeblo.svg";
      // The added line break makes a line match up to its end; the order of lines is not checked.
      QVERIFY2(program.contains(QString::fromUtf8(line) + '\n'), line.constData());
    }
    QVERIFY2(program.contains("MimeType=application/x-zeblo-game;application/x-zeblo-tickets;\n"),
             qPrintable(program));
    // This home had no such file before, so its full content is known.
    QCOMPARE(read(home_ + "/.config/mimeapps.list"),
             QString("[Default Applications]\napplication/x-zeblo-game=zeblo-pmzeblo.desktop;\n"
                     "application/x-zeblo-tickets=zeblo-pmzeblo.desktop;\n"));
    QString link = read(home_ + "/Desktop/LOTTO.desktop");
    QVERIFY2(link.contains("Type=Link\n") && link.contains("URL=file://" + target + "\n"), qPrintable(link));
    QVERIFY(QFileInfo::exists(home_ + "/.local/share/mime/packages/zeblo.xml"));
    QCOMPARE(read(home_ + "/.local/share/icons/hicolor/scalable/mimetypes/application-x-zeblo-game.svg"),
             QString("file zeblo-game.svg"));
  }

  // A failed copy leaves the user in dialog 110 with Cancel; Cancel there and in dialog 100
  // removes everything this run created.
  void failedCopyThenCancelRemovesWhatTheRunCreated() {
    InstallDialog *dialog = startWith("~/ZEBLO");
    dialog->onCommand(105);
    // The path was accepted while the file still existed, so the failure appears in the copy loop
    // and not in dialog 100.
    QFile::remove(dist_ + "/pmzeblo"); // gone between Install and Start
    InstallDialog *copy = installer_->copyDialog();
    {
      // The braces end this script before the next one takes over the message boxes.
      MessageBoxScript boxes{MessageAnswer::Ok};
      copy->onCommand(119);
      QCOMPARE(boxes.messages()[0].title, std::string("Copy Failed During Install"));
      // 2 is ENOENT on Linux, and the message names the source file, not the target.
      QCOMPARE(boxes.messages()[0].text,
               platform::toLatin1(dist_) + "/pmzeblo\nReturn Code = 2 (No such file or directory)");
    }
    QVERIFY(!copy->button(119)->isEnabled());
    QVERIFY(copy->button(121)->isEnabled());
    QCOMPARE(copy->controlText(113), home_ + "/ZEBLO/");
    // Shows that the run had already created something, without which the removal checked below
    // would prove nothing.
    QVERIFY(QFileInfo::exists(home_ + "/ZEBLO/PLAY/.directory"));

    // Cancel here only leads back to dialog 100; removal waits for the confirmed Cancel there.
    copy->onCommand(121);
    QVERIFY(!installer_->copyDialog());
    QVERIFY(dialog->isVisible());
    {
      // With No the installer goes on and the files stay.
      MessageBoxScript boxes{MessageAnswer::No};
      dialog->onCommand(107);
      QCOMPARE(boxes.messages(),
               (QList<Message>{{"Do you really want to terminate Install?", "Cancel Selected",
                                MessageIcon::Information, MessageButtons::YesNo}}));
      QVERIFY(!installer_->ended());
      QVERIFY(QFileInfo::exists(home_ + "/ZEBLO"));
    }
    MessageBoxScript boxes{MessageAnswer::Yes};
    dialog->onCommand(107);
    QVERIFY(installer_->ended());
    QVERIFY(!QFileInfo::exists(home_ + "/ZEBLO"));
    QVERIFY(!QFileInfo::exists(home_ + "/Desktop/ZEBLO.desktop"));
  }

  // A copy that fails at its last file (a folder in the way of the program) and is cancelled
  // leaves the user's folder as it was and nothing under the data and settings folders.
  void cancelAfterALateFailureLeavesNothingBehind() {
    const QString target = home_ + "/Lotto";
    // A folder cannot be overwritten by a file of the same name, so copying the program is bound
    // to fail.
    QDir().mkpath(target + "/pmzeblo");
    write(target + "/notes.txt", "mine");
    // Settings that were there before the run must come back byte for byte, without the
    // associations the installer adds.
    write(home_ + "/.config/mimeapps.list", "[Added Associations]\ntext/plain=editor.desktop;\n");
    InstallDialog *dialog = startWith("~/Lotto");
    dialog->onCommand(105);
    {
      MessageBoxScript boxes{MessageAnswer::Ok};
      installer_->copyDialog()->onCommand(119);
      QCOMPARE(boxes.messages()[0].title, std::string("Copy Failed During Install"));
    }
    // Proves that the desktop files were already written at the time of failure, so Cancel has
    // them to undo.
    QVERIFY(QFileInfo::exists(home_ + "/.local/share/mime/packages/zeblo.xml"));
    installer_->copyDialog()->onCommand(121);
    MessageBoxScript boxes{MessageAnswer::Yes};
    dialog->onCommand(107);
    QVERIFY(installer_->ended());

    QDir home(home_);
    // Hidden entries are listed as well, otherwise a leftover .local would go unnoticed. .config
    // stays because the test created it before the run.
    QCOMPARE(home.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{".config", "Lotto"}));
    // The folder that blocked the copy belongs to the user and must survive along with the note.
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"notes.txt", "pmzeblo"}));
    QCOMPARE(read(home_ + "/.config/mimeapps.list"),
             QString("[Added Associations]\ntext/plain=editor.desktop;\n"));
  }

  // Checks only that both templates can be built and are not empty; the tests above look at single
  // controls.
  void templatesHoldEveryControl() {
    for (int id : {kChooseDialog, kCopyDialog}) {
      platform::DialogTemplate dialog = installDialogTemplate(id);
      QVERIFY(!dialog.controls.empty());
    }
    QCOMPARE(installDialogTemplate(kCopyDialog).title, QString("Program Installation"));
  }
};

// The test class is declared in a source file, so its moc output has to be included below. QtTest
// finds the private slots through it.
QTEST_MAIN(InstallerTest)
#include "tst_installer.moc"
