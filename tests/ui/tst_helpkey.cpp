// F1 in every window and dialog of the program shows the panel that the window's own Help button
// shows: the hosted dialogs standing alone on the desktop as well as the modal dialogs of the
// GameBox, the CSV import, the number cycle window and the PlayBox's tool windows and Winners Box.
#include "PlayBoxFixture.h"
#include "platform/HelpManager.h"
#include "statistics/ui/CalculateCombinationsDialog.h"
#include "statistics/ui/GeneralStatisticsDialog.h"
#include "statistics/ui/NumberCycleWindow.h"
#include "statistics/ui/SelectCombinationsDialog.h"
#include "statistics/ui/StatisticsCommands.h"
#include "statistics/ui/TotalOddEvenDialog.h"
#include "textio/ui/CsvImportCommands.h"
#include "textio/ui/CsvImportDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

using namespace zeblo;
using namespace zeblo::test;

namespace {

// The texts of the help windows on the screen, which are then closed for the next look.
QStringList takeShownHelp() {
  QStringList texts;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *help = qobject_cast<platform::HelpWindow *>(w); help && help->isVisible()) {
      texts << help->currentText();
      help->hide();
    }
  return texts;
}

// F1 as the user presses it: in the active window, at the control that has the focus.
void pressF1(QWidget *window) {
  QTest::qWait(0); // the window system's own activations come first
  QApplication::setActiveWindow(window);
  QWidget *focused = window->focusWidget() ? window->focusWidget() : window;
  QTest::keyClick(focused, Qt::Key_F1);
}

struct Seen {
  QStringList byButton, byF1;
};

// Presses the window's Help button, then F1 in it, and notes what each showed.
Seen helpOf(QWidget *window, QAbstractButton *helpButton) {
  Seen seen;
  if (!window || !helpButton)
    return seen;
  takeShownHelp();
  helpButton->click();
  seen.byButton = takeShownHelp();
  pressF1(window);
  seen.byF1 = takeShownHelp();
  return seen;
}

using Check = std::function<void(QWidget *window, QAbstractButton *helpButton)>;

struct Row {
  const char *window;
  int panel; // what the Help button shows
  std::function<void(const Check &)> open;
};

// Runs work on the CSV import window as soon as it is shown modally.
void whenCsvDialogShows(const std::function<void(ui::CsvImportDialog &)> &work) {
  QTimer::singleShot(10, [work] {
    if (auto *dialog = qobject_cast<ui::CsvImportDialog *>(QApplication::activeModalWidget()))
      work(*dialog);
    else
      whenCsvDialogShows(work);
  });
}

} // namespace

