// What the programs answer before their windows: whether Qt's platform will find a display, and
// pmzeblo and zeblo-install started without one, asked for help or for their version.
#include "base/Version.h"
#include "platform/StartupCheck.h"

#include <QProcess>
#include <QtTest>
#include <map>
#include <set>
#include <sstream>

using namespace zeblo::platform;

namespace {

using Variables = std::map<std::string, std::string>;

// Builds a fake environment from two lambdas that own copies of the map and the set, so it stays
// valid after the caller's temporaries are gone. A name missing from the map gives nullopt, while
// one set to "" gives an empty string, so a test can tell unset from empty. A path exists only if
// it is in files.
StartupEnvironment environmentOf(const Variables &variables, std::set<std::string> files = {}) {
  return StartupEnvironment{[variables](const char *name) -> std::optional<std::string> {
                              auto found = variables.find(name);
                              // The explicit std::optional gives both branches of the conditional
                              // a common type; nullopt and a bare string have none.
                              return found == variables.end() ? std::nullopt : std::optional(found->second);
                            },
                            [files](const std::string &path) { return files.count(path) > 0; }};
}

// Puts a program path in front, as in argv, so the options under test start at index 1:
// {"-platform", "offscreen"} becomes three strings.
std::vector<std::string> argumentsOf(const QStringList &list) {
  std::vector<std::string> arguments{"/usr/bin/pmzeblo"};
  for (const QString &argument : list)
    arguments.push_back(argument.toStdString());
  return arguments;
}

} // namespace

// Lets QtTest store the map in a data column. The alias is needed here and in QFETCH, because the
// comma in std::map<std::string, std::string> would split the macro's argument.
Q_DECLARE_METATYPE(Variables)

