/*
 * Follows a dialog template from its text to a working dialog. The parser is tested on good and
 * malformed records, then the parsed template is handed to a dialog whose controls are checked for
 * kind, id, pixel place and the notifications they send. RecordingDialog stands in for a program's
 * window and logs the calls it gets. The last tests take templates and images from the built
 * libzeblo.so through ResourceModule, and also walk the library's own resource list.
 */
#include "platform/Control.h"
#include "platform/EntryField.h"
#include "platform/FontDescription.h"
#include "platform/Notifications.h"
#include "platform/ResourceModule.h"
#include "platform/SpinButton.h"
#include "platform/TemplateDialog.h"

#include "resources/engine/ZebloResources.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <dlfcn.h>

using namespace zeblo::platform;

namespace {

// The numbers after a control's text are x, y, cx and cy in dialog units, then come the styles.
// Tests rely on the order of the records: the spin is controls[2] and the "," is controls[4].
const QByteArray kRangeSelector =
    "DIALOG \"Draw Range Selector\" 0 0 330 60 FONT \"10.Tms Rmn\" STYLE TITLEBAR|SYSMENU\n"
    "CONTROL GROUPBOX 924 \"Range Selection\" 3 17 322 40 0\n"
    "CONTROL STATIC 902 \"Total Draws to Use\" 6 37 80 8 0\n"
    "CONTROL SPIN 311 \"\" 88 35 36 12 NUMERIC|CENTER|MASTER\n"
    "CONTROL ENTRY 313 \"\" 152 37 23 8 READONLY|CENTER\n"
    "CONTROL STATIC 905 \",\" 280 37 6 9 0\n"
    "CONTROL PUSHBUTTON 319 \"Quit\" 57 0 40 14 0\n"
    "CONTROL PUSHBUTTON 322 \"Help\" 100 0 45 15 HELP\n";

// Keeps the calls of each handler in the order they came, so a test can compare the whole list and
// notice an extra or missing one.
class RecordingDialog : public TemplateDialog {
public:
  using TemplateDialog::TemplateDialog;
  QList<int> commands, helps;
  QList<QPair<int, int>> controls;
  int inits = 0;
  // Setting the limits already makes the spin report a change, so the controls list has an entry
  // before a test touches anything.
  void onInit() override {
    ++inits;
    spin(311)->setLimits(10, 200);
  }
  // Button 319 ends the dialog with 7, a value different from the 0 that closing gives.
  void onCommand(int id) override {
    commands << id;
    if (id == 319)
      dismiss(7);
  }
  void onHelp(int id) override { helps << id; }
  void onControl(int id, int code) override { controls << qMakePair(id, code); }
};

// The template has to parse: the optional is dereferenced without a check.
DialogTemplate rangeSelector() { return *parseDialogTemplate(kRangeSelector); }

} // namespace

class TestDialogTemplate : public QObject {
  Q_OBJECT
private slots:
  void parsesRecords() {
    QString error;
    std::optional<DialogTemplate> dialog = parseDialogTemplate(kRangeSelector, &error);
    QVERIFY2(dialog, qPrintable(error));
    QCOMPARE(dialog->title, QString("Draw Range Selector"));
    QCOMPARE(dialog->font, QString("10.Tms Rmn"));
    QCOMPARE(dialog->cx, 330);
    QCOMPARE(dialog->cy, 60);
    // Styles joined by '|' in the text are combined as bits of one number.
    QCOMPARE(dialog->style, style::TitleBar | style::SysMenu);
    QCOMPARE(dialog->controls.size(), size_t(7));
    const ControlTemplate &spin = dialog->controls[2];
    QCOMPARE(spin.controlClass, ControlClass::SpinButton);
    QCOMPARE(spin.id, 311);
    QCOMPARE(spin.style, style::Numeric | style::Center | style::Master);
    QCOMPARE((QList<int>{spin.x, spin.y, spin.cx, spin.cy}), (QList<int>{88, 35, 36, 12}));
    QCOMPARE(dialog->controls[4].text, QString(","));
  }

