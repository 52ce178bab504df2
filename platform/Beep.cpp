/*
 * Sounds a tone by writing it once as a WAV file in the cache folder and handing that to an
 * external player. When a step fails or the values are out of range, the desktop bell rings
 * instead. An active recorder takes the beep before any of this.
 */
#include "platform/Beep.h"

#include "platform/AtomicFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace zeblo::platform {

namespace {

BeepRecorder *activeRecorder = nullptr;
constexpr int kRate = 22050;

void append16(QByteArray &bytes, uint16_t value) {
  char b[2];
  qToLittleEndian(value, b);
  bytes.append(b, 2);
}
void append32(QByteArray &bytes, uint32_t value) {
  char b[4];
  qToLittleEndian(value, b);
  bytes.append(b, 4);
}

// A mono 16-bit sine tone as a WAV file.
QByteArray toneWave(int frequency, int milliseconds) {
  uint32_t samples = uint32_t(qint64(kRate) * milliseconds / 1000);
  QByteArray wave("RIFF");
  // The RIFF size counts what follows it: 36 header bytes plus two per sample. A 200 ms tone has
  // 4410 samples, so 8820 data bytes and a size of 8856.
  append32(wave, 36 + samples * 2);
  wave += "WAVEfmt ";
  append32(wave, 16);
  append16(wave, 1);
  append16(wave, 1);
  append32(wave, kRate);
  append32(wave, kRate * 2);
  append16(wave, 2);
  append16(wave, 16);
  wave += "data";
  append32(wave, samples * 2);
  for (uint32_t i = 0; i < samples; ++i) {
    double value = std::sin(2 * std::numbers::pi * frequency * i / kRate) * 8000;
    append16(wave, uint16_t(int16_t(value)));
  }
  return wave;
}

QString player() {
  for (const char *name : {"paplay", "pw-play", "aplay"})
    if (QString path = QStandardPaths::findExecutable(QLatin1String(name)); !path.isEmpty())
      return path;
  return QString();
}

} // namespace

void beep(int frequency, int milliseconds) {
  if (BeepRecorder *recorder = BeepRecorder::active()) {
    recorder->beeps.append({frequency, milliseconds});
    return;
  }
  // The search for a player runs once per process, so one installed later is not noticed until a
  // restart.
  static const QString command = player();
  // The limit of ten seconds keeps a cached tone to about 441,000 bytes.
  if (!command.isEmpty() && frequency > 0 && milliseconds > 0 && milliseconds <= 10000) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QString file = folder + QStringLiteral("/beep-%1-%2.wav").arg(frequency).arg(milliseconds);
    if (QFileInfo::exists(file) ||
        (QDir().mkpath(folder) && writeFileAtomically(file, toneWave(frequency, milliseconds)).ok)) {
      if (QProcess::startDetached(command, {file}))
        return;
    }
  }
  QApplication::beep();
}

// Recorders nest: each restores the one before it, so they must be destroyed in reverse order.
BeepRecorder::BeepRecorder() : previous_(activeRecorder) { activeRecorder = this; }
BeepRecorder::~BeepRecorder() { activeRecorder = previous_; }
BeepRecorder *BeepRecorder::active() { return activeRecorder; }

} // namespace zeblo::platform
