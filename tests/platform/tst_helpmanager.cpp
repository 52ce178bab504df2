/*
 * Tests help from its source text to the window that shows it. Sources are checked and joined by
 * the build, read back by parse() or load(), and turned into HTML panel by panel. On the window
 * side a HelpInstance is created from a library and a help table, tied to a frame, and then asked
 * for a panel by number, by control or menu id, or through F1; shownPanel() tells what came up.
 * The window tests load the small library that initTestCase() writes, while two other tests read
 * the one in ZEBLO_BIN_DIR.
 */
#include "platform/Control.h"
#include "platform/FrameWindow.h"
#include "platform/HelpBuild.h"
#include "platform/HelpManager.h"
#include "platform/TemplateDialog.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <sstream>

using namespace zeblo::platform;

namespace {

// The header line has to come first. "= number title" opens a panel and the lines up to the next
// "=" are its text. Panels 2210 and 10100, which gameTable() names, are absent here, and the tests
// for missing panels depend on that.
const QByteArray kLibrary = "ZEBLO help library 1\n"
                            "# comment\n"
                            "= 2100 The GameBox\n"
                            "The main window.\n\nSecond paragraph with a {2940 link}.\n"
                            "- one\n- two\n"
                            "= 2230 Open\nOpens a game.\n"
                            "= 2920 Using Help\nHow to use help.\n"
                            "= 2930 General Help\nAbout ZEBLO.\n"
                            "= 2940 Keys Help\nF3 ends.\n"
                            "= 3098 Open dialog\nChoose a file.\n";

HelpTable gameTable() {
  HelpTable table;
  // A frame id leads to a pair: the key of its subtable, then its extended-help panel. Frame 1
  // thus uses subtable 2000 and panel 2100.
  table.frames[1] = {2000, 2100};
  table.frames[8] = {10000, 10100};
  // Each pair leads from a control or menu id to a panel, so 1200 gives 2230.
  table.subtables[2000] = {{1200, 2230}, {1000, 2210}, {388, 2930}};
  return table;
}

class Frame : public FrameWindow {
public:
  explicit Frame(int id) : FrameWindow(id) {}
  // The panel for keys help; a test sets it to 0 to say that the frame has none.
  int keysPanel = 2940;
  int undefined = 0;
  QList<int> notFound;
  bool handleNotFound = true;
  int keysHelpPanel() override { return keysPanel; }
  void onExtendedHelpUndefined() override { ++undefined; }
  // The result steers what follows: true means the frame has dealt with the missing entry, false
  // makes extended help appear instead.
  bool onHelpSubitemNotFound(int id) override {
    notFound << id;
    return handleNotFound;
  }
};

// A click that comes through the window system, as a user's does: Qt holds it back from a
// window that a modal dialog blocks.
void clickAsAUser(QWidget *widget, QPoint at = {}) {
  // A point of (0, 0) counts as null, so the default means the centre, and passing (0, 0)
  // explicitly clicks the centre as well.
  if (at.isNull())
    at = widget->rect().center();
  // The event goes to the native window, so the point is mapped to window coordinates.
  // windowHandle() is null until that window has been created, hence the widget's window must have
  // been shown before.
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                    widget->mapTo(widget->window(), at));
}

// The text is compared with its "&" included, as in "&Index". The result is null when no button
// matches.
QPushButton *helpButton(HelpWindow *window, const QString &text) {
  for (QPushButton *button : window->findChildren<QPushButton *>())
    if (button->text() == text)
      return button;
  return nullptr;
}

} // namespace

class TestHelpManager : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString libraryPath_;

