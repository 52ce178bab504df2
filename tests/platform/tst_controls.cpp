/*
 * Drives the entry field, the multi-line edit and the scroll bar without a dialog around them. The
 * two text controls are checked for their length limit, their changed flag and the bytes they take
 * in and give out. The scroll bar is checked as one half of an exchange: it signals what the user
 * asked for, and the receiver decides whether the position moves.
 */
#include "platform/EntryField.h"
#include "platform/Notifications.h"
#include "platform/ScrollBar.h"

#include <QClipboard>
#include <QtTest>

using namespace zeblo::platform;

class TestControls : public QObject {
  Q_OBJECT
private slots:
  void entryFieldLimitReadOnlyAndChangedFlag() {
    EntryField field;
    QList<int> codes;
    connect(&field, &EntryField::notification, [&](int code) { codes << code; });
    field.setTextLimit(80);
    // Text set by the program is cut to the limit like typed text, 100 to 80 here, and sets the
    // changed flag too.
    field.setText(QString(100, 'x'));
    QCOMPARE(field.text().size(), 80);
    QVERIFY(field.isChanged());
    field.resetChanged();
    QVERIFY(!field.isChanged());
    field.setReadOnly(true);
    field.show();
    QTest::keyClicks(&field, "abc");
    QCOMPARE(field.text().size(), 80);
    QVERIFY(!field.isChanged());
    field.setReadOnly(false);
    field.clear();
    QTest::keyClicks(&field, "ab");
    QCOMPARE(field.text(), QString("ab"));
    QVERIFY(field.isChanged());
    QVERIFY(codes.contains(notify::Changed));
  }

  void multiLineEditImportsAndExportsBytes() {
    MultiLineEdit edit;
    const char bytes[] = "Line \xE9t\xE9\r\nsecond\n";
    // The size leaves out the literal's closing zero byte. The bytes are Latin-1, and CR LF comes
    // in as a single line end.
    edit.importText(bytes, sizeof bytes - 1);
    QCOMPARE(edit.toPlainText(), QString::fromUtf8("Line été\nsecond\n"));
    QVERIFY(edit.isChanged());
    edit.resetChanged();
    char buffer[64];
    size_t n = edit.exportText(buffer, sizeof buffer);
    QCOMPARE(QByteArray(buffer, qsizetype(n)), QByteArray("Line \xE9t\xE9\nsecond\n"));
    // The caller's buffer is never overrun.
    char small[4] = {'.', '.', '.', '.'};
    // With room for 3 bytes the text is cut and no zero byte is added, so the fourth '.' survives.
    QCOMPARE(edit.exportText(small, 3), size_t(3));
    QCOMPARE(QByteArray(small, 4), QByteArray("Lin."));
    QVERIFY(!edit.isChanged());
  }

  void multiLineEditKeepsItsTextLimit() {
    MultiLineEdit edit;
    edit.setTextLimit(10);
    edit.importText("0123456789abc", 13);
    QCOMPARE(edit.toPlainText(), QString("0123456789"));
    edit.setPlainText("short");
    // A lower limit also cuts the text already there.
    edit.setTextLimit(3);
    QCOMPARE(edit.toPlainText(), QString("sho"));
  }

  void multiLineEditCopiesAndPastesThroughTheClipboard() {
    MultiLineEdit source;
    source.setPlainText("1994/3/12 1 2 3");
    source.selectAll();
    source.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("1994/3/12 1 2 3"));
    MultiLineEdit target;
    target.paste();
    QCOMPARE(target.toPlainText(), QString("1994/3/12 1 2 3"));
    QVERIFY(target.isChanged());
  }

  // The scroll bar reports what the user did and stays where it was until the window moves it.
  void scrollBarReportsAndWaitsForTheWindow() {
    ScrollBar bar(Qt::Vertical);
    bar.setThumb(10, 1, 91);
    bar.setPosition(5);
    QList<QPair<ScrollCode, int>> seen;
    connect(&bar, &ScrollBar::scrolled,
            [&](ScrollCode code, int position) { seen << qMakePair(code, position); });
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(bar.value(), 5);
    bar.triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(bar.value(), 5);
    // Connected after the recording slot and so called after it: the recorder still gets position
    // 5, then this slot moves the bar to 6.
    connect(&bar, &ScrollBar::scrolled, &bar, [&](ScrollCode code, int) {
      if (code == ScrollCode::LineDown)
        bar.setPosition(bar.value() + 1);
    });
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(bar.value(), 6);
    QCOMPARE(seen, (QList<QPair<ScrollCode, int>>{
                       {ScrollCode::LineDown, 5}, {ScrollCode::PageUp, 5}, {ScrollCode::LineDown, 5}}));
  }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
