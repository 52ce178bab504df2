/*
 * Checks how an initial path is split, how a FileDialogScript answers in place of a dialog, and
 * how the real Qt dialog behaves behind runFileDialog. A real dialog blocks its caller, so those
 * tests queue a zero-delay timer before the call. The timer fires in the dialog's own event loop,
 * drives the dialog and closes it. What it sees goes into locals of the test, which are compared
 * once the call has returned.
 */
#include "platform/FileDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace zeblo::platform;

// The file dialog open by now. Checks inside the timer could not end the test (the dialog would
// wait until the time limit), so a missing dialog is reported after the call returns and
// whatever else is modal is closed meanwhile.
QFileDialog *openDialog() {
  // With nothing modal open this is null; both casts pass the null on, so the caller gets null and
  // nothing is closed.
  QWidget *modal = QApplication::activeModalWidget();
  auto *dialog = qobject_cast<QFileDialog *>(modal);
  if (!dialog)
    if (auto *other = qobject_cast<QDialog *>(modal))
      other->reject();
  return dialog;
}

class TestFileDialog : public QObject {
  Q_OBJECT
private slots:
  void initialPathSplitsIntoFolderAndName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("pattern") << "/home/me/games/*.ZEB"
                             << "/home/me/games"
                             << "*.ZEB";
    // No slash means no folder: the result is empty, not "." or the current directory.
    QTest::newRow("bare pattern") << "*.ZEB"
                                  << ""
                                  << "*.ZEB";
    QTest::newRow("file name") << "/tmp/LOTTO.EXP"
                               << "/tmp"
                               << "LOTTO.EXP";
    // The root keeps its slash; cutting it off would leave an empty folder, the same result as for
    // a bare pattern.
    QTest::newRow("root") << "/*.PLA"
                          << "/"
                          << "*.PLA";
    // Nothing follows the last slash, so the name becomes "*" instead of staying empty.
    QTest::newRow("folder only") << "/tmp/"
                                 << "/tmp"
                                 << "*";
  }
  void initialPathSplitsIntoFolderAndName() {
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QCOMPARE(initialFolder(path), folder);
    QCOMPARE(initialName(path), name);
  }

  void scriptAnswersInOrderAndRecordsRequests() {
    // Answers are used up in list order: the first call gets the path, the second gets nullopt,
    // which is a cancel. The script is not passed to runFileDialog, so it has to exist before the
    // calls.
    FileDialogScript script{QString("/tmp/A.ZEB"), std::nullopt};
    FileDialogRequest open{FileDialogMode::Open, "Open", "~Open", "/tmp/*.ZEB", {}};
    FileDialogRequest save{FileDialogMode::SaveAs, "SaveAs", "Save", "/tmp/*.ZEB", {}};
    QCOMPARE(runFileDialog(nullptr, open), std::optional<QString>("/tmp/A.ZEB"));
    QCOMPARE(runFileDialog(nullptr, save), std::optional<QString>());
    QCOMPARE(script.requests().size(), 2);
    QCOMPARE(script.requests()[1].title, QString("SaveAs"));
    QCOMPARE(script.requests()[1].mode, FileDialogMode::SaveAs);
  }

  void unscriptedDialogFailsAndCancels() {
    FileDialogScript script;
    int failures = 0;
    // The list of answers is empty, so the first call already lands here. The handler only counts;
    // the caller still gets nullopt, as after a cancel.
    script.setUnscriptedHandler([&](const FileDialogRequest &) { ++failures; });
    QCOMPARE(runFileDialog(nullptr, {FileDialogMode::Open, "Open", "~Open", "*.ZEB", {}}), std::nullopt);
    QCOMPARE(failures, 1);
  }

  // The real dialog: title, OK text, starting folder and pattern, Help, and the chosen path.
  void realDialogShowsTheRequestAndReturnsTheChosenPath() {
    QTemporaryDir dir;
    // The temporary QFile closes at the end of the statement and leaves an empty GAME.ZEB in the
    // folder for the dialog to select.
    QFile(dir.filePath("GAME.ZEB")).open(QIODevice::WriteOnly);
    int helpCalls = 0;
    FileDialogRequest request{FileDialogMode::Open, "Open", "~Open", dir.filePath("*.ZEB"),
                              [&] { ++helpCalls; }};
    QString title, okText, folder, filter;
    bool found = false, hasHelp = false;
    QTimer::singleShot(0, this, [&] {
      auto *dialog = openDialog();
      if (!(found = dialog != nullptr))
        return;
      title = dialog->windowTitle();
      okText = dialog->labelText(QFileDialog::Accept);
      folder = dialog->directory().absolutePath();
      filter = dialog->selectedNameFilter();
      auto *buttons = dialog->findChild<QDialogButtonBox *>();
      // hasHelp stays false when either the button box or its Help button is missing, so the click
      // never goes through a null pointer.
      if ((hasHelp = buttons && buttons->button(QDialogButtonBox::Help)))
        buttons->button(QDialogButtonBox::Help)->click();
      dialog->selectFile(dir.filePath("GAME.ZEB"));
      // accept() is protected in QFileDialog, so it is invoked by name through the meta-object.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    std::optional<QString> chosen = runFileDialog(nullptr, request);
    QVERIFY(found);
    QVERIFY(hasHelp);
    QCOMPARE(chosen, std::optional<QString>(dir.filePath("GAME.ZEB")));
    QCOMPARE(title, QString("Open"));
    // The request marks the mnemonic with "~", Qt with "&": "~Open" has to arrive as "&Open".
    QCOMPARE(okText, QString("&Open"));
    QCOMPARE(folder, QDir(dir.path()).absolutePath());
    QCOMPARE(filter, QString("*.ZEB"));
    QCOMPARE(helpCalls, 1);
  }

  // F1 asks for the same help as the Help button, wherever the focus is.
  void f1InTheRealDialogAsksForHelp() {
    int helpCalls = 0;
    bool found = false;
    QTimer::singleShot(0, this, [&] {
      auto *dialog = openDialog();
      if (!(found = dialog != nullptr))
        return;
      QApplication::setActiveWindow(dialog);
      // keyClick needs a widget, so the dialog itself takes the key when nothing in it has the
      // focus.
      QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
      QMetaObject::invokeMethod(dialog, "reject");
    });
    QCOMPARE(
        runFileDialog(nullptr, {FileDialogMode::Open, "Open", "~Open", "/tmp/*.ZEB", [&] { ++helpCalls; }}),
        std::nullopt);
    QVERIFY(found);
    QCOMPARE(helpCalls, 1);
  }

  void realDialogCancelReturnsNothing() {
    bool found = false;
    QTimer::singleShot(0, this, [&] {
      auto *dialog = openDialog();
      if ((found = dialog != nullptr))
        QMetaObject::invokeMethod(dialog, "reject");
    });
    QCOMPARE(runFileDialog(nullptr, {FileDialogMode::SaveAs, "SaveAs", "Save", "/tmp/*.ZEB", {}}),
             std::nullopt);
    QVERIFY(found);
  }
};

QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
