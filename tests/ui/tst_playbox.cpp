// The PlayBox and its tool windows driven as a user would, boxes and file dialogs answered
// through the platform's hooks.
#include "PlayBoxFixture.h"
#include "engine/ZebloEngine.h"
#include "gamefile/core/GameFile.h"
#include "platform/FrameDecoration.h"
#include "platform/Text.h"
#include "playbox/ui/TicketCheck.h"
#include "textio/core/TicketFile.h"

#include <QDir>
#include <QMenuBar>
#include <QProcess>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

using namespace zeblo;
using namespace zeblo::test;

namespace {

Message box(const char *text, const char *title, MessageIcon icon,
            MessageButtons buttons = MessageButtons::Ok) {
  return Message{text, title, icon, buttons};
}

const Message kSaveFile = box("          Save File?", "The Ticket File was changed!", MessageIcon::Warning,
                              MessageButtons::YesNoCancel);

GameImage lotto(unsigned draws = 12) { return gameOf({SetRule{1, 6, 1, 49, 6, 6}}, draws); }

QByteArray readAll(const QString &path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

const TicketRecord &ticket(ui::PlayBox &play, unsigned k) { return ticketRecords(play.tickets().image())[k]; }

// With ZEBLO_SCREENSHOT_DIR set, the window is saved there as a picture.
void screenshot(QWidget *w, const char *name) {
  const QByteArray folder = qgetenv("ZEBLO_SCREENSHOT_DIR");
  if (folder.isEmpty() || !w)
    return;
  QDir().mkpath(QString::fromLocal8Bit(folder));
  QCoreApplication::processEvents();
  w->grab().save(QString::fromLocal8Bit(folder) + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
}

// Whether checking the button turns some pixel of it from light to dark: its check mark or
// radio dot can be seen on the white box.
bool markShows(QAbstractButton *button) {
  const bool exclusive = button->autoExclusive(), checked = button->isChecked();
  button->setAutoExclusive(false);
  button->setChecked(false);
  const QImage off = button->grab().toImage();
  button->setChecked(true);
  const QImage on = button->grab().toImage();
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
  for (int y = 0; y < on.height(); ++y)
    for (int x = 0; x < on.width(); ++x)
      if (qGray(off.pixel(x, y)) > 200 && qGray(on.pixel(x, y)) < 120)
        return true;
  return false;
}

} // namespace

class TestPlayBox : public QObject {
  Q_OBJECT
private slots:
  void opensWithANewTicketFileAndTheEditingLock() {
    PlayBoxFixture p;
    ui::PlayBox &play = p.open(lotto());
    QCOMPARE(play.windowTitle(), QStringLiteral("The PlayBox - Untitled"));
    QCOMPARE(play.commentField()->toPlainText(), QStringLiteral("Game File: GAME.ZEB\n"));
    QCOMPARE(play.totalLine(), QStringLiteral("Total Tickets [0]"));
    QVERIFY(!p.f.box().isMenuItemEnabled(1200)); // the game cannot be replaced
    QVERIFY(!play.isMenuItemEnabled(3346));      // no ticket numbers yet
    QVERIFY(play.isMenuItemEnabled(5008));
    p.f.box().onCommand(5010); // a second open only focuses
    QCOMPARE(p.commands->playBox(), &play);
    // Resizing to a client of 282 pixels gives panes of 100 each.
    play.resize(play.width(), play.height() - play.client()->height() + 282);
    QCoreApplication::processEvents();
    QCOMPARE(play.commentField()->height(), 100);
    QCOMPARE(play.ticketListField()->height(), 100);
    // Hovering: the flyover text, and one pointer switch for the same button twice.
    play.onPointer(338);
    int pointer = play.flyoverPointer();
    play.onPointer(338);
    QCOMPARE(play.flyoverPointer(), pointer);
    QCOMPARE(play.flyoverLine(), QStringLiteral("Open an Existing Ticket File"));
    play.onHelp(385); // the help button
    QCOMPARE(play.help().instance()->shownPanel(), 3084);
    // A comment edited on a file without tickets closes without the prompt.
    play.commentField()->appendPlainText(QStringLiteral("note"));
    platform::MessageBoxScript none;
    play.onCommand(5018);
    QCoreApplication::processEvents();
    QVERIFY(!p.commands->playBox());
    QVERIFY(p.f.box().isMenuItemEnabled(1200));
  }

  void refusesGamesWhoseTicketsDoNotFit() {
    PlayBoxFixture p;
    p.f.openGame(gameOf({SetRule{1, 20, 1, 80, 20, 20}}, 0));
    platform::MessageBoxScript boxes{MessageAnswer::Ok};
    p.f.box().onCommand(5010);
    QVERIFY(!p.commands->playBox());
    QCOMPARE(boxes.messages().front().title, std::string("Tickets Do Not Fit"));
    // A keno game of 15 numbers: tickets fit, the selector (12 fields) is refused.
    PlayBoxFixture q;
    ui::PlayBox &play = q.open(gameOf({SetRule{1, 20, 1, 80, 1, 15}}, 0));
    platform::MessageBoxScript refused{MessageAnswer::Ok};
    play.openSelector(selector::ManualEntry);
    QVERIFY(!play.ticketSelector());
    QCOMPARE(refused.messages().front().title, std::string("Too Many Ticket Numbers"));
  }

  void bucketCommands() {
    PlayBoxFixture p;
    p.open(gameOf({SetRule{1, 5, 1, 49, 5, 5}, SetRule{2, 1, 1, 20, 1, 1}}, 12));
    ui::BucketWindow &b = p.bucket();
    BucketState &bucket = p.f.bucket();
    b.singleSpin()->setCurrentValue(7);
    b.onCommand(5054);
    {
      platform::MessageBoxScript duplicate{MessageAnswer::Ok};
      b.onCommand(5054);
      QCOMPARE(duplicate.messages().front(),
               box("The bucket for the selected cage already contains this number.", "Duplicate Number",
                   MessageIcon::Information));
    }
    QCOMPARE(bucket.cages[0].count, 1);
    {
      platform::MessageBoxScript fill{MessageAnswer::Yes};
      b.onCommand(5040);
      QCOMPARE(fill.messages().front().title, std::string("Bucket Modification!"));
    }
    QCOMPARE(bucket.cages[0].count, 49);
    QCOMPARE(b.totalText(), QStringLiteral("Total [49]"));
    {
      platform::MessageBoxScript keep{MessageAnswer::No, MessageAnswer::Ok};
      b.onCommand(5050); // No: kept
      QCOMPARE(bucket.cages[0].count, 49);
      b.onCommand(5054); // full
      QCOMPARE(keep.messages().back().title, std::string("Full Bucket"));
    }
    // Cage 2 takes its own range; typing a cage above cageCount keeps 2.
    b.cageSpin()->setValue(9);
    QCOMPARE(b.selectedCage(), 2u);
    b.cageSpin()->setCurrentValue(2);
    QCOMPARE(b.singleSpin()->maximum(), 20);
    // Random Add without Inclusive: exactly the new numbers asked; then the range runs out.
    platform::ClockOverride clock(QDate(1994, 1, 1), 77);
    b.inclusiveBox()->click();
    QVERIFY(!bucket.inclusive);
    b.randomSpin()->setCurrentValue(10);
    b.onCommand(5056);
    QCOMPARE(bucket.cages[1].count, 10);
    platform::MessageBoxScript full{MessageAnswer::Ok};
    b.randomSpin()->setCurrentValue(20);
    b.onCommand(5056);
    QCOMPARE(bucket.cages[1].count, 20);
    QCOMPARE(full.messages().front().title, std::string("Full Bucket"));
    // Empty on an empty cage asks nothing; Quit hides, the contents stay.
    b.cageSpin()->setCurrentValue(1);
    platform::MessageBoxScript yes{MessageAnswer::Yes};
    b.onCommand(363);
    QCOMPARE(bucket.cages[0].count, 0);
    b.onCommand(363);
    QCOMPARE(yes.shown().size(), 1);
    b.onCommand(5052);
    QVERIFY(!b.isVisible());
    QCOMPARE(bucket.cages[1].count, 20);
  }

  void ticketBuilderChecks() {
    PlayBoxFixture p;
    ui::PlayBox &play = p.open(gameOf({SetRule{1, 6, 1, 49, 1, 6}}, 12));
    platform::ClockOverride clock(QDate(1994, 1, 1), 5);
    ui::TicketBuilderWindow &builder = p.builder();
    QCOMPARE(builder.eachSpin()->minimum(), 1);
    QCOMPARE(builder.eachSpin()->currentValue(), 6);
    builder.totalSpin()->setValue(2000);
    QCOMPARE(builder.totalSpin()->currentValue(), 1500);
    // Each Ticket 3 with four numbers: every ticket of this cage holds 6.
    for (int n = 1; n <= 4; ++n)
      addToBucket(p.f.bucket(), p.f.game().gameImage.view(), 0, unsigned(n));
    builder.eachSpin()->setCurrentValue(3);
    {
      platform::MessageBoxScript boxes{MessageAnswer::Ok};
      builder.onCommand(3356);
      QCOMPARE(boxes.messages().front(), box("Make sure ALL cages contain enough numbers to create tickets.",
                                             "Insufficient Numbers In Bucket", MessageIcon::Error));
    }
    fillBucketCage(p.f.bucket(), p.f.game().gameImage.view(), 0);
    builder.eachSpin()->setCurrentValue(6);
    {
      platform::MessageBoxScript boxes{MessageAnswer::Ok};
      builder.totalSpin()->setCurrentValue(1500);
      builder.onCommand(3356);
      QCOMPARE(boxes.messages().front().title, std::string("Too many tickets for this game file."));
      QCOMPARE(play.tickets().ticketCount(), 0u);
    }
    // 100 tickets fill the first block; one more grows it and keeps them all.
    builder.totalSpin()->setCurrentValue(100);
    builder.onCommand(3356);
    QCOMPARE(play.tickets().ticketCount(), 100u);
    std::vector<uint8_t> before(play.tickets().image().begin() + 576,
                                play.tickets().image().begin() + 576 + 1800);
    builder.totalSpin()->setCurrentValue(1);
    clock.milliseconds = 6; // a new seed: the same one would give the first ticket again
    builder.onCommand(252);
    QCOMPARE(play.tickets().image().size(), size_t(2484));
    QVERIFY(std::equal(before.begin(), before.end(), play.tickets().image().begin() + 576));
    QCOMPARE(play.totalLine(), QStringLiteral("Total Tickets [101]"));
    QVERIFY(play.isMenuItemEnabled(3346));
    // 1400 on an empty file are made.
    {
      platform::MessageBoxScript save{MessageAnswer::No};
      play.onCommand(5004);
    }
    builder.totalSpin()->setCurrentValue(1400);
    builder.onCommand(3356);
    QCOMPARE(play.tickets().ticketCount(), 1400u);
  }

  // "Random" is selected whenever the Ticket Builder comes up, and its Execute follows an open
  // Winners Circle from the start.
  void ticketBuilderStartsWithRandomAndFollowsTheWinnersCircle() {
    PlayBoxFixture p;
    ui::PlayBox &play = p.open(lotto());
    play.onCommand(3346);
    ui::TicketBuilderWindow &builder = p.builder();
    QVERIFY(builder.randomButton()->isChecked());
    QVERIFY(!builder.manualButton()->isChecked());
    QCOMPARE(builder.imageButton(252)->accessibleDescription(),
             QStringLiteral("Randomly Generate Selected Number of Tickets from Bucket"));
    QVERIFY(!builder.imageButton(252)->isEnabled());
    QVERIFY(!builder.isMenuItemEnabled(3356));
    press(play.winnersCircle(), 283);
    QVERIFY(builder.imageButton(252)->isEnabled());
    QVERIFY(builder.isMenuItemEnabled(3356));
    // Manual chosen, the window hidden and opened again: "Random" once more.
    builder.manualButton()->click();
    QVERIFY(!builder.randomSelected());
    builder.onCommand(3362);
    QVERIFY(!builder.isVisible());
    QCOMPARE(&p.builder(), &builder);
    QVERIFY(builder.randomButton()->isChecked());
    QVERIFY(builder.randomSelected());
  }

  // A two-cage game whose cages are played with more numbers than they draw: tickets of that
  // many numbers would claim numbers they do not hold. Refused by the Ticket Builder and the
  // manual selector alike (11 number fields), naming the cage; the count the cages make works.
  void ticketsWhoseCagesDoNotAddUpAreRefused() {
    PlayBoxFixture p;
    ui::PlayBox &play = p.open(gameOf({SetRule{1, 5, 1, 59, 5, 8}, SetRule{2, 1, 1, 39, 1, 3}}, 12));
    platform::ClockOverride clock(QDate(1994, 1, 1), 9);
    for (unsigned c = 0; c < 2; ++c)
      fillBucketCage(p.f.bucket(), p.f.game().gameImage.view(), c);
    ui::TicketBuilderWindow &builder = p.builder();
    QCOMPARE(builder.eachSpin()->currentValue(), 11);
    const Message refused =
        box("Tickets of 11 numbers cannot be made: cage 1 always holds the 5 numbers its set draws, so the "
            "cages together hold 6.\n\nMake tickets of 6 numbers.",
            "Ticket Numbers Do Not Add Up", MessageIcon::Error);
    {
      platform::MessageBoxScript boxes{MessageAnswer::Ok};
      builder.onCommand(3356);
      QCOMPARE(boxes.messages(), (QList<Message>{refused}));
    }
    QCOMPARE(play.tickets().ticketCount(), 0u);
    {
      platform::MessageBoxScript boxes{MessageAnswer::Ok};
      play.openSelector(selector::ManualEntry); // Count is locked to the 11 number fields
      press(play.ticketSelector(), 800);
      QCOMPARE(boxes.messages(), (QList<Message>{refused}));
      press(play.ticketSelector(), 801);
    }
    QCOMPARE(play.tickets().ticketCount(), 0u);
    builder.eachSpin()->setCurrentValue(6);
    builder.totalSpin()->setCurrentValue(20);
    builder.onCommand(3356);
    QCOMPARE(play.tickets().ticketCount(), 20u);
    for (unsigned k = 0; k < 20; ++k) {
      QCOMPARE(ticket(play, k).count, 6);
      QCOMPARE(ticket(play, k).picks[5], 0xFF);
      QVERIFY(ticket(play, k).picks[6] >= 1 && ticket(play, k).picks[6] <= 39);
      QCOMPARE(ticket(play, k).picks[7], 0);
    }
    QVERIFY(!play.ticketListField()->text().contains(QStringLiteral("  0")));
  }

  // A cage whose set reaches past 99: Fill, Single Add and Random Add give the one message that
  // names the limit, and the cage stays empty.
  void bucketRefusesARangeItCannotHold_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("Fill") << 5040;
    QTest::newRow("Single Add") << 5054;
    QTest::newRow("Random Add") << 5056;
  }
  void bucketRefusesARangeItCannotHold() {
    QFETCH(int, command);
    PlayBoxFixture p;
    p.open(gameOf({SetRule{1, 5, 1, 49, 5, 5}, SetRule{2, 1, 1, 120, 1, 1}}, 12));
    ui::BucketWindow &b = p.bucket();
    b.cageSpin()->setCurrentValue(2);
    platform::MessageBoxScript boxes{MessageAnswer::Ok};
    b.onCommand(command);
    QCOMPARE(boxes.messages(),
             (QList<Message>{box("The set of cage 2 runs from 1 to 120, but a bucket cage holds the "
                                 "numbers up to 99 only.\n\nThe bucket cannot be used for this cage.",
                                 "Bucket Modification!", MessageIcon::Error)}));
    QCOMPARE(p.f.bucket().cages[1].count, 0);
  }

  // Under any window manager: the menu bar the layouts reckon with is the one the tool windows
  // show, every tool window is wide enough for its title, check marks and radio dots show on
  // the dark blue clients, and the Bucket's numbers show whole lines.
  void toolWindowsShowTitlesMarksAndWholeLines() {
    PlayBoxFixture p;
    ui::PlayBox &play = p.open(gameOf({SetRule{1, 6, 1, 49, 6, 6}, SetRule{1, 1, 1, 49, 0, 0}}, 12));
    ui::BucketWindow &bucket = p.bucket();
    ui::TicketBuilderWindow &builder = p.builder();
    play.onCommand(3346);
    play.openSelector(selector::ManualEntry);
    QCoreApplication::processEvents();
    QCOMPARE(ui::ToolWindow::menuHeight(), builder.menuBar()->height());
    const std::pair<QWidget *, const char *> windows[] = {{&bucket, "Bucket"},
                                                          {&builder, "Ticket Builder"},
                                                          {play.winnersCircle(), "Winners Circle"},
                                                          {play.ticketSelector(), "Manual Ticket Entry"}};
    for (const auto &[window, title] : windows) {
      QCOMPARE(window->windowTitle(), QString::fromLatin1(title));
      QVERIFY2(platform::frameRectOf(window).width() >= platform::frameWidthForTitle(window), title);
    }
    QVERIFY(markShows(builder.randomButton()));
    QVERIFY(markShows(builder.manualButton()));
    QVERIFY(markShows(bucket.inclusiveBox()));
    QVERIFY(markShows(play.winnersCircle()->modeButton(Alternate)));
    // The lines as the numbers text lays them out, a full cage of 1..49 in it.
    auto *numbers = bucket.findChild<platform::MultiLineEdit *>(QStringLiteral("id355"));
    QVERIFY(numbers);
    fillBucketCage(p.f.bucket(), p.f.game().gameImage.view(), 0);
    QCoreApplication::processEvents();
    const QTextLayout *layout = numbers->document()->firstBlock().layout();
    QVERIFY(layout->lineCount() >= 3);
    const double step = layout->lineAt(1).y() - layout->lineAt(0).y();
    const double lines = (numbers->viewport()->height() - numbers->document()->documentMargin()) / step;
    QVERIFY2(std::abs(lines - std::round(lines)) * step <= 1.0, qPrintable(QString::number(lines)));
    QVERIFY(std::round(lines) >= 2);
    screenshot(&bucket, "playbox_bucket");
    screenshot(&builder, "playbox_ticket_builder");
  }

  void selectorLayoutsAndEdits() {
    PlayBoxFixture p;
    ui::PlayBox &play = p.open(lotto());
    play.openSelector(selector::ManualEntry);
    ui::TicketSelectorWindow *s = play.ticketSelector();
    QCOMPARE(s->fieldCount(), 6u);
    QCOMPARE(s->frameGeometry().size(), QSize(443, 178));
    QCOMPARE(s->windowTitle(), QStringLiteral("Manual Ticket Entry"));
    QCOMPARE(s->field(0)->currentValue(), 1);
    QVERIFY(s->field(7)->geometry().y() > s->field(6)->geometry().y()); // Zeb6 in the second row
    QCOMPARE(s->field(7)->geometry().x(), s->field(2)->geometry().x());
    // Alt+Down from the last number field goes to Zeb1.
    s->field(7)->setFocus();
    QTest::keyClick(s->field(7), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(s->focusIndex(), 2);
    p.type({40, 3, 17, 22, 9, 31});
    QCOMPARE(ticket(play, 0).picks[0], 3);
    QCOMPARE(ticket(play, 0).picks[5], 40);
    QCOMPARE(s->field(0)->currentValue(), 2);
    p.type({1, 2, 3, 4, 5, 6});
    p.type({7, 8, 9, 10, 11, 12});
    {
      platform::MessageBoxScript dup{MessageAnswer::Cancel};
      p.type({12, 5, 33, 5, 40, 41});
      QCOMPARE(dup.messages().front().text, std::string("Duplicate number found."));
      QCOMPARE(play.tickets().ticketCount(), 3u);
    }
    press(s, 801);
    QVERIFY(!play.ticketSelector());

    // Alter: touching an arrow and coming back is refused as a copy; the ticket stays.
    play.onCommand(5022);
    s = play.ticketSelector();
    QCOMPARE(s->windowTitle(), QStringLiteral("Alter a Ticket"));
    QCOMPARE(s->field(0)->currentValue(), 3);
    press(s, 800); // nothing changed: nothing happens
    s->field(0)->setCurrentValue(2);
    QTest::keyClick(s->field(3), Qt::Key_Up);
    QTest::keyClick(s->field(3), Qt::Key_Down);
    {
      platform::MessageBoxScript copy{MessageAnswer::Cancel};
      press(s, 800);
      QCOMPARE(copy.messages().front().text, std::string("Another ticket already has these numbers."));
    }
    QCOMPARE(play.tickets().ticketCount(), 3u);
    QCOMPARE(ticket(play, 1).picks[1], 2);
    QCOMPARE(ticket(play, 3).count, 0);
    s->field(7)->setCurrentValue(49);
    press(s, 800);
    QCOMPARE(ticket(play, 1).picks[5], 49);
    QCOMPARE(play.tickets().ticketCount(), 3u);
    press(s, 801);

    // Remove ticket 2 of 3: 1 and 3 remain, the freed record is zero.
    const TicketRecord third = ticket(play, 2);
    play.onCommand(5023);
    s = play.ticketSelector();
    screenshot(s, "playbox_remove");
    QCOMPARE(s->windowTitle(), QStringLiteral("Remove a Ticket"));
    QVERIFY(s->field(2)->isLocked());
    s->field(0)->setCurrentValue(2);
    press(s, 800);
    QCOMPARE(play.tickets().ticketCount(), 2u);
    QCOMPARE(std::memcmp(&ticket(play, 1), &third, sizeof third), 0);
    QCOMPARE(ticket(play, 2).count, 0);
    QCOMPARE(play.totalLine(), QStringLiteral("Total Tickets [2]"));
  }

  void pickThreeSelectorAndWinnersCircle() {
    PlayBoxFixture p;
    ui::PlayBox &play =
        p.open(gameOf({SetRule{1, 1, 0, 9, 1, 1}, SetRule{2, 1, 0, 9, 1, 1}, SetRule{3, 1, 0, 9, 1, 1}}, 12));
    play.openSelector(selector::ManualEntry);
    ui::TicketSelectorWindow *s = play.ticketSelector();
    QCOMPARE(s->frameGeometry().size(), QSize(321, 132));
    QVERIFY(s->field(1)->isLocked());
    QCOMPARE(s->field(1)->currentValue(), 3);
    p.type({1, 2, 3});
    press(s, 801);
    play.onCommand(3346);
    ui::WinnersCircleWindow *w = play.winnersCircle();
    screenshot(w, "playbox_winners_circle_digits");
    QVERIFY(w->modeButton(Straight)->isChecked());
    QVERIFY(w->modeButton(BackPair));
    QVERIFY(!w->modeButton(Alternate));
    QCOMPARE(w->minHitsSpin()->minimum(), 3);
    QCOMPARE(w->minHitsSpin()->maximum(), 3);
    w->modeButton(FrontPair)->click();
    QVERIFY(w->minHitsSpin()->isLocked());
    QCOMPARE(w->minHitsSpin()->currentValue(), 2);
    w->modeButton(Straight)->click();
    QCOMPARE(w->minHitsSpin()->currentValue(), 3);
    QCOMPARE(play.winners().mode, uint32_t(Straight));
    // While the Winners Circle is open, tickets cannot be altered.
    play.onCommand(5022);
    QVERIFY(!play.ticketSelector()->findChild<QToolButton *>(QStringLiteral("id800"))->isEnabled());
  }

  void checkTicketsResultsAndMessages() {
    PlayBoxFixture p;
    GameImage game = lotto(0);
    const uint8_t draws[3][6] = {{9, 17, 22, 35, 40, 48}, {1, 2, 3, 4, 5, 6}, {3, 9, 17, 30, 31, 44}};
    for (unsigned k = 0; k < 3; ++k)
      game.appendDraw(1994, 1, 5 + 7 * k, std::span<const uint8_t>(draws[k]));
    ui::PlayBox &play = p.open(game);
    play.onCommand(3346);
    ui::WinnersCircleWindow *w = play.winnersCircle();
    QVERIFY(!w->modeButton(Alternate));
    {
      platform::MessageBoxScript empty{MessageAnswer::Ok};
      w->onCommand(5032); // disabled: no tickets
      QCOMPARE(empty.shown().size(), 0);
    }
    w->onCommand(404);
    QCoreApplication::processEvents();
    p.type({3, 9, 17, 22, 31, 40});
    press(play.ticketSelector(), 801);
    play.onCommand(3346);
    w = play.winnersCircle();
    w->startSpin()->setCurrentValue(1);
    w->minHitsSpin()->setCurrentValue(3);
    press(w, 281);
    QCOMPARE(play.winners().results.size(), size_t(2));
    QCOMPARE(play.winners().results[0].hits, 4u);
    QCOMPARE(play.winners().results[1].drawNumber, 3u);
    auto *winnersBox = qobject_cast<ui::WinnersBoxDialog *>(play.winnersBox());
    QVERIFY(winnersBox);
    QCOMPARE(winnersBox->controlText(287), QStringLiteral("2"));
    winnersBox->spin(286)->setCurrentValue(2);
    QCOMPARE(winnersBox->controlText(296), QStringLiteral("3"));
    // A setting changed closes the Winners Box; nothing reaching 6 hits: the information box.
    w->minHitsSpin()->setCurrentValue(6);
    QVERIFY(!play.winnersBox());
    platform::MessageBoxScript none{MessageAnswer::Ok};
    w->onCommand(5032);
    QCOMPARE(none.messages().front(), box("There are no winning numbers with these tickets.",
                                          "Ticket Compare", MessageIcon::Information));
    QCOMPARE(none.shown().front().owner.data(), static_cast<QWidget *>(w));
    // Save Wins with nothing kept.
    platform::MessageBoxScript nothing{MessageAnswer::Ok};
    w->onCommand(402);
    QCOMPARE(nothing.messages().front().text, std::string("No results to save."));
  }

  void alternateGameLayout() {
    PlayBoxFixture p;
    ui::PlayBox &play = p.open(gameOf({SetRule{1, 6, 1, 49, 6, 6}, SetRule{1, 1, 1, 49, 0, 0}}, 12));
    p.type({3, 9, 17, 22, 31, 40});
    press(play.ticketSelector(), 801);
    play.onCommand(3346);
    ui::WinnersCircleWindow *w = play.winnersCircle();
    QVERIFY(w->modeButton(Alternate));
    QCOMPARE(w->minHitsSpin()->minimum(), 2);
    QCOMPARE(w->minHitsSpin()->maximum(), 6);
    w->modeButton(Alternate)->click();
    QCOMPARE(play.winners().mode, uint32_t(Alternate));
    play.onPointer(1);
    QCOMPARE(play.flyoverLine(), QStringLiteral("Use Alternate Number(s) in the Compare"));
  }

  void savePromptAndCancel() {
    PlayBoxFixture p;
    ui::PlayBox &play = p.open(lotto());
    p.type({1, 2, 3, 4, 5, 6});
    {
      platform::MessageBoxScript cancel{MessageAnswer::Cancel};
      play.onCommand(5024); // Clear Tickets asks to save first; Cancel keeps them
      QCOMPARE(cancel.messages().front(), kSaveFile);
    }
    QCOMPARE(play.tickets().ticketCount(), 1u);
    {
      platform::MessageBoxScript cancel{MessageAnswer::Cancel};
      QVERIFY(!p.f.box().send(platform::WindowMessage::close())); // the PlayBox refuses
    }
    QVERIFY(p.commands->playBox());
    {
      platform::MessageBoxScript answers{MessageAnswer::No, MessageAnswer::Yes};
      play.onCommand(5024); // No at the prompt; Yes closes the open selector
      QCOMPARE(answers.messages().at(1).title, std::string("Clear Ticket Window!"));
    }
    QCOMPARE(play.tickets().ticketCount(), 0u);
    QVERIFY(!play.ticketSelector());
    QVERIFY(!play.isMenuItemEnabled(3346));
  }

  void foreignTicketFileIsRefusedAndReplacesNothing() {
    PlayBoxFixture p;
    GameImage other = lotto();
    std::strcpy(other.header().fileName, "OTHER.ZEB");
    TicketImage foreign = newTicketImage(other.view(), "OTHER.ZEB");
    writeTicketFile(platform::toLatin1(p.path(QStringLiteral("FOREIGN.PLA"))), foreign);
    ui::PlayBox &play = p.open(lotto());
    p.type({1, 2, 3, 4, 5, 6});
    platform::FileDialogScript files{p.path(QStringLiteral("FOREIGN.PLA"))};
    platform::MessageBoxScript boxes{MessageAnswer::No, MessageAnswer::Ok};
    play.onCommand(5006);
    QCOMPARE(boxes.messages().at(1),
             box("Play file is invalid or is for another game.", "Incorrect Play File!", MessageIcon::Error));
    QCOMPARE(play.tickets().ticketCount(), 0u); // a new file instead, as after every failed open
    QCOMPARE(play.windowTitle(), QStringLiteral("The PlayBox - Untitled"));
  }

  // A comment read from a ticket file is kept byte for byte until the user edits it (all 512
  // bytes without a NUL, CR LF line ends, bytes behind the NUL); the window's export is then the
  // tool's, and importing that export gives the tickets back. An edited comment is saved as
  // the field shows it.
  void commentIsKeptAndTheExportImportsBack_data() {
    QTest::addColumn<QByteArray>("comment");
    QTest::newRow("512 characters") << QByteArray(512, 'x');
    QTest::newRow("CR LF and bytes behind the NUL") << QByteArray("Line one\r\nLine two\n\0kept", 24);
  }
  void commentIsKeptAndTheExportImportsBack() {
    QFETCH(QByteArray, comment);
    PlayBoxFixture p;
    ui::PlayBox &play = p.open(lotto(40));
    const QString tickets = p.path(QStringLiteral("C.PLA"));
    const QString exported = p.path(QStringLiteral("C.EXP"));
    TicketImage image = newTicketImage(p.f.game().gameImage.view(), "GAME.ZEB");
    char *field = ticketHeader(image).ticketComment;
    std::memset(field, 0, kTicketCommentSize);
    std::memcpy(field, comment.constData(), size_t(comment.size()));
    const QByteArray commentBytes(field, kTicketCommentSize);
    const uint8_t first[] = {6, 3, 9, 17, 22, 31, 40};
    std::memcpy(image.data() + 576, first, sizeof first);
    ticketHeader(image).ticketCount = 1;
    writeTicketFile(platform::toLatin1(tickets), image);
    {
      platform::FileDialogScript files{tickets};
      play.onCommand(5006);
    }
    const QByteArray shown(comment.constData()); // up to the NUL
    QCOMPARE(play.commentField()->toPlainText(),
             QString::fromLatin1(shown).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    p.type({1, 2, 3, 4, 5, 6});
    press(play.ticketSelector(), 801);
    play.onCommand(5008);
    QCOMPARE(readAll(tickets).mid(4, kTicketCommentSize), commentBytes);
    {
      platform::FileDialogScript files{exported};
      play.onCommand(5014);
    }
    QProcess tool;
    tool.start(QStringLiteral(ZEBLO_BIN_DIR "/zeblo"), {QStringLiteral("tickets"), QStringLiteral("export"),
                                                        p.path(QStringLiteral("GAME.ZEB")), tickets});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(readAll(exported), tool.readAllStandardOutput());
    const QByteArray records = readAll(tickets).mid(576, 2 * 18);
    {
      platform::FileDialogScript files{exported};
      play.onCommand(5012);
    }
    QCOMPARE(play.tickets().ticketCount(), 2u);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(play.tickets().image().data()) + 576, 2 * 18),
             records);
    // Edited, the comment is what the field shows.
    play.commentField()->setPlainText(QStringLiteral("mine"));
    {
      platform::FileDialogScript files{tickets};
      platform::MessageBoxScript overwrite{MessageAnswer::Yes};
      play.onCommand(5008);
    }
    QCOMPARE(readAll(tickets).mid(4, 5), QByteArray("mine\0", 5));
  }

  // Another program changed the saved ticket file: a save asks before it writes over those
  // changes. Yes overwrites them; No saves under another name and leaves the file as the other
  // program wrote it; Cancel writes nothing, keeps every ticket and stops the command that was
  // saving (Exit leaves the PlayBox open, Open reads nothing), and the next save asks again.
  void ticketFileChangedOnDiskIsAskedAbout_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("Save, overwrite") << 5008 << MessageAnswer::Yes;
    QTest::newRow("Save, under another name") << 5008 << MessageAnswer::No;
    QTest::newRow("Save, keep working") << 5008 << MessageAnswer::Cancel;
    QTest::newRow("Exit, keep working") << 5018 << MessageAnswer::Cancel;
    QTest::newRow("Open, keep working") << 5006 << MessageAnswer::Cancel;
    QTest::newRow("Exit, under another name") << 5018 << MessageAnswer::No;
  }
  void ticketFileChangedOnDiskIsAskedAbout() {
    QFETCH(int, command);
    QFETCH(MessageAnswer, answer);
    PlayBoxFixture p;
    ui::PlayBox &play = p.open(lotto());
    p.type({1, 2, 3, 4, 5, 6});
    const QString tickets = p.path(QStringLiteral("T.PLA"));
    const QString mine = p.path(QStringLiteral("MINE.PLA"));
    {
      platform::FileDialogScript files{tickets};
      play.onCommand(5008); // the first Save names the file
    }
    QCOMPARE(readAll(tickets).size(), qsizetype(592 + 18));
    // A second pmzeblo adds two tickets to the file.
    TicketImage theirs = *openTicketFile(platform::toLatin1(tickets), p.f.game().gameImage.view()).value;
    growTicketImage(theirs, 2);
    for (size_t k = 1; k <= 2; ++k)
      std::memcpy(theirs.data() + 576 + 18 * k, theirs.data() + 576, 18);
    ticketHeader(theirs).ticketCount = 3;
    writeTicketFile(platform::toLatin1(tickets), theirs);
    const QByteArray onDisk = readAll(tickets);

    p.type({7, 8, 9, 10, 11, 12});
    press(play.ticketSelector(), 801);
    platform::MessageBoxScript boxes;
    if (command != 5008)
      boxes.answer(MessageAnswer::Yes); // "Save File?"
    boxes.answer(answer);
    platform::FileDialogScript files;
    if (answer == MessageAnswer::No)
      files.answer(mine);
    QPointer<ui::PlayBox> open(&play);
    play.onCommand(command);
    QCoreApplication::processEvents();
    QCOMPARE(boxes.messages().back(), fileChangedOnDiskQuestion(platform::toLatin1(tickets)));
    QCOMPARE(boxes.unanswered(), 0);
    if (answer == MessageAnswer::Yes) {
      QCOMPARE(readAll(tickets).size(), qsizetype(592 + 2 * 18));
      QVERIFY(!play.tickets().changed());
      return;
    }
    QCOMPARE(readAll(tickets), onDisk); // theirs stays
    if (answer == MessageAnswer::No) {
      QCOMPARE(readAll(mine).size(), qsizetype(592 + 2 * 18));
      QCOMPARE(files.requests().front().title, QStringLiteral("SaveAs"));
      if (command == 5018) {
        QVERIFY(!open); // saved, so the PlayBox closed
        return;
      }
      QCOMPARE(play.windowTitle(), QStringLiteral("The PlayBox - ") + mine);
      platform::MessageBoxScript none; // nothing left to save, nothing asked
      play.onCommand(5008);
      QVERIFY(none.shown().isEmpty());
      return;
    }
    QVERIFY(open);
    QVERIFY(files.requests().isEmpty());
    QCOMPARE(play.tickets().ticketCount(), 2u);
    QVERIFY(play.tickets().changed());
    QCOMPARE(play.windowTitle(), QStringLiteral("The PlayBox - ") + tickets);
    platform::MessageBoxScript again{MessageAnswer::Yes};
    play.onCommand(5008);
    QCOMPARE(again.messages(), QList<Message>{fileChangedOnDiskQuestion(platform::toLatin1(tickets))});
    QCOMPARE(readAll(tickets).size(), qsizetype(592 + 2 * 18));
  }