private slots:
  // Qt Test calls this slot once, before the first test. The file is closed when the local QFile
  // goes out of scope, so the text is on disk before a test loads it.
  void initTestCase() {
    libraryPath_ = dir_.filePath("PMZEBLO.HLP");
    QFile file(libraryPath_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kLibrary);
  }

  void libraryParsesPanels() {
    HelpLibrary library;
    QVERIFY(library.load(libraryPath_));
    QCOMPARE(library.panels().size(), size_t(6));
    QCOMPARE(library.panel(2100)->title, QString("The GameBox"));
    // The blank line survives in the stored text, where it separates paragraphs.
    QVERIFY(library.panel(2100)->text.startsWith("The main window.\n\nSecond"));
    QVERIFY(!library.panel(1));
    QString html = HelpLibrary::toHtml(*library.panel(2100));
    QVERIFY(html.contains("<a href=\"panel:2940\">link</a>"));
    QVERIFY(html.contains("<li>one</li><li>two</li>"));
  }

  void libraryRefusesDamagedFiles_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("no header") << QByteArray("= 1 x\n");
    QTest::newRow("panel twice") << QByteArray("ZEBLO help library 1\n= 5 a\n= 5 b\n");
    QTest::newRow("bad number") << QByteArray("ZEBLO help library 1\n= x a\n");
    QTest::newRow("text before panels") << QByteArray("ZEBLO help library 1\nstray\n");
  }
  void libraryRefusesDamagedFiles() {
    QFETCH(QByteArray, text);
    HelpLibrary library;
    QVERIFY(!library.parse(text));
    // A failed parse leaves nothing behind, even in the "panel twice" case, where the first panel
    // 5 was well formed.
    QVERIFY(library.panels().empty());
  }

  // The help reader reads the sources as written, not line by line: one small source per case
  // and the HTML the help window shows for it.
  void readerReadsMarkupWhole_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("html");
    QTest::newRow("comment after the last panel of a file")
        << QByteArray("= 1 A\nText.\n# the next file's heading comment\n") << "<h2>A</h2><p>Text.</p>";
    QTest::newRow("comment inside a list")
        << QByteArray("= 1 A\n- one\n# note\n- two\n") << "<h2>A</h2><ul><li>one</li><li>two</li></ul>";
    // The line break inside the link turns into a space, and the round brackets around it stay
    // outside the anchor.
    QTest::newRow("link written across lines")
        << QByteArray("= 1 A\nSee the ({2 Quick push\nbuttons}) here.\n= 2 B\nB.\n")
        << "<h2>A</h2><p>See the (<a href=\"panel:2\">Quick push buttons</a>) here.</p>";
    // An indented line continues the item above it. "After." is not indented, so it ends the list
    // and opens a new paragraph.
    QTest::newRow("list item wrapped over two lines")
        << QByteArray("= 1 A\nIntro:\n- first item that\n  goes on\n- second\nAfter.\n")
        << "<h2>A</h2><p>Intro:</p><ul><li>first item that goes on</li><li>second</li></ul><p>After.</p>";
    // "~" underlines the letter after it and disappears; quotes and "&" are escaped for HTML.
    QTest::newRow("menu text with its mnemonic")
        << QByteArray("= 1 A\n\"~Open\" (Alt+O) & \"E~xit\".\n")
        << "<h2>A</h2><p>&quot;<u>O</u>pen&quot; (Alt+O) &amp; &quot;E<u>x</u>it&quot;.</p>";
  }
  void readerReadsMarkupWhole() {
    QFETCH(QByteArray, source);
    QFETCH(QString, html);
    HelpLibrary library;
    QString error;
    // The sources carry no header, so it is put in front here. A source may hold more panels, but
    // only panel 1 is compared.
    QVERIFY2(library.parse("ZEBLO help library 1\n" + source, &error), qPrintable(error));
    QCOMPARE(HelpLibrary::toHtml(*library.panel(1)), html);
  }

  // The build refuses what the reader cannot show, naming the source file and line.
  void buildRefusesUnreadableMarkup_data() {
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("readable") << QByteArray("= 2 B\nSee {1 A}.\n") << QStringList{};
    QTest::newRow("brace left in the text")
        << QByteArray("= 2 B\nSee {1 A.\n\nMore}\n")
        << QStringList{"b.panels:2: \"{\" that is not part of a link {<panel> <text>}",
                       "b.panels:4: \"}\" that is not part of a link {<panel> <text>}"};
    QTest::newRow("link to a missing panel")
        << QByteArray("# B\n= 2 B\n- one,\n  see {3\n  C}.\n")
        << QStringList{"b.panels:4: a link to panel 3, which does not exist"};
    // The second source repeats panel 1 and so never supplies panel 2. Its own error comes first
    // although a.panels is read first: links are checked once the panels of all sources are known.
    QTest::newRow("panel twice") << QByteArray("= 1 again\n")
                                 << QStringList{"b.panels:1: panel 1 twice",
                                                "a.panels:2: a link to panel 2, which does not exist"};
  }
  void buildRefusesUnreadableMarkup() {
    QFETCH(QByteArray, second);
    QFETCH(QStringList, errors);
    QStringList found;
    // The first source is the same in each case and links to panel 2, so the second has to define
    // that panel for the build to succeed.
    std::optional<QByteArray> built =
        HelpLibrary::build({{"a.panels", "= 1 A\nSee {2 B}.\n"}, {"b.panels", second}}, found);
    QCOMPARE(found, errors);
    // Either there are errors or there is a library, never both.
    QCOMPARE(built.has_value(), errors.isEmpty());
    if (built) {
      HelpLibrary library;
      QVERIFY(library.parse(*built));
      QCOMPARE(library.panels().size(), size_t(2));
    }
  }

  // The library built from the project's help sources holds the general pages.
  void builtLibraryHoldsTheGeneralPages() {
    HelpLibrary library;
    QString error;
    QFile file(QStringLiteral(ZEBLO_BIN_DIR) + "/PMZEBLO.HLP");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(library.parse(file.readAll(), &error), qPrintable(error));
    QCOMPARE(library.problems(), QStringList{});
    for (int panel : {2920, 2930, 2940}) {
      QVERIFY2(library.panel(panel), qPrintable(QString::number(panel)));
      // The bound does not pin the wording of a page; it only catches one that is empty or nearly
      // so.
      QVERIFY(library.panel(panel)->text.size() > 200);
    }
  }

  // The build step on source files: a broken link is refused with the source's path and line,
  // and the library that was there stays as it was.
  void buildStepRefusesBrokenSourcesAndWritesNothing() {
    const QString folder = dir_.filePath("build-step");
    QVERIFY(QDir().mkpath(folder));
    // Writes a source into the folder and returns its full path, the form in which
    // buildHelpLibrary() takes it. Writing the same name again replaces the old text, which the
    // second half of the test uses.
    auto put = [&](const QString &name, const QByteArray &text) {
      QFile file(folder + u'/' + name);
      file.open(QIODevice::WriteOnly);
      file.write(text);
      return (folder + u'/' + name).toStdString();
    };
    const std::string a = put("1-a.panels", "= 1 A\nSee the ({2 Quick push\nbuttons}) here.\n");
    const std::string b = put("2-b.panels", "= 2 B\n- an item with {3 a link\nleft open} and {1 A}.\n");
    const std::string output = (folder + "/PMZEBLO.HLP").toStdString();
    // Something has to be there before the failing build, so that the test can tell an untouched
    // file from an overwritten one.
    put("PMZEBLO.HLP", "the library before");
    std::ostringstream errors;
    QCOMPARE(buildHelpLibrary(output, {a, b}, errors), 1);
    QCOMPARE(QString::fromStdString(errors.str()),
             QString::fromStdString(b + ":2: \"{\" that is not part of a link {<panel> <text>}\n" + b +
                                    ":3: \"}\" that is not part of a link {<panel> <text>}\n"));
    QFile kept(QString::fromStdString(output));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the library before"));

    // The same wrapped link with its second line indented: it stays within the item, and panel 1
    // exists, so the build now returns 0 and reports nothing.
    const std::string fixed = put("2-b.panels", "= 2 B\n- an item with {1 a link\n  over two lines}.\n");
    std::ostringstream none;
    QCOMPARE(buildHelpLibrary(output, {a, fixed}, none), 0);
    QCOMPARE(none.str(), std::string());
    HelpLibrary library;
    QVERIFY(library.load(QString::fromStdString(output)));
    QCOMPARE(HelpLibrary::toHtml(*library.panel(1)),
             QStringLiteral("<h2>A</h2><p>See the (<a href=\"panel:2\">Quick push buttons</a>) here.</p>"));
  }

  // The GameBox's link to its quick push buttons, written over two lines, is a link.
  void gameBoxLinkAcrossLinesIsALink() {
    HelpLibrary library;
    QVERIFY(library.load(QStringLiteral(ZEBLO_BIN_DIR) + "/PMZEBLO.HLP"));
    int found = 0;
    // The search text stops before the word that the source puts on the next line, so it matches
    // whether or not the stored text keeps the line break.
    for (const auto &[number, panel] : library.panels())
      if (panel.text.contains(QStringLiteral("{3082 Quick push"))) {
        ++found;
        QVERIFY(HelpLibrary::toHtml(panel).contains(
            QStringLiteral("<a href=\"panel:3082\">Quick push buttons</a>")));
      }
    // Without this the test would pass with nothing checked if no panel held the link.
    QVERIFY(found > 0);
  }

  void missingLibraryCreatesNoInstance() {
    QVERIFY(!HelpInstance::create({dir_.filePath("none.HLP"), "Zeblo Help", gameTable(), 2920}));
  }

  void panelsIndexGeneralKeysAndUsingHelp() {
    auto help = HelpInstance::create({libraryPath_, "Zeblo Help", gameTable(), 2920});
    QVERIFY(help);
    Frame frame(1);
    // General and context help start from the id of the associated frame, so this comes before
    // them; here it is 1.
    QVERIFY(help->associate(&frame));
    QVERIFY(help->displayPanel(3098));
    QCOMPARE(help->helpWindow()->windowTitle(), QString("Zeblo Help"));
    QVERIFY(help->helpWindow()->isVisible());
    QVERIFY(help->helpWindow()->currentText().contains("Choose a file."));
    QVERIFY(!help->displayPanel(4711));
    // A request for an unknown panel returns false and leaves the panel shown before in place.
    QCOMPARE(help->shownPanel(), 3098);
    QVERIFY(help->showGeneralHelp());
    // 2100 is the second number of the table's entry for frame 1.
    QCOMPARE(help->shownPanel(), 2100);
    QVERIFY(help->showKeysHelp());
    QCOMPARE(help->shownPanel(), 2940);
    QVERIFY(help->showUsingHelp());
    // 2920 is the last value given to create(), not an entry of the help table.
    QCOMPARE(help->shownPanel(), 2920);
    QVERIFY(help->showIndex());
    QVERIFY(help->helpWindow()->currentText().contains("Keys Help"));
    help->helpWindow()->back();
    // The index counts as a step in the history: going back from it leads to Using Help, which was
    // shown just before.
    QVERIFY(help->helpWindow()->currentText().contains("How to use help."));
    frame.keysPanel = 0;
    QVERIFY(!help->showKeysHelp());
  }

  void extendedHelpUndefinedIsToldToTheFrame() {
    auto help = HelpInstance::create({libraryPath_, "Zeblo Help", gameTable(), 2920});
    Frame frame(8); // its extended-help panel is not in the library
    help->associate(&frame);
    // The result is true although no panel appears: the request counts as handled once the frame
    // has been told.
    QVERIFY(help->showGeneralHelp());
    QCOMPARE(frame.undefined, 1);
  }

  void contextHelpGoesThroughTheHelpTable() {
    auto help = HelpInstance::create({libraryPath_, "Zeblo Help", gameTable(), 2920});
    Frame frame(1);
    help->associate(&frame);
    QVERIFY(help->contextHelp(1200));
    // The path is frame 1, subtable 2000, entry 1200, panel 2230.
    QCOMPARE(help->shownPanel(), 2230);
    QVERIFY(help->contextHelp(1000)); // the table names panel 2210, which the library lacks
    QCOMPARE(frame.notFound, QList<int>{1000});
    frame.handleNotFound = false; // then extended help shows
    // 9999 is in no subtable. An id without an entry and an entry without a panel both end at
    // onHelpSubitemNotFound().
    QVERIFY(help->contextHelp(9999));
    QCOMPARE(help->shownPanel(), 2100);
  }

  void f1GivesHelpForTheFocusedControlAndTheHighlightedItem() {
    auto help = HelpInstance::create({libraryPath_, "Zeblo Help", gameTable(), 2920});
    Frame frame(1);
    frame.setMenu({{1000, "~Files", {{1200, "~Open\tAlt+O"}}}});
    auto *status = new QLineEdit(frame.client());
    // Context help looks a control up by this id; 388 leads to panel 2930.
    setControlId(status, 388);
    help->associate(&frame);
    frame.show();
    QApplication::setActiveWindow(&frame);
    status->setFocus();
    QTest::keyClick(status, Qt::Key_F1);
    QCOMPARE(help->shownPanel(), 2930);

    QMenu *files = findMenuItem(frame.menuBar(), 1000)->menu();
    // popup() returns at once, while exec() would block here until the menu closed.
    files->popup(QPoint(0, 0));
    // F1 asks for the highlighted item, so 1200 is highlighted and panel 2230 comes up, not the
    // one for the heading 1000.
    files->setActiveAction(findMenuItem(frame.menuBar(), 1200));
    QTest::keyClick(files, Qt::Key_F1);
    QCOMPARE(help->shownPanel(), 2230);
    files->close();
  }

  // Help asked for in a modal dialog stays usable beside it while the dialog is open: its Index
  // and Back buttons and its scroll bar take the user's clicks, whether the help window was open
  // before the dialog or not. Afterwards help is a window of its own again.
  void helpStaysUsableBesideAModalDialog_data() {
    QTest::addColumn<bool>("openBefore");
    QTest::newRow("first opened by the dialog") << false;
    QTest::newRow("open before the dialog") << true;
  }
  void helpStaysUsableBesideAModalDialog() {
    QFETCH(bool, openBefore);
    struct Dialog : TemplateDialog {
      using TemplateDialog::TemplateDialog;
      // Set after construction and before runModal(), since onHelp() goes through it without a
      // check.
      HelpInstance *help = nullptr;
      void onHelp(int) override { help->displayPanel(2230); }
    };
    auto help = HelpInstance::create({libraryPath_, "Zeblo Help", gameTable(), 2920});
    Frame frame(1);
    help->associate(&frame);
    frame.show();
    if (openBefore)
      QVERIFY(help->displayPanel(2100));
    Dialog dialog(*parseDialogTemplate("DIALOG \"Game Information\" 0 0 100 40 FONT \"10.Tms Rmn\" STYLE 0\n"
                                       "CONTROL PUSHBUTTON 322 \"Help\" 0 0 45 15 HELP\n"),
                  &frame);
    dialog.help = help.get();
    QList<int> shown;
    QString afterBack;
    int scrolledTo = -1;
    // Runs inside the event loop of runModal(), while the dialog blocks the other windows. The
    // results are only collected here and compared after the dialog has closed.
    QTimer::singleShot(0, &dialog, [&] {
      clickAsAUser(dialog.button(322));
      HelpWindow *window = help->helpWindow();
      window->resize(300, 130); // the index is longer than the window
      // If the help window never appears, the list stays empty and the comparison after runModal()
      // fails.
      if (QTest::qWaitForWindowExposed(window)) {
        shown << help->shownPanel();
        clickAsAUser(helpButton(window, "&Index"));
        shown << help->shownPanel();
        QScrollBar *bar = window->findChild<QTextBrowser *>()->verticalScrollBar();
        clickAsAUser(bar, QPoint(bar->width() / 2, bar->height() - 3)); // its lower arrow
        scrolledTo = bar->value();
        clickAsAUser(helpButton(window, "&Back"));
        afterBack = window->currentText();
      }
      // Outside the condition above, because runModal() would otherwise never return when the
      // window fails to appear.
      dialog.dismiss(0);
    });
    dialog.runModal();
    // The Help button brought up 2230. The index is not a panel, so shownPanel() is 0 while it is
    // displayed.
    QCOMPARE(shown, (QList<int>{2230, 0}));
    QVERIFY(scrolledTo > 0);
    // Back leaves the index for panel 2230, which the dialog had asked for.
    QVERIFY(afterBack.contains("Opens a game."));

    QVERIFY(help->displayPanel(2100));
    // No transient parent means that the help window is no longer tied to the dialog that has
    // closed.
    QCOMPARE(help->helpWindow()->windowHandle()->transientParent(), nullptr);
  }

  void f1InADialogOfTheFrameAsksTheDialog() {
    struct Dialog : TemplateDialog {
      using TemplateDialog::TemplateDialog;
      QList<int> helps;
      void onHelp(int id) override { helps << id; }
    };
    auto help = HelpInstance::create({libraryPath_, "Zeblo Help", gameTable(), 2920});
    Frame frame(1);
    help->associate(&frame);
    Dialog dialog(*parseDialogTemplate("DIALOG \"d\" 0 0 100 40 FONT \"10.Tms Rmn\" STYLE 0\n"
                                       "CONTROL ENTRY 55 \"\" 0 0 50 10 0\n"),
                  &frame);
    // Returns at once, unlike runModal(), so the key can be sent from here without a timer.
    dialog.showModeless();
    QApplication::setActiveWindow(&dialog); // keys go to the active window
    QTest::keyClick(dialog.control(55), Qt::Key_F1);
    QCOMPARE(dialog.helps, QList<int>{55});
    // The dialog belongs to the associated frame, yet F1 ends in its onHelp(): the instance shows
    // no panel of its own.
    QCOMPARE(help->shownPanel(), 0);
  }
};

QTEST_MAIN(TestHelpManager)
#include "tst_helpmanager.moc"
