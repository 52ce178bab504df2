/*
 * Exercises Profile, which keeps byte values under an application name and a key, mostly by
 * writing through one instance and reading the file back through another. The tests share one
 * temporary folder that lives as long as the test object, and init() deletes the profile and its
 * .damaged copy so that no state carries over. A profile has to be opened before it reads or
 * writes. Opening separates two kinds of bad file: an oversized one is refused, a damaged one
 * opens empty and is copied aside.
 */
#include "platform/Profile.h"
#include "platform/ProfileLocation.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zeblo::platform;

class TestProfile : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // The zeblo subfolder is not created here: tests that write the file themselves call mkpath
  // first.
  QString path() const { return dir_.filePath("zeblo/PMZEBLO.INI"); }

private slots:
  // Runs before each test function and each data row. Otherwise the .damaged copy of one row would
  // still be there for the next. Removing an absent file merely returns false.
  void init() {
    QFile::remove(path());
    QFile::remove(path() + ".damaged");
  }

  void valuesRoundTripThroughTheFile() {
    // 8 + 28 = 36 bytes. The explicit lengths matter: without them the constructor would stop at
    // the first zero byte, and binary below would be empty.
    const QByteArray swp = QByteArray("\x01\x00\x00\x00\x2c\x01\x00\x00", 8) + QByteArray(28, '\xAB');
    const QByteArray binary("\x00\n\t%\xFF", 5);
    {
      Profile profile;
      QVERIFY(profile.open(path())); // creates the folder
      QVERIFY(profile.writeU32("PMZEBLO", "VERSION", 1010));
      // Length 3 includes the terminating NUL, which has to survive as part of the value.
      QVERIFY(profile.write("PMZEBLO", "CLOSEMSG", QByteArray("NO", 3)));
      QVERIFY(profile.write("PMZEBLOSWP", "SWPF", swp));
      // Tab and newline separate fields and records in the file, so names holding them must be
      // encoded just as values are.
      QVERIFY(profile.write("odd name\t=[]", "key with\nnewline", binary));
      QVERIFY(profile.write("PMZEBLO", "EMPTY", QByteArray()));
    }
    Profile reopened;
    QVERIFY(reopened.open(path()));
    QVERIFY(!reopened.wasDamaged());
    QCOMPARE(reopened.queryU32("PMZEBLO", "VERSION"), std::optional<uint32_t>(1010));
    QCOMPARE(reopened.query("PMZEBLO", "CLOSEMSG"), std::optional<QByteArray>(QByteArray("NO", 3)));
    QCOMPARE(reopened.query("PMZEBLOSWP", "SWPF"), std::optional<QByteArray>(swp));
    QCOMPARE(reopened.query("odd name\t=[]", "key with\nnewline"), std::optional<QByteArray>(binary));
    // An empty value is still a value: it comes back as empty bytes and not as nullopt.
    QCOMPARE(reopened.query("PMZEBLO", "EMPTY"), std::optional<QByteArray>(QByteArray()));
  }

  void absentKeysAndDeletionsReadAsFailure() {
    Profile profile;
    QVERIFY(profile.open(path()));
    QVERIFY(!profile.query("PMZEBLO", "XRIGHT"));
    QVERIFY(profile.write("PMZEBLO", "YTOP", QByteArray("1234")));
    QVERIFY(!profile.queryU32("PMZEBLO", "XRIGHT"));
    QVERIFY(profile.write("PMZEBLOSWP", "SWPF", QByteArray(36, 'a')));
    QVERIFY(profile.write("PMZEBLOSWP", "FONT", QByteArray(56, 'b')));

    QVERIFY(profile.write("PMZEBLO", "YTOP", std::nullopt)); // writing no value deletes
    QVERIFY(!profile.contains("PMZEBLO", "YTOP"));
    // Removing an absent key counts as success.
    QVERIFY(profile.remove("PMZEBLO", "never there"));
    QVERIFY(profile.removeApplication("PMZEBLOSWP"));
    QVERIFY(!profile.contains("PMZEBLOSWP", "SWPF"));
    QVERIFY(!profile.contains("PMZEBLOSWP", "FONT"));

    // A second instance shows that the deletions reached the file and not just the memory of the
    // first.
    Profile reopened;
    QVERIFY(reopened.open(path()));
    QVERIFY(!reopened.contains("PMZEBLOSWP", "SWPF"));
    QVERIFY(!reopened.contains("PMZEBLO", "YTOP"));
  }

  void closedProfileReadsNothingAndWritesNothing() {
    Profile profile;
    QVERIFY(!profile.write("PMZEBLO", "VERSION", QByteArray("x")));
    QVERIFY(!profile.query("PMZEBLO", "VERSION"));
    QVERIFY(!profile.removeApplication("PMZEBLOSWP"));
    QVERIFY(!QFile::exists(path()));
  }

  void folderThatCannotBeCreatedFailsToOpen() {
    // A plain file stands where a folder is needed, so the path below it cannot be created,
    // whatever the user's permissions.
    QFile blocker(dir_.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    Profile profile;
    QVERIFY(!profile.open(dir_.filePath("blocker/zeblo/PMZEBLO.INI")));
    QVERIFY(!profile.isOpen());
  }

  // A file far larger than any profile (a disk image by mistake) is refused by its size before
  // it is read: the profile stays closed and the file is left alone. One at the limit is read
  // (and is damaged).
  void oversizedFileIsRefusedBeforeItIsRead() {
    // One byte over the limit, then 3 GiB (3,221,225,472 bytes), which would turn negative if the
    // size were narrowed to a signed 32-bit int.
    for (qint64 size : {qint64(Profile::kMaxFileSize) + 1, qint64(3) << 30}) {
      QVERIFY(QDir().mkpath(dir_.filePath("zeblo")));
      QFile file(path());
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.resize(size)); // sparse
      file.close();
      Profile profile;
      QVERIFY(!profile.open(path()));
      QVERIFY(!profile.isOpen());
      QCOMPARE(QFileInfo(path()).size(), size);
      QVERIFY(!QFile::exists(path() + ".damaged"));
    }
    // The file is still 3 GiB from the last pass. Cut to exactly the limit it holds only zero
    // bytes, so it is read and found damaged.
    QVERIFY(QFile::resize(path(), qint64(Profile::kMaxFileSize)));
    Profile profile;
    QVERIFY(profile.open(path()));
    QVERIFY(profile.wasDamaged());
  }

  void damagedFileOpensEmptyAndIsKeptAside_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("garbage") << QByteArray("\x00\x01\x02 binary junk", 16);
    QTest::newRow("empty file") << QByteArray();
    // The closing "end" line carries the number of records. Without it, a file cut off after a
    // complete line would look whole.
    QTest::newRow("cut short") << QByteArray("ZEBLO profile 1\nPMZEBLO\tVERSION\tf2030000\n");
    QTest::newRow("count mismatch") << QByteArray("ZEBLO profile 1\nPMZEBLO\tVERSION\tf2030000\nend 2\n");
    // Seven digits leave the last byte with only half of its pair.
    QTest::newRow("odd hex") << QByteArray("ZEBLO profile 1\nPMZEBLO\tVERSION\tf203000\nend 1\n");
    QTest::newRow("bad hex digit") << QByteArray("ZEBLO profile 1\nPMZEBLO\tVERSION\tzz\nend 1\n");
    QTest::newRow("missing field") << QByteArray("ZEBLO profile 1\nPMZEBLO\tf2030000\nend 1\n");
    QTest::newRow("other header") << QByteArray("[PMZEBLO]\nVERSION=1010\n");
  }
  void damagedFileOpensEmptyAndIsKeptAside() {
    QFETCH(QByteArray, text);
    QDir().mkpath(QFileInfo(path()).absolutePath());
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    Profile profile;
    // Damage does not make open() fail; wasDamaged() is the only sign of it here.
    QVERIFY(profile.open(path()));
    QVERIFY(profile.wasDamaged());
    QVERIFY(!profile.query("PMZEBLO", "VERSION"));
    QFile aside(path() + ".damaged");
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), text);
    // The profile is usable again: the next write replaces the damaged file.
    QVERIFY(profile.writeU32("PMZEBLO", "VERSION", 1010));
    Profile reopened;
    QVERIFY(reopened.open(path()));
    QVERIFY(!reopened.wasDamaged());
    QCOMPARE(reopened.queryU32("PMZEBLO", "VERSION"), std::optional<uint32_t>(1010));
  }

  void serializedTextIsReadable() {
    Profile::Contents contents;
    // Least significant byte first: f2 03 00 00 is 0x03F2, that is 2 + 15*16 + 3*256 = 1010.
    contents["PMZEBLO"]["VERSION"] = QByteArray("\xf2\x03\x00\x00", 4);
    QCOMPARE(Profile::serialize(contents),
             QByteArray("ZEBLO profile 1\nPMZEBLO\tVERSION\tf2030000\nend 1\n"));
    QCOMPARE(Profile::parse(Profile::serialize(contents)), std::optional<Profile::Contents>(contents));
  }

  void profileLivesWhereTheLocationSays() {
    // Set before profilePath() is called. The override is the folder itself, with no zeblo
    // subfolder added.
    qputenv("ZEBLO_CONFIG_DIR", QFile::encodeName(dir_.filePath("override")));
    Profile profile;
    QVERIFY(profile.open(profilePath()));
    QVERIFY(profile.writeU32("PMZEBLO", "XRIGHT", 800));
    QVERIFY(QFile::exists(dir_.filePath("override/PMZEBLO.INI")));
    qunsetenv("ZEBLO_CONFIG_DIR");
  }
};

// No widgets are involved, so the test runs without a display.
QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
