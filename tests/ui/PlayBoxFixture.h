// A started program with a game open and the PlayBox plugged in; helpers to reach the PlayBox
// windows and to build games and ticket files for them.
#pragma once

#include "EditingFixture.h"
#include "platform/EntryField.h"
#include "playbox/ui/BucketWindow.h"
#include "playbox/ui/PlayBox.h"
#include "playbox/ui/PlayBoxCommands.h"
#include "playbox/ui/TicketBuilderWindow.h"
#include "playbox/ui/TicketListView.h"
#include "playbox/ui/TicketSelectorWindow.h"
#include "playbox/ui/WinnersBoxDialog.h"
#include "playbox/ui/WinnersCircleWindow.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>
#include <initializer_list>

namespace zeblo::test {

// Presses a tool window's image button as the user does: a click on the control with that id.
inline void press(ui::ToolWindow *window, int id) {
  QToolButton *button = window ? window->imageButton(id) : nullptr;
  if (!button)
    qFatal("no button %d to press", id);
  button->click();
}

class PlayBoxFixture {
public:
  PlayBoxFixture() : commands(f.playBoxes) {}

  // Opens the game and the PlayBox.
  ui::PlayBox &open(const GameImage &game, const QString &name = QStringLiteral("GAME.ZEB")) {
    f.openGame(game, name);
    test::pressCommand(f.box(), "playBox");
    if (!commands->playBox())
      qFatal("the PlayBox did not open");
    return *commands->playBox();
  }
  ui::PlayBox &play() { return *commands->playBox(); }
  ui::BucketWindow &bucket() {
    test::chooseMenuItem(play(), ui::playbox::Bucket);
    return *play().bucketWindow();
  }
  ui::TicketBuilderWindow &builder() {
    test::chooseMenuItem(play(), ui::playbox::TicketBuilder);
    return *play().ticketBuilder();
  }
  // Generates total tickets at random from a full Bucket of cage 1 (and the others).
  void generate(unsigned total) {
    for (unsigned c = 0; c < f.program->game.cageCount; ++c)
      fillBucketCage(commands->bucket().state(), f.program->game.gameImage.view(), c);
    builder().totalSpin()->setCurrentValue(int(total));
    builder().onCommand(3356);
  }
  // Appends one typed ticket through Manual Ticket Entry (the selector stays open).
  void type(std::initializer_list<int> numbers) {
    play().openSelector(selector::ManualEntry);
    ui::TicketSelectorWindow *s = play().ticketSelector();
    unsigned k = 2;
    for (int n : numbers)
      s->field(k++)->setCurrentValue(n);
    press(s, 800);
  }
  QString path(const QString &name) const { return f.path(name); }

  // Any box a test does not answer fails it at once with its title and text.
  platform::MessageBoxScript unexpected;
  platform::FileDialogScript unexpectedFiles;
  EditingFixture f;
  ui::PlayBoxCommands *commands;
};

inline GameImage gameOf(std::initializer_list<SetRule> sets, unsigned draws = 0) {
  GameImage game = std::move(*GameImage::createNew().value);
  GameHeader &h = game.header();
  h.daysPlayed = 0x12;
  h.setCount = uint16_t(sets.size());
  unsigned i = 0;
  for (const SetRule &s : sets)
    h.sets[i++] = s;
  const unsigned picks = game.view().totalPicks(), low = h.sets[0].low;
  // appendDraw may move the image, so h is not used below.
  for (unsigned k = 0; k < draws; ++k) {
    std::vector<uint8_t> n(picks);
    for (unsigned p = 0; p < picks; ++p)
      n[p] = uint8_t(std::min<unsigned>(low + (k + p * 3) % 10, 99));
    game.appendDraw(1994 + k / 336, 1 + (k / 28) % 12, 1 + k % 28, std::span<const uint8_t>(n));
  }
  return game;
}

} // namespace zeblo::test