class TestHelpKey : public QObject {
  Q_OBJECT
private slots:
  void f1ShowsWhatTheHelpButtonShows() {
    PlayBoxFixture p;
    EditingFixture &f = p.f;
    ui::StatisticsCommands &stats = *f.statistics;
    const QString csvPath = f.path(QStringLiteral("draws.csv"));
    {
      QFile file(csvPath);
      file.open(QIODevice::WriteOnly);
      file.write("Date;A;B;C;D;E;F\r\n1995-01-04;1;2;3;4;5;6\r\n");
    }
    // The GameBox's commands are chosen as a user chooses them: those that change draws first,
    // while no statistics window or PlayBox holds the game-editing lock.
    f.openGame(sixOf49(30));
    auto play = [&]() -> ui::PlayBox & {
      if (!p.commands->playBox())
        test::pressCommand(f.box(), "playBox");
      return p.play();
    };
    auto modal = [&f](int command, int helpId) {
      return [&f, command, helpId](const Check &check) {
        f.runModal(command, {[&check, helpId](platform::TemplateDialog &d) {
                     check(&d, d.button(helpId));
                     d.dismiss(0);
                   }});
      };
    };
    auto hosted = [&f](int command, int helpId) {
      return [&f, command, helpId](const Check &check) {
        test::pressCommand(f.box(), command);
        QWidget *dialog = nullptr;
        for (const auto &entry : f.host->registry().entries())
          if (entry.command == command)
            dialog = entry.window.data();
        auto *d = qobject_cast<platform::TemplateDialog *>(dialog);
        check(d, d ? d->button(helpId) : nullptr);
      };
    };
    // The GameBox's own dialogs first: the statistics windows lock the draws while they are open.
    const std::vector<Row> rows = {
        {"Add a Draw", 2320, modal(2200, 128)},
        {"Erase Last Draw", 2340, modal(2400, 128)},
        {"Game Information (Change)", 2293,
         [&](const Check &check) {
           platform::MessageBoxScript continueWithChange{MessageAnswer::Yes};
           modal(3451, 180)(check);
         }},
        {"Import CSV", 2240,
         [&](const Check &check) {
           platform::FileDialogScript files{csvPath};
           whenCsvDialogShows([&check](ui::CsvImportDialog &d) {
             check(&d, d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Help));
             d.reject();
           });
           test::pressCommand(f.box(), "importCsv");
         }},
        {"Total/Odd/Even Statistics", 2350, hosted(2600, 128)},
        {"General Statistics", 2421, hosted(3410, 193)},
        {"Draw Range Selector", 2423, hosted(3136, 322)},
        {"Select Number Combinations", 2432, hosted(3432, 136)},
        {"Game Information (View)", 2292, hosted(3450, 180)},
        {"Calculate Number Combinations", 2433,
         [&](const Check &check) {
           test::pressCommand(f.box(), "calculateCombinations");
           ui::CalculateCombinationsDialog *d = stats.calculateDialog();
           check(d, d ? d->button(ui::calcdlg::Help) : nullptr);
         }},
        {"Number cycle window", 2424,
         [&](const Check &check) {
           stats.generalStatistics()->button(ui::general::CycleButton)->click();
           ui::NumberCycleWindow *w = stats.cycleWindow();
           check(w, w ? w->button(ui::cycle::HelpButton) : nullptr);
         }},
        {"Bucket", 3072,
         [&](const Check &check) {
           play();
           ui::BucketWindow &w = p.bucket();
           check(&w, w.imageButton(368));
         }},
        {"Ticket Builder", 3070,
         [&](const Check &check) {
           ui::TicketBuilderWindow &w = p.builder();
           check(&w, w.imageButton(250));
         }},
        {"Manual Ticket Entry", 3143,
         [&](const Check &check) {
           play().openSelector(selector::ManualEntry);
           ui::TicketSelectorWindow *w = play().ticketSelector();
           check(w, w ? w->imageButton(802) : nullptr);
           if (w)
             press(w, 801);
         }},
        {"Winners Circle", 3076,
         [&](const Check &check) {
           p.type({1, 42, 43, 44, 45, 46});
           press(play().ticketSelector(), 801);
           play().onCommand(3346);
           ui::WinnersCircleWindow *w = play().winnersCircle();
           check(w, w ? w->imageButton(284) : nullptr);
         }},
        {"Winners Box", 3078,
         [&](const Check &check) {
           press(play().winnersCircle(), 281);
           auto *d = qobject_cast<platform::TemplateDialog *>(play().winnersBox());
           check(d, d ? d->button(292) : nullptr);
         }},
    };
    const platform::HelpLibrary &library = f.program->help().instance()->library();
    for (const Row &row : rows) {
      Seen seen;
      row.open([&seen](QWidget *window, QAbstractButton *helpButton) { seen = helpOf(window, helpButton); });
      const platform::HelpPanel *panel = library.panel(row.panel);
      QVERIFY2(panel, row.window);
      QVERIFY2(seen.byButton.size() == 1 && seen.byButton.front().startsWith(panel->title),
               qPrintable(QStringLiteral("%1: the Help button showed %2")
                              .arg(row.window, seen.byButton.join(QStringLiteral(" | ")))));
      QVERIFY2(
          seen.byF1 == seen.byButton,
          qPrintable(
              QStringLiteral("%1: F1 showed \"%2\"").arg(row.window, seen.byF1.join(QStringLiteral(" | ")))));
    }
  }
};

QTEST_MAIN(TestHelpKey)
#include "tst_helpkey.moc"
