#include "toolkit/picture_formats.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The game started where it cannot work: each time it says what is wrong in
// one line on stderr and ends with status 1, without a core dump and without
// printing anything else.

namespace {

// The game ends within a second where it cannot work; this long means it hangs.
constexpr int WAIT_MS = 15000;

// A display number no X server listens on.
const QString NO_SUCH_DISPLAY = QStringLiteral(":9999");

using Settings = QList<std::pair<QString, QString>>;

struct Outcome
{
    bool ended = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out;
    QByteArray err;
};

Outcome finish(QProcess& game)
{
    const bool ended = game.waitForFinished(WAIT_MS);
    if (!ended) {
        game.kill();
        game.waitForFinished(WAIT_MS);
    }
    return {ended, game.exitStatus(), game.exitCode(), game.readAllStandardOutput(),
            game.readAllStandardError()};
}

} // namespace

Q_DECLARE_METATYPE(Settings)

class TestBrokenSetups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void no_window_system_is_one_line_data();
    void no_window_system_is_one_line();
    void no_jpeg_decoder_is_one_line();
    void the_x_server_dying_is_one_line();

private:
    QProcessEnvironment environment(const Settings& settings) const;
    void verify_one_line(const Outcome& outcome, const QString& line);
    QTemporaryDir runtime_;
};

void TestBrokenSetups::initTestCase()
{
    QVERIFY(runtime_.isValid());
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + NO_SUCH_DISPLAY.mid(1)));
}

QProcessEnvironment TestBrokenSetups::environment(const Settings& settings) const
{
    // Nothing of the session the tests run in reaches the game; its own
    // runtime folder holds no Wayland socket. With no bus to reach, nothing
    // starts one that could outlive the test.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "QT_PLUGIN_PATH"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + runtime_.filePath(QStringLiteral("no-bus")));
    for (const auto& [name, value] : settings)
        env.insert(name, value);
    return env;
}

void TestBrokenSetups::verify_one_line(const Outcome& outcome, const QString& line)
{
    QVERIFY2(outcome.ended, qPrintable(QStringLiteral("the game did not end within %1 s; it said: %2")
                                           .arg(WAIT_MS / 1000)
                                           .arg(QString::fromLocal8Bit(outcome.err))));
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(outcome.err), line + QLatin1Char('\n'));
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.out, QByteArray());
}

void TestBrokenSetups::no_window_system_is_one_line_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("line");

    const QString no_x = QStringLiteral("no X display (DISPLAY is unset)");
    QTest::newRow("no display set")
        << Settings{}
        << "tavlo: no display to open the game on (DISPLAY and WAYLAND_DISPLAY are unset)";
    QTest::newRow("DISPLAY names no X server")
        << Settings{{"DISPLAY", NO_SUCH_DISPLAY}}
        << "tavlo: cannot open a window: no X server at display \"" + NO_SUCH_DISPLAY + "\"";
    QTest::newRow("stale WAYLAND_DISPLAY")
        << Settings{{"WAYLAND_DISPLAY", "wayland-gone"}}
        << "tavlo: cannot open a window: no Wayland compositor at \"wayland-gone\" and " + no_x;
    QTest::newRow("stale WAYLAND_DISPLAY, Wayland asked for")
        << Settings{{"WAYLAND_DISPLAY", "wayland-gone"}, {"QT_QPA_PLATFORM", "wayland"}}
        << "tavlo: cannot open a window: no Wayland compositor at \"wayland-gone\"";
    QTest::newRow("xcb asked for, no X server")
        << Settings{{"QT_QPA_PLATFORM", "xcb"}} << "tavlo: cannot open a window: " + no_x;
    QTest::newRow("a platform Qt does not have")
        << Settings{{"QT_QPA_PLATFORM", "nowhere"}}
        << "tavlo: cannot open a window: Qt has no \"nowhere\" platform plugin";
}

void TestBrokenSetups::no_window_system_is_one_line()
{
    QFETCH(Settings, settings);
    QFETCH(QString, line);

    QProcess game;
    game.setProcessEnvironment(environment(settings));
    game.start(QStringLiteral(TAVLO_PROGRAM), {});
    verify_one_line(finish(game), line);
}