class TestStartupCheck : public QObject {
  Q_OBJECT
private slots:
  void displayFoundByPlatform_data() {
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("wayland0"); // the default Wayland socket exists
    QTest::addColumn<bool>("available");
    QTest::newRow("nothing set") << Variables{} << QStringList{} << false << false;
    // A variable that is set but empty counts as no display.
    QTest::newRow("empty DISPLAY") << Variables{{"DISPLAY", ""}} << QStringList{} << false << false;
    QTest::newRow("X11 desktop") << Variables{{"DISPLAY", ":0"}} << QStringList{} << false << true;
    QTest::newRow("Wayland desktop") << Variables{{"WAYLAND_DISPLAY", "wayland-1"}} << QStringList{} << false
                                     << true;
    QTest::newRow("Wayland socket handed over")
        << Variables{{"WAYLAND_SOCKET", "5"}} << QStringList{} << false << true;
    // The runtime folder alone proves nothing: this row and the next differ only in whether the
    // socket file exists, and the answer follows the file.
    QTest::newRow("default Wayland socket")
        << Variables{{"XDG_RUNTIME_DIR", "/run/user/1000"}} << QStringList{} << true << true;
    QTest::newRow("runtime folder without a socket")
        << Variables{{"XDG_RUNTIME_DIR", "/run/user/1000"}} << QStringList{} << false << false;
    // This platform needs no display, so no other variable is set.
    QTest::newRow("offscreen") << Variables{{"QT_QPA_PLATFORM", "offscreen"}} << QStringList{} << false
                               << true;
    // Naming a platform narrows the search: a Wayland display does not help when xcb is asked for.
    QTest::newRow("xcb asked, no DISPLAY")
        << Variables{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}} << QStringList{} << false
        << false;
    // The part after the colon holds options and must not spoil the match on the name xcb.
    QTest::newRow("xcb with its options")
        << Variables{{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":1"}} << QStringList{} << false << true;
    QTest::newRow("wayland asked, only DISPLAY")
        << Variables{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}} << QStringList{} << false << false;
    // In a list parted by semicolons one usable platform is enough: wayland finds nothing here,
    // but xcb finds :0.
    QTest::newRow("wayland then xcb")
        << Variables{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}} << QStringList{} << false << true;
    // The variable alone would give false, as xcb has no DISPLAY, so true shows that the argument
    // was used.
    QTest::newRow("-platform wins over the variable")
        << Variables{{"QT_QPA_PLATFORM", "xcb"}} << QStringList{"-platform", "offscreen"} << false << true;
    // Were the spelling with two dashes ignored, DISPLAY would make the answer true.
    QTest::newRow("--platform") << Variables{{"DISPLAY", ":0"}} << QStringList{"--platform", "wayland"}
                                << false << false;
    QTest::newRow("-display names the X server")
        << Variables{} << QStringList{"-display", ":2"} << false << true;
    // The last argument has no value after it, so it names no platform, and with nothing set the
    // answer stays false.
    QTest::newRow("a game file named like an option")
        << Variables{} << QStringList{"-platform"} << false << false;
  }

  void displayFoundByPlatform() {
    QFETCH(Variables, variables);
    QFETCH(QStringList, arguments);
    QFETCH(bool, wayland0);
    QFETCH(bool, available);
    std::set<std::string> files;
    // Must equal XDG_RUNTIME_DIR of the rows above plus the default socket name, or the socket row
    // would fail.
    if (wayland0)
      files.insert("/run/user/1000/wayland-0");
    QCOMPARE(displayAvailable(argumentsOf(arguments), environmentOf(variables, files)), available);
  }

  void helpVersionAndMissingDisplayAnswered_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode"); // -1: the program goes on
    QTest::addColumn<QString>("out");  // the start of standard output
    QTest::addColumn<QString>("err");
    // Compared whole, final newline included, so a change to the program's message must be made
    // here too.
    const QString noDisplay =
        "pmzeblo: no display to open the windows on (DISPLAY and WAYLAND_DISPLAY are not "
        "set); start it on the desktop, or without one as: xvfb-run pmzeblo\n";
    // Taken from the function in base/Version.h, so a new version number needs no change in this
    // test.
    const QString version = QString::fromStdString(zeblo::versionNotice("pmzeblo"));
    QTest::newRow("display") << QStringList{"A.ZEB"} << true << -1 << ""
                             << "";
    QTest::newRow("no display") << QStringList{"A.ZEB"} << false << 1 << "" << noDisplay;
    QTest::newRow("help without a display")
        << QStringList{"--help"} << false << 0 << "usage: pmzeblo [-switch]"
        << "";
    QTest::newRow("version without a display") << QStringList{"--version"} << false << 0 << version << "";
    // --help counts only as the first argument; after -x nothing is printed and the program goes
    // on.
    QTest::newRow("help after a switch is a game file") << QStringList{"-x", "--help"} << true << -1 << ""
                                                        << "";
  }

  void helpVersionAndMissingDisplayAnswered() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    std::ostringstream outText;
    std::ostringstream errText;
    const ProgramDescription program{"pmzeblo", "usage: pmzeblo [-switch] [game-file]"};
    // Both streams and the environment are passed in, so this runs in the test's own process
    // without touching its real output or variables.
    std::optional<int> answer =
        answerBeforeWindowSystem(argumentsOf(arguments), program, outText, errText,
                                 environmentOf(display ? Variables{{"DISPLAY", ":0"}} : Variables{}));
    // An empty optional means the program goes on, which the table writes as -1.
    QCOMPARE(answer.value_or(-1), exitCode);
    QVERIFY2(QString::fromStdString(outText.str()).startsWith(out), outText.str().c_str());
    QCOMPARE(QString::fromStdString(errText.str()), err);
  }

  // The built programs, started as a user would in a terminal without a display.
  void programsStartedWithoutADisplay_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // the start of standard output
    // Counts newlines, so a message of one finished line is 1 and silence is 0.
    QTest::addColumn<int>("errLines");
    for (const QString program : {"pmzeblo", "zeblo-install"}) {
      // Kept in a variable because name.data() is read by three addRow calls.
      const QByteArray name = program.toLatin1();
      QTest::addRow("%s", name.data()) << program << QStringList{} << 1 << "" << 1;
      QTest::addRow("%s --help", name.data())
          << program << QStringList{"--help"} << 0 << "usage: " + program << 0;
      QTest::addRow("%s --version", name.data())
          << program << QStringList{"--version"} << 0
          << QString::fromStdString(zeblo::versionNotice(program.toStdString())) << 0;
    }
    QTest::newRow("pmzeblo with a game file") << "pmzeblo" << QStringList{"A.ZEB"} << 1 << "" << 1;
  }

  void programsStartedWithoutADisplay() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(int, errLines);
    QTemporaryDir home;
    // Starts from the real environment, so that the programs still find what they need to run,
    // then drops the five display variables; otherwise the tester's own desktop would be found.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
      environment.remove(name);
    // Keeps the started programs away from the user's own home and settings.
    environment.insert("HOME", home.path());
    environment.insert("ZEBLO_CONFIG_DIR", home.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZEBLO_BIN_DIR "/") + program, arguments);
    // Also false when the program could not be started at all.
    QVERIFY(process.waitForFinished(30000));
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QString standardOut = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString standardErr = QString::fromLocal8Bit(process.readAllStandardError());
    // An empty expectation demands no output at all; startsWith alone would accept any text.
    QVERIFY2(out.isEmpty() ? standardOut.isEmpty() : standardOut.startsWith(out), qPrintable(standardOut));
    QCOMPARE(standardErr.count(u'\n'), errLines);
    if (errLines > 0)
      QVERIFY2(standardErr.contains("xvfb-run " + program), qPrintable(standardErr));
  }
};

// Runs on QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestStartupCheck)
#include "tst_startupcheck.moc"
