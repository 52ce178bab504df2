/*
 * Checks showMessage on both of its paths: answered by a MessageBoxScript on the stack, or by a
 * real QMessageBox that a zero-delay timer inspects and clicks. The scripted tests read back what
 * the script recorded. The real-box tests start the timer first, because showMessage returns only
 * once the box is closed; the lambda copies what it sees into locals that are compared after the
 * call. It goes through openBox(), and found must be checked before the copied values mean
 * anything.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace zeblo;
using namespace zeblo::platform;

// The message box open by now. Checks inside the timer could not end the test (the box would
// wait until the time limit), so a missing box is reported after the call returns and whatever
// else is modal is closed meanwhile.
QMessageBox *openBox() {
  // With nothing modal this is null, and qobject_cast passes null on, so the function returns null
  // and closes nothing.
  QWidget *modal = QApplication::activeModalWidget();
  auto *box = qobject_cast<QMessageBox *>(modal);
  if (!box)
    if (auto *dialog = qobject_cast<QDialog *>(modal))
      dialog->reject();
  return box;
}

class TestMessageBox : public QObject {
  Q_OBJECT
private slots:
  void scriptRecordsExactTextsAndAnswersInOrder() {
    QWidget owner;
    // Answers are used from the front: No goes to the first box, Yes to the second.
    MessageBoxScript script{MessageAnswer::No, MessageAnswer::Yes};
    // The leading blanks are part of the text; the comparison with script.messages() fails if they
    // get trimmed.
    const Message quit{"        Overwrite File?", "File Already Exists!", MessageIcon::Warning,
                       MessageButtons::YesNoCancel};
    const Message change{"Changing game parameters may cause wild results later.\n Continue with Change?",
                         "Warning!", MessageIcon::Warning, MessageButtons::YesNo};
    QCOMPARE(showMessage(&owner, quit), MessageAnswer::No);
    QCOMPARE(showMessage(&owner, change), MessageAnswer::Yes);
    QCOMPARE(script.messages(), (QList<Message>{quit, change}));
    QCOMPARE(script.shown().at(0).owner.data(), &owner);
    QCOMPARE(script.unanswered(), 0);
  }

  void unscriptedBoxFailsAndTakesTheSafeAnswer_data() {
    QTest::addColumn<int>("buttons");
    // The marker -1 works because the test body scripts an answer only for values from 0 up.
    QTest::addColumn<int>("scripted"); // -1: nothing scripted
    QTest::addColumn<int>("expected");
    QTest::newRow("nothing left, Yes/No/Cancel")
        << int(MessageButtons::YesNoCancel) << -1 << int(MessageAnswer::Cancel);
    QTest::newRow("nothing left, Yes/No") << int(MessageButtons::YesNo) << -1 << int(MessageAnswer::No);
    QTest::newRow("nothing left, OK") << int(MessageButtons::Ok) << -1 << int(MessageAnswer::Ok);
    // An answer the box has no button for counts as unscripted: Yes on an OK box calls the handler
    // and gives Ok.
    QTest::newRow("Yes scripted for an OK box")
        << int(MessageButtons::Ok) << int(MessageAnswer::Yes) << int(MessageAnswer::Ok);
  }
  void unscriptedBoxFailsAndTakesTheSafeAnswer() {
    QFETCH(int, buttons);
    QFETCH(int, scripted);
    QFETCH(int, expected);
    MessageBoxScript script;
    if (scripted >= 0)
      script.answer(MessageAnswer(scripted));
    QStringList failures;
    // Runs inside showMessage. The single title expected below shows that it was called once for
    // the one box.
    script.setUnscriptedHandler(
        [&](const ShownMessage &shown) { failures << QString::fromStdString(shown.message.title); });
    Message message{"text", "title", MessageIcon::Error, MessageButtons(buttons)};
    QCOMPARE(int(showMessage(nullptr, message)), expected);
    QCOMPARE(failures, QStringList{"title"});
  }

  void innerScriptWinsAndOuterComesBack() {
    MessageBoxScript outer{MessageAnswer::Ok};
    {
      // The inner script answers while it lives, so its Cancel is used and not the outer Ok. The
      // end of the block hands the boxes back to outer.
      MessageBoxScript inner{MessageAnswer::Cancel};
      QCOMPARE(showMessage(nullptr, "a", "b", MessageIcon::Information, MessageButtons::OkCancel),
               MessageAnswer::Cancel);
    }
    QCOMPARE(showMessage(nullptr, "a", "b", MessageIcon::Information, MessageButtons::OkCancel),
             MessageAnswer::Ok);
    // One, not two: the box that inner answered is not recorded by outer.
    QCOMPARE(outer.shown().size(), 1);
  }

  // Without a script the real box appears: application-modal, plain text with its leading
  // blanks, the requested icon and buttons; the button pressed is the answer.
  void realBoxShowsExactTextAndReturnsThePressedButton() {
    QWidget owner;
    QString seenText, seenTitle;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    Qt::WindowModality seenModality = Qt::NonModal;
    QList<QMessageBox::StandardButton> seenButtons;
    bool found = false;
    // Must be queued before showMessage, which blocks; the timer then fires in the box's own event
    // loop.
    QTimer::singleShot(0, this, [&] {
      auto *box = openBox();
      if (!(found = box != nullptr))
        return;
      seenText = box->text();
      seenTitle = box->windowTitle();
      seenIcon = box->icon();
      seenModality = box->windowModality();
      for (QAbstractButton *button : box->buttons())
        seenButtons << box->standardButton(button);
      // The click closes the box and lets showMessage return, so everything of interest is read
      // from the box before it.
      box->button(QMessageBox::No)->click();
    });
    MessageAnswer answer = showMessage(&owner, " Cannot Open Output File.", "Open Error!",
                                       MessageIcon::Warning, MessageButtons::YesNoCancel);
    QVERIFY(found);
    QCOMPARE(answer, MessageAnswer::No);
    QCOMPARE(seenText, QString(" Cannot Open Output File."));
    QCOMPARE(seenTitle, QString("Open Error!"));
    QCOMPARE(seenIcon, QMessageBox::Warning);
    QCOMPARE(seenModality, Qt::ApplicationModal);
    // buttons() follows the platform's button layout. Sorting by enum value gives Yes, No, Cancel
    // on every platform.
    std::sort(seenButtons.begin(), seenButtons.end());
    QCOMPARE(seenButtons,
             (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}));
  }

  // A short text under a long title: the box is wide enough for the whole title and the title
  // bar's buttons, so a window manager does not cut it.
  void boxIsAtLeastAsWideAsItsTitle() {
    // With a text as short as "Ok?", the width has to come from the title.
    const QString title = "Probable Finger Slip on the Draw Numbers";
    int width = 0;
    bool found = false;
    QTimer::singleShot(0, this, [&] {
      auto *box = openBox();
      if (!(found = box != nullptr))
        return;
      width = box->width();
      box->button(QMessageBox::Ok)->click();
    });
    showMessage(nullptr, "Ok?", title.toStdString(), MessageIcon::Warning, MessageButtons::Ok);
    QVERIFY(found);
    QVERIFY2(width >= QFontMetrics(QApplication::font()).horizontalAdvance(title),
             qPrintable(QString::number(width)));
  }

  void latin1TextsAreShownAsLatin1() {
    QString seen;
    bool found = false;
    QTimer::singleShot(0, this, [&] {
      auto *box = openBox();
      if (!(found = box != nullptr))
        return;
      seen = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    // The literal is split after \xDF because a hex escape swallows every hex digit that follows,
    // and "e" is one.
    showMessage(nullptr,
                "Gr\xFC\xDF"
                "e",
                "t", MessageIcon::Information, MessageButtons::Ok);
    QVERIFY(found);
    QCOMPARE(seen, QString::fromUtf8("Grüße"));
  }
};

// The boxes are widgets, so a QApplication is needed. The moc include has to follow because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