  // "Ticket File Saved" stays two seconds: the texts the pointer brings meanwhile wait, what
  // is typed meanwhile goes in at once.
  void ticketFileSavedStaysTwoSecondsWithoutHoldingInput() {
    PlayBoxFixture p;
    ui::PlayBox &play = p.open(lotto(40));
    p.type({1, 2, 3, 4, 5, 6});
    press(play.ticketSelector(), 801);
    QCOMPARE(play.tickets().ticketCount(), 1u);
    for (int round = 0; round < 2; ++round) { // the first Save names the file, the second writes it
      p.f.notices.holds.clear();
      {
        platform::FileDialogScript files{p.path(QStringLiteral("S.PLA"))};
        play.onCommand(5008);
      }
      QCOMPARE(play.flyoverLine(), QStringLiteral("Ticket File Saved"));
      QCOMPARE(p.f.notices.holds, QList<int>{2000});
      play.onPointer(338);
      QCOMPARE(play.flyoverLine(), QStringLiteral("Ticket File Saved"));
      const QString before = play.commentField()->toPlainText();
      QTest::keyClicks(play.commentField(), QStringLiteral("x"));
      QCOMPARE(play.commentField()->toPlainText().size(), before.size() + 1);
      p.f.notices.endHolds();
      QCOMPARE(play.flyoverLine(), QStringLiteral("Open an Existing Ticket File"));
      play.onPointer(0);
    }
  }