  void quotedTextsKeepBlanksEscapesAndLatin1() {
    // The C++ escapes resolve first, so the parser sees a backslash before each inner quote and
    // before the n. It makes a quote and a line end of them, and reads the byte E9 as Latin-1.
    std::optional<DialogTemplate> dialog =
        parseDialogTemplate("DIALOG \" General Statistics\" 0 0 10 10 FONT \"10.Tms Rmn\" STYLE 0\n"
                            "CONTROL STATIC 1 \"a \\\"b\\\"\\nc \xE9\" 0 0 1 1 0\n");
    QVERIFY(dialog);
    QCOMPARE(dialog->title, QString(" General Statistics"));
    QCOMPARE(dialog->controls[0].text, QString::fromUtf8("a \"b\"\nc é"));
  }

  void refusesMalformedTemplates_data() {
    QTest::addColumn<QByteArray>("text");
    // A valid first record, so that a row made by adding one line to it can fail through that line
    // alone.
    const QByteArray head = "DIALOG \"t\" 0 0 10 10 FONT \"10.Tms Rmn\" STYLE 0\n";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("control first") << QByteArray("CONTROL STATIC 1 \"x\" 0 0 1 1 0\n") + head;
    QTest::newRow("two dialogs") << head + head;
    QTest::newRow("unknown class") << head + "CONTROL KNOB 1 \"x\" 0 0 1 1 0\n";
    QTest::newRow("unknown style") << head + "CONTROL STATIC 1 \"x\" 0 0 1 1 SHINY\n";
    QTest::newRow("missing field") << head + "CONTROL STATIC 1 \"x\" 0 0 1 0\n";
    QTest::newRow("text not quoted") << head + "CONTROL STATIC 1 x 0 0 1 1 0\n";
    QTest::newRow("open quote") << head + "CONTROL STATIC 1 \"x 0 0 1 1 0\n";
    QTest::newRow("not a number") << head + "CONTROL STATIC 1 \"x\" 0 zero 1 1 0\n";
    QTest::newRow("negative size") << head + "CONTROL STATIC 1 \"x\" 0 0 -1 1 0\n";
    QTest::newRow("huge number") << head + "CONTROL STATIC 1 \"x\" 0 99999 1 1 0\n";
    QTest::newRow("unknown record") << head + "BUTTON 1\n";
  }
  void refusesMalformedTemplates() {
    QFETCH(QByteArray, text);
    QString error;
    QVERIFY(!parseDialogTemplate(text, &error));
    // A refusal has to come with a message as well.
    QVERIFY(!error.isEmpty());
  }

  // Dialog units come from "10.Tms Rmn": x unit = average width / 4, y unit = height / 8, with
  // the origin at the bottom left of the client area.
  void controlsLandAtTheirPixelGeometry() {
    RecordingDialog dialog(rangeSelector(), nullptr);
    QFontMetrics metrics(presentationFont("10.Tms Rmn"));
    // QFontInfo tells the font really in use, so this also fails where Liberation Serif is not
    // installed.
    QCOMPARE(QFontInfo(dialog.font()).family(), QString("Liberation Serif"));
    const int w = metrics.averageCharWidth(), h = metrics.height();
    QCOMPARE(dialog.units().charWidth, w);
    QCOMPARE(dialog.units().charHeight, h);
    QCOMPARE(dialog.size(), QSize(330 * w / 4, 60 * h / 8));
    // Both edges are converted and the size is their difference, because rounding the size on its
    // own can be a pixel off. With a character width of 5 the group box at x 3, cx 322 runs from
    // 15 / 4 = 3 to 1625 / 4 = 406 and is 403 wide, while 322 * 5 / 4 gives 402. The top is
    // counted back from the dialog's height since Qt measures y downwards.
    auto expected = [&](int x, int y, int cx, int cy) {
      int left = x * w / 4, bottom = y * h / 8;
      int width = (x + cx) * w / 4 - left, height = (y + cy) * h / 8 - bottom;
      return QRect(left, 60 * h / 8 - bottom - height, width, height);
    };
    QCOMPARE(dialog.control(924)->geometry(), expected(3, 17, 322, 40));
    QCOMPARE(dialog.control(311)->geometry(), expected(88, 35, 36, 12));
    QCOMPARE(dialog.control(319)->geometry(), expected(57, 0, 40, 14));
    // The Quit button sits on the bottom edge.
    QCOMPARE(dialog.control(319)->geometry().bottom(), dialog.height() - 1);
  }

