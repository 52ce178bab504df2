// Shared pieces of the GameBox window tests: a program started in a private profile folder,
// and game files made with the core.
#pragma once

#include "gamefile/core/GameImage.h"
#include "platform/Beep.h"
#include "platform/HeldNotice.h"
#include "platform/Menu.h"
#include "platform/ScrollBar.h"
#include "shell/core/GameBoxCommands.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zeblo::test {

// Chooses the window's menu item id as a user would (a disabled item does nothing); false when
// its menu has no such item.
inline bool chooseMenuItem(platform::FrameWindow &window, int id) {
  QAction *item = platform::findMenuItem(window.menuBar(), id);
  if (item)
    item->trigger();
  return item != nullptr;
}

// Chooses the GameBox's menu item of the named command; a command without a menu item is its
// quick push button, pressed.
inline void pressCommand(ui::GameBox &box, std::string_view name) {
  std::optional<int> id = commandByName(name);
  if (!id)
    qFatal("no command is named %.*s", int(name.size()), name.data());
  if (chooseMenuItem(box, *id))
    return;
  for (const QuickButton &quick : quickButtons())
    if (quick.command == *id && box.button(quick.id)) {
      box.button(quick.id)->click();
      return;
    }
  qFatal("the GameBox offers no item or button for %.*s", int(name.size()), name.data());
}

// The same for a command known by its id (the tables of the window tests name ids).
inline void pressCommand(ui::GameBox &box, int id) { pressCommand(box, commandName(id)); }

// A one-set game of six numbers from 1 to 49 (plus extra draws), as the file's bytes.
inline QByteArray gameBytes(unsigned draws, unsigned month = 1) {
  Outcome<GameImage> created = GameImage::createNew();
  GameImage game = std::move(*created.value);
  GameHeader &header = game.header();
  header.setCount = 1;
  header.daysPlayed = 0x24;
  header.sets[0] = SetRule{1, 6, 1, 49, 1, 6};
  for (unsigned k = 0; k < draws; ++k) {
    std::array<uint8_t, 6> numbers{uint8_t(1 + k % 40), 12, 25, 33, 41, 45};
    if (numbers[0] >= 12)
      numbers[0] = 2;
    game.appendDraw(1994 + k / 300, month, 1 + k % 28, numbers);
  }
  return QByteArray(reinterpret_cast<const char *>(game.data()), qsizetype(game.usedLength()));
}

inline QString writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    qFatal("cannot write %s", qPrintable(path));
  file.write(bytes);
  return path;
}

// The bytes of a file, or none when it cannot be read.
inline QByteArray readFile(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program whose profile lives in a temporary folder and whose help library is the built one.
class ProgramFixture {
public:
  ProgramFixture() {
    qputenv("ZEBLO_CONFIG_DIR", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toLocal8Bit());
  }

  QString path(const QString &name) const { return folder.filePath(name); }

  ui::Program &make() {
    ui::ProgramOptions options;
    options.programPath = programPath;
    options.helpLibraryPath = ZEBLO_BIN_DIR;
    options.screenSize = QSize(1024, 768);
    program = std::make_unique<ui::Program>(options);
    return *program;
  }

  // Starts the program with these arguments after the program name; the exit code when it
  // ended at once.
  std::optional<int> start(const std::vector<std::string> &arguments = {}) {
    std::vector<std::string> all{ZEBLO_BIN_DIR "/pmzeblo"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return make().start(all);
  }

  ui::GameBox &box() { return *program->gameBox(); }

  QTemporaryDir folder;
  std::string programPath = ZEBLO_BIN_DIR "/pmzeblo";
  platform::BeepRecorder beeps;
  platform::NoticeClock notices;
  std::unique_ptr<ui::Program> program;
};

} // namespace zeblo::test