  void longCheckShowsProgressCancelsAndGivesTheSameResults() {
    PlayBoxFixture p;
    GameImage game = lotto(0);
    for (unsigned k = 0; k < 20000; ++k) {
      const uint8_t n[6] = {uint8_t(1 + k % 7), uint8_t(10 + k % 5), 20, uint8_t(30 + k % 11), 44, 49};
      game.appendDraw(1994 + k / 336, 1 + (k / 28) % 12, 1 + k % 28, std::span<const uint8_t>(n));
    }
    ui::PlayBox &play = p.open(game);
    platform::ClockOverride clock(QDate(1994, 1, 1), 99);
    p.generate(300);
    QCOMPARE(play.tickets().ticketCount(), 300u);
    ui::TicketCheckRequest request{
        &play.tickets().image(), &p.f.game().gameImage.header(), 3, 1, 20000, Plain};
    std::vector<CompareResult> whole(size_t(300) * 20000);
    uint32_t n =
        TicketCompare(nullptr, reinterpret_cast<const TicketFileImage *>(play.tickets().image().data()),
                      request.game, whole.data(), 3, 20000, 1, Plain);
    {
      ui::TicketCheckScript script;
      std::optional<std::vector<CompareResult>> grouped = ui::checkTickets(&play, nullptr, request);
      QVERIFY(grouped);
      QCOMPARE(script.progressShown, 1);
      QVERIFY(script.groups > 1);
      QCOMPARE(grouped->size(), size_t(n));
      QCOMPARE(std::memcmp(grouped->data(), whole.data(), n * sizeof(CompareResult)), 0);
    }
    ui::TicketCheckScript cancel(1);
    QVERIFY(!ui::checkTickets(&play, nullptr, request));
    QCOMPARE(cancel.groups, 1);
  }