  void controlsAreFoundByIdWithTheirKinds() {
    RecordingDialog dialog(rangeSelector(), nullptr);
    QVERIFY(qobject_cast<QGroupBox *>(dialog.control(924)));
    QVERIFY(dialog.spin(311));
    QVERIFY(dialog.entry(313));
    QVERIFY(dialog.entry(313)->isReadOnly());
    QCOMPARE(dialog.entry(313)->alignment(), Qt::AlignCenter);
    QCOMPARE(dialog.controlText(902), QString("Total Draws to Use"));
    // The id is kept in the widget's object name, as "id" and the number.
    QCOMPARE(findControl(&dialog, 311)->objectName(), QString("id311"));
    QCOMPARE(controlId(dialog.control(311)), 311);
    QVERIFY(!dialog.control(4711));
    QVERIFY(dialog.setControlText(313, "42"));
    QCOMPARE(dialog.entry(313)->text(), QString("42"));
  }

  void modalRunEndsWithTheDismissValue() {
    RecordingDialog dialog(rangeSelector(), nullptr);
    // runModal() does not return before the dialog ends, so the clicks are queued first and run
    // inside its event loop.
    QTimer::singleShot(0, &dialog, [&] {
      dialog.spin(311)->setCurrentValue(50);
      // Its HELP style sends this click to onHelp(), so 322 is missing from the commands.
      dialog.button(322)->click();
      dialog.button(319)->click();
    });
    QCOMPARE(dialog.runModal(), 7);
    QCOMPARE(dialog.inits, 1);
    QCOMPARE(dialog.commands, QList<int>{319});
    QCOMPARE(dialog.helps, QList<int>{322});
    // The limits set in onInit and the value set later both report a change.
    QCOMPARE(dialog.controls,
             (QList<QPair<int, int>>{{311, notify::ValueChanged}, {311, notify::ValueChanged}}));
  }

  void closingEndsAModalRunWithZero() {
    RecordingDialog dialog(rangeSelector(), nullptr);
    // Escape closes the dialog without a dismiss(), hence the 0.
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QCOMPARE(dialog.runModal(), 0);
  }

  void modelessDialogIsItsOwnHandle() {
    QWidget owner;
    auto *dialog = new RecordingDialog(rangeSelector(), &owner);
    dialog->showModeless();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    // onInit() has run by the time showModeless() returns, so the limits it sets can be read at
    // once.
    QCOMPARE(dialog->inits, 1);
    QCOMPARE(dialog->spin(311)->maximum(), 200);
    dialog->button(319)->click(); // dismiss hides it
    QVERIFY(!dialog->isVisible());
    // Showing a dismissed dialog again does not repeat onInit(); values set up there are not
    // reset.
    dialog->showModeless();
    QCOMPARE(dialog->inits, 1);
  }

  void radioButtonsExcludeEachOtherWithinTheirGroup() {
    // GROUP marks the first button of a group, which gives 1 and 2, then 3 and 4. Clicking 2 after
    // 1 and 3 switches 1 off and leaves 3 on.
    std::optional<DialogTemplate> t =
        parseDialogTemplate("DIALOG \"r\" 0 0 100 100 FONT \"10.Tms Rmn\" STYLE 0\n"
                            "CONTROL RADIO 1 \"Random\" 0 80 40 10 GROUP\n"
                            "CONTROL RADIO 2 \"Manual\" 0 70 40 10 0\n"
                            "CONTROL RADIO 3 \"Straight\" 0 50 40 10 GROUP\n"
                            "CONTROL RADIO 4 \"Any Order\" 0 40 40 10 0\n");
    RecordingDialog dialog(*t, nullptr);
    dialog.button(1)->click();
    dialog.button(3)->click();
    dialog.button(2)->click();
    QVERIFY(!dialog.button(1)->isChecked());
    QVERIFY(dialog.button(2)->isChecked());
    QVERIFY(dialog.button(3)->isChecked());
    // Button 1 going off sends nothing; the list holds just the three clicks.
    QCOMPARE(dialog.controls,
             (QList<QPair<int, int>>{{1, notify::Clicked}, {3, notify::Clicked}, {2, notify::Clicked}}));
  }

