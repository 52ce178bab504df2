// The whole program started as pmzeblo starts it, in a private profile folder, with its boxes,
// file dialogs, beeps, saved notices and clock under the test's control; and
// a way to act on the modal dialog that a command opens.
#pragma once

#include "support/GameBoxFixture.h"

#include "app/AssembledProgram.h"
#include "gamefile/core/GameImage.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/HeldNotice.h"
#include "platform/MessageBox.h"
#include "platform/SpinButton.h"
#include "platform/TemplateDialog.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace zeblo::test {

class EditingFixture {
public:
  EditingFixture() : clock(QDate(1994, 12, 31), 1) {
    qputenv("ZEBLO_CONFIG_DIR", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toLocal8Bit());
    ui::ProgramOptions options;
    options.programPath = ZEBLO_BIN_DIR "/pmzeblo";
    options.helpLibraryPath = ZEBLO_BIN_DIR;
    options.screenSize = QSize(1024, 768);
    assembled = std::make_unique<app::AssembledProgram>(options);
    program = &assembled->program;
    host = &assembled->dialogHost;
    statistics = &assembled->statistics;
    playBoxes = &assembled->playBox;
    std::optional<int> ended = program->start({ZEBLO_BIN_DIR "/pmzeblo"});
    if (ended)
      qFatal("the program did not start");
  }
  ~EditingFixture() {
    platform::MessageBoxScript quiet; // nothing may be asked while the program ends
    quiet.setUnscriptedHandler([](const platform::ShownMessage &) {});
    program->shutdown();
    assembled.reset();
  }

  QString path(const QString &name) const { return folder.filePath(name); }
  ui::GameBox &box() { return *program->gameBox(); }
  GameState &game() { return program->game; }
  BucketState &bucket() { return playBoxes->bucket().state(); }

  // Writes a game file and opens it through "~Open".
  void openGame(const GameImage &image, const QString &name = QStringLiteral("GAME.ZEB")) {
    QFile file(path(name));
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char *>(image.data()), qsizetype(image.usedLength()));
    file.close();
    platform::FileDialogScript files{path(name)};
    test::pressCommand(box(), "open");
  }

  // Runs the command; each step acts on the next modal dialog it opens, in order.
  void runModal(int command, std::vector<std::function<void(platform::TemplateDialog &)>> steps) {
    auto queue =
        std::make_shared<std::vector<std::function<void(platform::TemplateDialog &)>>>(std::move(steps));
    auto seen = std::make_shared<QList<QWidget *>>();
    auto poll = std::make_shared<std::function<void()>>();
    // The poll re-arms itself through a weak reference: a strong one would keep it (and all it
    // holds) alive for ever.
    std::weak_ptr<std::function<void()>> self = poll;
    // A dialog that never comes ends the test after ten seconds, not at the test runner's limit.
    auto polls = std::make_shared<int>(0);
    *poll = [queue, seen, self, polls] {
      if (++*polls > 2000)
        qFatal("a modal dialog expected by the test did not open within ten seconds");
      auto *dialog = qobject_cast<platform::TemplateDialog *>(QApplication::activeModalWidget());
      if (dialog && !seen->contains(dialog) && !queue->empty()) {
        seen->append(dialog);
        auto step = queue->front();
        queue->erase(queue->begin());
        step(*dialog);
      }
      if (auto again = self.lock(); again && !queue->empty())
        QTimer::singleShot(5, *again);
    };
    QTimer::singleShot(0, *poll);
    test::pressCommand(box(), command);
    if (!queue->empty())
      qFatal("a modal dialog expected by the test did not open");
  }

  QTemporaryDir folder;
  // The panel the help window shows last (0: none).
  int shownHelpPanel() { return program->help().instance() ? program->help().instance()->shownPanel() : 0; }
  platform::BeepRecorder beeps;
  platform::NoticeClock notices;
  platform::ClockOverride clock;
  // The whole program, as pmzeblo makes it, and its parts.
  std::unique_ptr<app::AssembledProgram> assembled;
  ui::Program *program = nullptr;
  ui::DialogHost *host = nullptr;
  ui::StatisticsCommands *statistics = nullptr;
  ui::PlayBoxCommands *playBoxes = nullptr;
};

inline platform::SpinButton *spinOf(platform::TemplateDialog &d, int id) { return d.spin(id); }
inline void typeValue(platform::TemplateDialog &d, int id, int value) { d.spin(id)->setValue(value); }
inline void press(platform::TemplateDialog &d, int id) { d.button(id)->click(); }
inline void arrow(platform::TemplateDialog &d, int id, bool up) {
  QTest::keyClick(d.spin(id), up ? Qt::Key_Up : Qt::Key_Down);
}

// A one-set game of the given numbers per draw, played on Wednesdays and Saturdays.
inline GameImage sixOf49(unsigned draws) {
  GameImage game = std::move(*GameImage::createNew().value);
  GameHeader &h = game.header();
  h.daysPlayed = 0x12;
  h.sets[0] = SetRule{1, 6, 1, 49, 6, 6};
  for (unsigned k = 0; k < draws; ++k) {
    uint8_t n[6] = {uint8_t(1 + k % 40), 42, 43, 44, 45, 46};
    game.appendDraw(1994, 1 + k / 28, 1 + k % 28, n);
  }
  return game;
}

} // namespace zeblo::test