  void wholeEveningOfTicketWork() {
    PlayBoxFixture p;
    GameImage game = gameOf({SetRule{1, 5, 1, 39, 5, 5}, SetRule{2, 1, 1, 15, 1, 1}}, 40);
    std::strcpy(game.header().fileName, "EVENING.ZEB");
    ui::PlayBox &play = p.open(game, QStringLiteral("EVENING.ZEB"));
    platform::ClockOverride clock(QDate(1994, 1, 1), 4242);
    platform::MessageBoxScript boxes; // none is expected
    // Fill the Bucket: cage 1 all, cage 2 a few by hand.
    ui::BucketWindow &b = p.bucket();
    b.onCommand(364);
    b.cageSpin()->setCurrentValue(2);
    for (int n : {2, 4, 8, 15}) {
      b.singleSpin()->setCurrentValue(n);
      b.onCommand(365);
    }
    screenshot(&b, "playbox_bucket");
    p.builder().totalSpin()->setCurrentValue(12);
    screenshot(&p.builder(), "playbox_ticket_builder");
    p.builder().onCommand(3356);
    QCOMPARE(play.tickets().ticketCount(), 12u);
    p.type({1, 3, 4, 7, 10, 6}); // the numbers of draw 1
    QCOMPARE(play.tickets().ticketCount(), 13u);
    screenshot(play.ticketSelector(), "playbox_manual_entry");
    press(play.ticketSelector(), 801);
    play.onCommand(5022); // alter the typed ticket
    ui::TicketSelectorWindow *s = play.ticketSelector();
    screenshot(s, "playbox_alter");
    s->field(6)->setCurrentValue(36);
    press(s, 800);
    press(s, 801);
    play.onCommand(5023); // remove ticket 4
    s = play.ticketSelector();
    s->field(0)->setCurrentValue(4);
    press(s, 800);
    press(s, 801);
    QCOMPARE(play.tickets().ticketCount(), 12u);
    play.commentField()->appendPlainText(QStringLiteral("Friday night"));
    const QString tickets = p.path(QStringLiteral("EVENING.PLA"));
    {
      platform::FileDialogScript files{tickets};
      play.onCommand(5008);
    }
    QCOMPARE(play.windowTitle(), QStringLiteral("The PlayBox - ") + tickets);
    QCOMPARE(readAll(tickets).size(), qsizetype(592 + 18 * 12));
    // Reopen it, export it and check it.
    {
      platform::FileDialogScript files{tickets};
      play.onCommand(5006);
    }
    QCOMPARE(play.tickets().ticketCount(), 12u);
    QVERIFY(play.commentField()->toPlainText().contains(QStringLiteral("Friday night")));
    const QString exported = p.path(QStringLiteral("EVENING.EXP"));
    {
      platform::FileDialogScript files{exported};
      play.onCommand(5014);
      QCOMPARE(files.requests().front().initialPath, exported);
    }
    play.onCommand(3346);
    ui::WinnersCircleWindow *w = play.winnersCircle();
    w->startSpin()->setCurrentValue(1);
    w->minHitsSpin()->setCurrentValue(2);
    w->onCommand(5032);
    QVERIFY(!play.winners().results.empty());
    screenshot(&play, "playbox");
    screenshot(w, "playbox_winners_circle");
    screenshot(play.winnersBox(), "playbox_winners_box");
    const QString wins = p.path(QStringLiteral("EVENING.WIN"));
    {
      platform::FileDialogScript files{wins};
      w->onCommand(402);
    }
    const QString gamePath = p.path(QStringLiteral("EVENING.ZEB"));
    auto zeblo = [](const QStringList &arguments) {
      QProcess tool;
      tool.start(QStringLiteral(ZEBLO_BIN_DIR "/zeblo"), arguments);
      tool.waitForFinished(30000);
      return tool.readAllStandardOutput();
    };
    QCOMPARE(readAll(exported), zeblo({"tickets", "export", gamePath, tickets}));
    QCOMPARE(readAll(wins), zeblo({"tickets", "check", gamePath, tickets, "--min-hits", "2", "--start", "1",
                                   "--end", "40"}));
  }
};

QTEST_MAIN(TestPlayBox)
#include "tst_playbox.moc"
