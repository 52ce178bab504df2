// What assistive technology reads of the layer's controls: menu texts as spoken, the labels a
// template gives its controls, and a control put at a placeholder keeping the template's order.
#include "platform/Accessibility.h"
#include "platform/Control.h"
#include "platform/TemplateDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace zeblo::platform;

namespace {

// A group with a labelled spin, a digit label, a label written twice, a field with no label of
// its own and one whose only text before it is punctuation, and a push button.
const QByteArray kTemplate = "DIALOG \"Labels\" 0 0 200 80 FONT \"10.Tms Rmn\" STYLE TITLEBAR\n"
                             "CONTROL GROUPBOX 1 \"Draw Box\" 2 20 96 58 0\n"
                             "CONTROL STATIC 2 \"Number\" 4 60 40 8 0\n"
                             "CONTROL SPIN 3 \"\" 46 58 30 12 NUMERIC\n"
                             "CONTROL STATIC 4 \"Total\" 4 46 40 8 0\n"
                             "CONTROL ENTRY 5 \"\" 46 46 30 8 READONLY\n"
                             "CONTROL ENTRY 6 \"\" 78 46 16 8 READONLY\n"
                             "CONTROL STATIC 7 \"7\" 4 34 40 8 0\n"
                             "CONTROL SPIN 8 \"\" 46 32 30 12 NUMERIC\n"
                             "CONTROL GROUPBOX 9 \"Hot Box\" 100 20 96 58 0\n"
                             "CONTROL STATIC 10 \"Total\" 104 46 40 8 0\n"
                             "CONTROL ENTRY 11 \"\" 146 46 30 8 READONLY\n"
                             "CONTROL STATIC 12 \",\" 178 46 4 8 0\n"
                             "CONTROL ENTRY 13 \"\" 182 46 12 8 READONLY\n"
                             "CONTROL STATIC 14 \"\" 100 2 8 8 INVISIBLE\n"
                             "CONTROL PUSHBUTTON 15 \"Quit\" 4 2 40 14 0\n";

DialogTemplate parsed() { return *parseDialogTemplate(kTemplate); }

QString nameOf(QWidget *control) {
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

} // namespace

class TestAccessibility : public QObject {
  Q_OBJECT
private slots:
  void menuTextsAreReadWithoutMarksAndShortcuts() {
    QCOMPARE(spokenMenuText("~Open\tAlt+O"), QString("Open"));
    QCOMPARE(spokenMenuText("Save~As\tAlt+A"), QString("SaveAs"));
    QCOMPARE(spokenMenuText("&Paste to Comment\tAlt+P"), QString("Paste to Comment"));
    QCOMPARE(spokenMenuText("Draw Number -> ~Bucket"), QString("Draw Number -> Bucket"));
    QCOMPARE(spokenMenuText("Fish && &Chips"), QString("Fish & Chips"));
    QCOMPARE(spokenMenuText("~Winners_Circle\tAlt+W"), QString("Winners Circle"));
  }

  void templateControlsAreLabelledByTheTextBeforeThemOrTheirGroup() {
    const DialogTemplate t = parsed();
    struct Case {
      size_t index;
      int labelIndex;
      QString name;
    };
    const Case cases[] = {
        {2, 1, {}},               // the label says it
        {4, 3, "Draw Box Total"}, // "Total" labels two controls: the group tells them apart
        {5, -1, "Draw Box"},      // no label before it: the group's title
        {7, 6, "Draw Box 7"},     // a label of digits only
        {10, 9, "Hot Box Total"},
        {12, -1, "Hot Box"}, // "," says nothing
        {1, -1, {}},         // statics, group boxes and buttons take no label
        {15, -1, {}},
    };
    for (const Case &c : cases) {
      const TemplateLabel label = templateLabel(t, c.index);
      QCOMPARE(label.labelIndex, c.labelIndex);
      QCOMPARE(label.name, c.name);
    }
  }

  void dialogControlsReadWithTheirLabels() {
    TemplateDialog dialog(parsed(), nullptr);
    QCOMPARE(qobject_cast<QLabel *>(dialog.control(2))->buddy(), dialog.control(3));
    QCOMPARE(nameOf(dialog.control(3)), QString("Number"));
    QCOMPARE(nameOf(dialog.control(5)), QString("Draw Box Total"));
    QCOMPARE(nameOf(dialog.control(13)), QString("Hot Box"));
    QVERIFY(dialog.nameControl(13, "Year"));
    QCOMPARE(nameOf(dialog.control(13)), QString("Year"));
  }

  void aControlAtAPlaceholderIsReachedWhereThePlaceholderStands() {
    TemplateDialog dialog(parsed(), nullptr);
    auto *made = new QPushButton(&dialog);
    made->resize(42, 42);
    QVERIFY(dialog.placeAt(made, 14));
    QVERIFY(!dialog.placeAt(made, 99));
    QCOMPARE(made->geometry().bottomLeft(), dialog.control(14)->geometry().bottomLeft());
    QCOMPARE(dialog.control(13)->nextInFocusChain(), static_cast<QWidget *>(made));
  }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
