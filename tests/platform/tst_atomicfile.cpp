/*
 * Checks writing and reading whole files on a real file system: a round trip, a write that breaks
 * off part way, and paths that do not exist. The tests work in temporary folders, and the broken
 * write is forced by lowering the process's file size limit around that one call.
 */
#include "platform/AtomicFile.h"

#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

using namespace zeblo::platform;

namespace {
QByteArray contents(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

class TestAtomicFile : public QObject {
  Q_OBJECT
private slots:
  void writesAndReadsBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8("Spiel ä.ZEB"));
    // The length is given because the first byte is zero: 3 bytes and 11 letters make 14.
    const QByteArray bytes("\x00\x01\xFFqozvexruTNB", 14);
    QVERIFY(writeFileAtomically(path, bytes).ok);
    QByteArray read;
    QVERIFY(readWholeFile(path, read).ok);
    QCOMPARE(read, bytes);
  }

  // A disk that fills up during the write leaves the old file byte for byte as it was and no
  // temporary file behind.
  void fullDiskLeavesTheOldFileIntact() {
    QTemporaryDir dir;
    const QString path = dir.filePath("GAME.ZEB");
    const QByteArray old(300, 'o');
    QVERIFY(writeFileAtomically(path, old).ok);

    struct rlimit saved;
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // The default action of SIGXFSZ ends the process; ignored, the write past 100 bytes returns an
    // error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    zeblo::FileResult result = writeFileAtomically(path, QByteArray(5000, 'n'));
    // Put back before the checks, since a failed QVERIFY leaves the function at once.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!result.ok);
    QVERIFY(result.error != 0);
    QCOMPARE(contents(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"GAME.ZEB"});
  }

  void missingFolderFails() {
    QTemporaryDir dir;
    QVERIFY(!writeFileAtomically(dir.filePath("no/such/folder/X.ZEB"), "x").ok);
    QByteArray read;
    QVERIFY(!readWholeFile(dir.filePath("absent"), read).ok);
  }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
