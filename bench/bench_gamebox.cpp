// Opening the largest game a user could hold, a keno-style game of 65,535 draws (20 of 1 .. 80),
// through the GameBox's Open command (file read, draw check, list rebuilt) and painting the
// GameBox into an image, as the offscreen platform does it. The program runs with a profile of
// its own in a temporary folder; a message box on the way fails the benchmark.
#include "bench/RatioReporter.h"
#include "gamefile/core/GameImage.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "shell/core/GameBoxCommands.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"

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
  std::unique_ptr<ui::Program> program;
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
    program = std::make_unique<ui::Program>(options);
    if (program->start({ZEBLO_BIN_DIR "/pmzeblo"}))
      program.reset();
  }
  ~Started() {
    if (program)
      program->shutdown();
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

} // namespace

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