  void pointerOverAControlReachesTheWindow() {
    struct PointerDialog : RecordingDialog {
      using RecordingDialog::RecordingDialog;
      QList<int> pointers;
      void onPointer(int id) override { pointers << id; }
    } dialog(rangeSelector(), nullptr);
    // The event is made by hand, so the test does not depend on where the real pointer is.
    // sendEvent() delivers it before returning.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(dialog.control(319), &enter);
    QCOMPARE(dialog.pointers, QList<int>{319});
  }

  // The way through libzeblo.so: loaded by name, the template and the image of resource 1.
  void templatesAndImagesComeFromTheLibrary() {
    // Declared before the dialog that is given its address, so it is destroyed after it.
    ResourceModule module;
    QVERIFY2(module.load("ZEBLO"), qPrintable(module.errorString()));
    std::optional<DialogTemplate> t = module.dialog(1);
    QVERIFY(t);
    QCOMPARE(t->title, QString("Resource check"));
    RecordingDialog dialog(*t, nullptr, &module);
    auto *image = qobject_cast<QPushButton *>(dialog.control(1));
    QVERIFY(image);
    QCOMPARE(image->size(), QSize(42, 42));
    QCOMPARE(image->geometry().bottom(), dialog.height() - 1);
    QVERIFY(!image->icon().isNull());
    QImage pixels = module.image(ZEBLO_RT_POINTER, 1, QSize(42, 42)).toImage();
    // Two points of different colour show that the picture was really drawn and not merely created
    // at the right size.
    QCOMPARE(QColor(pixels.pixel(21, 21)), QColor("#ffffff"));
    QCOMPARE(QColor(pixels.pixel(4, 4)), QColor("#2060c0"));
    QVERIFY(!module.dialog(4711));
    // An unknown pointer id gives the ordinary arrow, while an unknown dialog id gives nothing.
    QVERIFY(module.pointer(4711).shape() == Qt::ArrowCursor);
    QVERIFY(module.pointer(1).shape() == Qt::BitmapCursor);
  }

  void everyTemplateInTheLibraryParsesAndIdsAreUnique() {
    ResourceModule module;
    QVERIFY(module.load("ZEBLO"));
    // Opened a second time by hand to reach the two functions that list the resources.
    void *handle = dlopen("libzeblo.so", RTLD_NOW);
    QVERIFY(handle);
    // dlsym() returns an untyped address, so these signatures must match the library's functions;
    // the compiler cannot check them.
    auto count = reinterpret_cast<uint32_t (*)()>(dlsym(handle, "ZebloResourceCount"));
    auto at = reinterpret_cast<int (*)(uint32_t, uint32_t *, uint32_t *)>(dlsym(handle, "ZebloResourceAt"));
    QVERIFY(count && at);
    // Type and id together form the key: a dialog 1 and a pointer 1 may both exist.
    QSet<QPair<uint32_t, uint32_t>> seen;
    for (uint32_t i = 0; i < count(); ++i) {
      uint32_t type = 0, id = 0;
      QVERIFY(at(i, &type, &id));
      QVERIFY2(!seen.contains({type, id}), qPrintable(QString("resource %1/%2 twice").arg(type).arg(id)));
      seen.insert({type, id});
      if (type == ZEBLO_RT_DIALOG) {
        QString error;
        QVERIFY2(parseDialogTemplate(*module.find(type, id), &error),
                 qPrintable(QString("template %1: %2").arg(id).arg(error)));
      }
    }
    // Keeps the test from passing on an empty list, where the loop would check nothing.
    QVERIFY(seen.contains({ZEBLO_RT_DIALOG, 1}));
    // Valid indexes end at count() - 1, so count() itself must be refused.
    QVERIFY(!at(count(), nullptr, nullptr));
    // The loader counts how often a library is opened, so this gives back just the handle taken
    // above.
    dlclose(handle);
  }

  void missingLibraryFailsToLoad() {
    ResourceModule module;
    QVERIFY(!module.load("NOSUCHLIBRARY"));
    QVERIFY(!module.errorString().isEmpty());
    QVERIFY(!module.find(ZEBLO_RT_DIALOG, 1));
    // The name is put in lower case between "lib" and ".so".
    QCOMPARE(libraryFileName("ZEBLO"), QString("libzeblo.so"));
  }
};

QTEST_MAIN(TestDialogTemplate)
#include "tst_dialogtemplate.moc"
