// The windows on the largest game a user could hold, a keno-style game of 65,535 draws (20 of
// 1 .. 80), as the offscreen platform runs them: opening it through the GameBox's Open command
// (file read, draw check, list rebuilt) and painting the GameBox into an image; and a change of
// the Range Selector's "Total Draws to Use" over the whole game with the Total/Odd/Even and
// General Statistics dialogs and the number cycle window open, through their refresh code and
// the paints it asks for. The program runs with a profile of its own in a temporary folder; a
// message box on the way fails the benchmark.
#include "app/AssembledProgram.h"
#include "bench/RatioReporter.h"
#include "gamefile/core/GameImage.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/SpinButton.h"
#include "shell/core/GameBoxCommands.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"
#include "statistics/ui/GeneralStatisticsDialog.h"
#include "statistics/ui/NumberCycleWindow.h"
#include "statistics/ui/RangeSelectorDialog.h"
#include "statistics/ui/StatisticsCommands.h"
#include "statistics/ui/TotalOddEvenDialog.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <random>

using namespace zeblo;

namespace {

constexpr unsigned kDraws = maxDrawCount;

// The game file's bytes: one set of 20 numbers from 1 to 80, drawn every day.
QByteArray largestGame() {
  GameImage game =
      std::move(*GameImage::allocate(ZEBLO_GAME_HEADER_SIZE + size_t(kDraws) * ZEBLO_DRAW_RECORD_SIZE));
  GameHeader &h = game.header();
  h.headerSize = ZEBLO_GAME_HEADER_SIZE;
  h.setCount = 1;
  h.daysPlayed = 0x7F;
  h.sets[0] = SetRule{1, 20, 1, 80, 1, 20};
  std::memcpy(h.signature, ZEBLO_GAME_SIGNATURE, sizeof h.signature);
  std::mt19937 rng(1994);
  std::array<uint8_t, 80> pool{};
  for (unsigned n = 0; n < pool.size(); ++n)
    pool[n] = uint8_t(n + 1);
  for (unsigned k = 0; k < kDraws; ++k) {
    std::shuffle(pool.begin(), pool.end(), rng);
    game.appendDraw(1900 + k / 336, 1 + k / 28 % 12, 1 + k % 28, std::span(pool.data(), 20));
  }
  return QByteArray(reinterpret_cast<const char *>(game.data()), qsizetype(game.usedLength()));
}

struct Started {
  QTemporaryDir folder;
  std::unique_ptr<app::AssembledProgram> assembled;
  ui::Program *program = nullptr;
  ui::DialogHost *host = nullptr;
  ui::StatisticsCommands *statistics = nullptr;
  QString gamePath;

  Started() {
    qputenv("ZEBLO_CONFIG_DIR", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toLocal8Bit());
    gamePath = folder.filePath(QStringLiteral("KENO.ZEB"));
    QFile file(gamePath);
    file.open(QIODevice::WriteOnly);
    file.write(largestGame());
    file.close();
    ui::ProgramOptions options;
    options.programPath = ZEBLO_BIN_DIR "/pmzeblo";
    options.helpLibraryPath = ZEBLO_BIN_DIR;
    options.screenSize = QSize(1024, 768);
    assembled = std::make_unique<app::AssembledProgram>(options);
    if (assembled->program.start({ZEBLO_BIN_DIR "/pmzeblo"})) {
      assembled.reset();
      return;
    }
    program = &assembled->program;
    host = &assembled->dialogHost;
    statistics = &assembled->statistics;
  }
  ~Started() {
    if (assembled)
      program->shutdown();
  }

  bool open() {
    platform::FileDialogScript files{gamePath};
    program->gameBox()->onCommand(command::Open);
    return program->game.drawCount() == kDraws;
  }
};

void BM_OpenAndPaintLargestGame(benchmark::State &state) {
  Started started;
  if (!started.program) {
    state.SkipWithError("the program did not start");
    return;
  }
  ui::GameBox &box = *started.program->gameBox();
  platform::MessageBoxScript messages;
  QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    platform::FileDialogScript files{started.gamePath};
    box.onCommand(command::Open);
    box.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  if (!messages.shown().isEmpty())
    state.SkipWithError("a message box came up");
  else if (started.program->game.drawCount() != kDraws)
    state.SkipWithError("the game was not opened");
}

// Total Draws to Use set to the whole game and back by one draw, alternately, so that every
// change is a real one; each change refreshes the three windows before it returns, and the
// paints they ask for run right after it.
void BM_RangeChangeThroughTheWindows(benchmark::State &state) {
  Started started;
  platform::MessageBoxScript messages;
  if (!started.program || !started.open()) {
    state.SkipWithError("the program did not start or the game was not opened");
    return;
  }
  ui::GameBox &box = *started.program->gameBox();
  box.onCommand(2600); // Total/Odd/Even
  box.onCommand(3410); // General Statistics
  ui::GeneralStatisticsDialog *general = started.statistics->generalStatistics();
  box.onCommand(3136); // the Range Selector
  ui::RangeSelectorDialog *selector = ui::rangeSelectorOf(*started.host);
  if (!general || !started.statistics->totalOddEven() || !selector) {
    state.SkipWithError("a statistics window did not open");
    return;
  }
  general->onCommand(ui::general::CycleButton);
  ui::NumberCycleWindow *cycle = started.statistics->cycleWindow();
  if (!cycle) {
    state.SkipWithError("the number cycle window did not open");
    return;
  }
  QApplication::processEvents();
  unsigned i = 0;
  for (auto _ : state) {
    selector->spin(311)->setValue(int(kDraws - (i++ % 2)));
    QApplication::processEvents();
  }
  if (!messages.shown().isEmpty())
    state.SkipWithError("a message box came up");
  else if (const DrawRange &range = started.statistics->drawRange().range();
           range.drawsToUse + 1 < kDraws || range.endDraw != kDraws)
    state.SkipWithError("the range did not follow the spin button");
}

} // namespace

BENCHMARK(BM_RangeChangeThroughTheWindows)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK(BM_OpenAndPaintLargestGame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