void TestBrokenSetups::no_jpeg_decoder_is_one_line()
{
    // Where Qt has its JPEG plugin, nothing is missing.
    QVERIFY(missing_picture_decoder().isEmpty());

    // A copy of the game beside a qt.conf that points it at a plugin folder
    // with everything but the JPEG plugin.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir qt_plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    const QDir plugins(folder.filePath(QStringLiteral("plugins")));
    QVERIFY(plugins.mkpath(QStringLiteral("imageformats")));
    QVERIFY(QFile::link(qt_plugins.filePath(QStringLiteral("platforms")),
                        plugins.filePath(QStringLiteral("platforms"))));
    const QStringList formats = QDir(qt_plugins.filePath(QStringLiteral("imageformats")))
                                    .entryList(QDir::Files);
    QVERIFY(formats.contains(QStringLiteral("libqjpeg.so")));
    for (const QString& plugin : formats)
        if (plugin != QLatin1String("libqjpeg.so"))
            QVERIFY(QFile::link(qt_plugins.filePath(QStringLiteral("imageformats/") + plugin),
                                plugins.filePath(QStringLiteral("imageformats/") + plugin)));
    QFile conf(folder.filePath(QStringLiteral("qt.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPlugins=" + plugins.path().toLocal8Bit() + "\n");
    conf.close();
    const QString program = folder.filePath(QStringLiteral("tavlo"));
    QVERIFY(QFile::copy(QStringLiteral(TAVLO_PROGRAM), program));

    QProcess game;
    game.setProcessEnvironment(environment({{"QT_QPA_PLATFORM", "offscreen"}}));
    game.start(program, {});
    verify_one_line(finish(game),
                    "tavlo: cannot show the cards and pictures: Qt's JPEG image plugin is missing "
                    "(imageformats/libqjpeg.so in "
                        + plugins.path() + ")");
}

void TestBrokenSetups::the_x_server_dying_is_one_line()
{
    // An X server of its own: it writes its display number once it takes connections.
    QProcess x_server;
    x_server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                                           "640x480x24"});
    QVERIFY2(x_server.waitForReadyRead(WAIT_MS), "Xvfb did not start");
    const QString display = QLatin1Char(':') + QString::fromLatin1(x_server.readLine()).trimmed();

    // Told of every window mapped on the screen, to know when the game is up.
    // It says nothing until something happens there, so a property is set on
    // the screen until it reports one: then it is surely listening. Under load
    // the new server now and then turns the first clients away, so both are
    // asked again until they get through.
    QProcess watcher;
    QByteArray seen;
    for (int attempt = 0; !seen.contains("PropertyNotify"); ++attempt) {
        QVERIFY2(attempt < 15, "xev reported nothing of the new X server within 15 s");
        if (watcher.state() == QProcess::NotRunning) {
            watcher.start(QStringLiteral("xev"), {"-display", display, "-root", "-event",
                                                  "substructure", "-event", "property"});
            QVERIFY(watcher.waitForStarted(WAIT_MS));
        }
        QProcess::execute(QStringLiteral("xprop"), {"-display", display, "-root", "-f",
                                                    "TAVLO_TEST", "8s", "-set", "TAVLO_TEST",
                                                    "listening"});
        if (watcher.waitForReadyRead(1000))
            seen += watcher.readAll();
    }

    QProcess game;
    game.setProcessEnvironment(environment({{"DISPLAY", display}}));
    game.start(QStringLiteral(TAVLO_PROGRAM), {});

    seen.clear();
    while (seen.count("MapNotify") < 2) {
        QVERIFY2(watcher.waitForReadyRead(WAIT_MS), "the game's two windows did not map");
        seen += watcher.readAll();
    }
    x_server.terminate();
    verify_one_line(finish(game), "tavlo: the connection to the X server at \"" + display + "\" broke");
    QVERIFY(x_server.waitForFinished(WAIT_MS));
}

QTEST_GUILESS_MAIN(TestBrokenSetups)
#include "tst_broken_setups.moc"
