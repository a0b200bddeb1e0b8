#include "support/listening_socket.h"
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

// A compositor's socket, in the game's runtime folder, that takes
// connections and never answers.
const QString FROZEN = QStringLiteral("wayland-frozen");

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

// An X server of its own, and xev told of every window mapped on it.
struct WatchedXServer
{
    QProcess server;
    QProcess watcher;
    QString display;
    // What went wrong, when something did.
    QString trouble;

    ~WatchedXServer()
    {
        watcher.kill();
        watcher.waitForFinished(WAIT_MS);
        server.terminate();
        server.waitForFinished(WAIT_MS);
    }

    bool start()
    {
        // It writes its display number once it takes connections.
        server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                                             "640x480x24"});
        if (!server.waitForReadyRead(WAIT_MS)) {
            trouble = QStringLiteral("Xvfb did not start");
            return false;
        }
        display = QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed();

        // xev says nothing until something happens on the screen, so a
        // property is set there until it reports one: then it is surely
        // listening. Under load the new server now and then turns the first
        // clients away, so both are asked again until they get through.
        QByteArray seen;
        for (int attempt = 0; !seen.contains("PropertyNotify"); ++attempt) {
            if (attempt >= 15) {
                trouble = QStringLiteral("xev reported nothing of the new X server within 15 s");
                return false;
            }
            if (watcher.state() == QProcess::NotRunning) {
                watcher.start(QStringLiteral("xev"), {"-display", display, "-root", "-event",
                                                      "substructure", "-event", "property"});
                watcher.waitForStarted(WAIT_MS);
            }
            QProcess::execute(QStringLiteral("xprop"), {"-display", display, "-root", "-f",
                                                        "TAVLO_TEST", "8s", "-set", "TAVLO_TEST",
                                                        "listening"});
            if (watcher.waitForReadyRead(1000))
                seen += watcher.readAll();
        }
        return true;
    }

    // Waits until this many windows have been mapped since the last wait.
    bool await_windows(int count)
    {
        QByteArray seen;
        while (seen.count("MapNotify") < count) {
            if (!watcher.waitForReadyRead(WAIT_MS)) {
                trouble = QStringLiteral("%1 windows did not map on the X server").arg(count);
                return false;
            }
            seen += watcher.readAll();
        }
        return true;
    }
};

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
    void a_silent_compositor_leaves_the_game_to_x();
    void with_no_x_server_the_game_stays_native_data();
    void with_no_x_server_the_game_stays_native();

private:
    QProcessEnvironment environment(const Settings& settings) const;
    void verify_one_line(const Outcome& outcome, const QString& line);
    QTemporaryDir runtime_;
    std::unique_ptr<ListeningSocket> frozen_;
};

void TestBrokenSetups::initTestCase()
{
    QVERIFY(runtime_.isValid());
    frozen_ = std::make_unique<ListeningSocket>(runtime_.filePath(FROZEN));
    QVERIFY(frozen_->listening());
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + NO_SUCH_DISPLAY.mid(1)));
}

QProcessEnvironment TestBrokenSetups::environment(const Settings& settings) const
{
    // Nothing of the session the tests run in reaches the game; its own
    // runtime folder holds no Wayland socket. With no bus to reach, nothing
    // starts one that could outlive the test.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "QT_PLUGIN_PATH",
          "SWAYSOCK"})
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
    QTest::newRow("an empty WAYLAND_DISPLAY names no compositor")
        << Settings{{"WAYLAND_DISPLAY", ""}}
        << "tavlo: no display to open the game on (DISPLAY and WAYLAND_DISPLAY are unset)";
    const QString silent = "tavlo: cannot open a window: the Wayland compositor at \"" + FROZEN
                           + "\" does not answer and ";
    QTest::newRow("a compositor that never answers, no X display")
        << Settings{{"WAYLAND_DISPLAY", FROZEN}} << silent + no_x;
    QTest::newRow("a compositor that never answers, no X server at DISPLAY")
        << Settings{{"WAYLAND_DISPLAY", FROZEN}, {"DISPLAY", NO_SUCH_DISPLAY}}
        << silent + "no X server at display \"" + NO_SUCH_DISPLAY + "\"";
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
    WatchedXServer x;
    QVERIFY2(x.start(), qPrintable(x.trouble));
    QProcess game;
    game.setProcessEnvironment(environment({{"DISPLAY", x.display}}));
    game.start(QStringLiteral(TAVLO_PROGRAM), {});
    QVERIFY2(x.await_windows(2), qPrintable(x.trouble));
    x.server.terminate();
    verify_one_line(finish(game), "tavlo: the connection to the X server at \"" + x.display + "\" broke");
    QVERIFY(x.server.waitForFinished(WAIT_MS));
}

void TestBrokenSetups::a_silent_compositor_leaves_the_game_to_x()
{
    // Qt would wait on the compositor for ever; the game asks it for a
    // second, then takes the X server.
    WatchedXServer x;
    QVERIFY2(x.start(), qPrintable(x.trouble));
    QProcess game;
    game.setProcessEnvironment(environment({{"WAYLAND_DISPLAY", FROZEN}, {"DISPLAY", x.display}}));
    game.start(QStringLiteral(TAVLO_PROGRAM), {});
    QVERIFY(game.waitForStarted(WAIT_MS));
    QVERIFY2(x.await_windows(2), qPrintable(x.trouble));
    QCOMPARE(game.state(), QProcess::Running);
    game.kill();
    game.waitForFinished(WAIT_MS);
}

void TestBrokenSetups::with_no_x_server_the_game_stays_native_data()
{
    QTest::addColumn<QString>("display");
    QTest::newRow("DISPLAY names no X server") << NO_SUCH_DISPLAY;
    QTest::newRow("DISPLAY unset") << QString();
}

void TestBrokenSetups::with_no_x_server_the_game_stays_native()
{
    QFETCH(QString, display);

    // weston draws no frames, where XWayland would be chosen if it answered.
    QProcess weston;
    weston.setProcessEnvironment(environment({}));
    weston.start(QStringLiteral("weston"), {"--backend=headless-backend.so", "--socket=wayland-weston",
                                           "--idle-time=0", "--no-config"});
    QVERIFY(weston.waitForStarted(WAIT_MS));
    const QString socket = runtime_.filePath(QStringLiteral("wayland-weston"));
    QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(socket); }, WAIT_MS),
             "weston did not open its socket");

    // libwayland tells every request the game makes, the windows' titles included.
    Settings settings{{"WAYLAND_DISPLAY", "wayland-weston"}, {"WAYLAND_DEBUG", "client"}};
    if (!display.isEmpty())
        settings.append({"DISPLAY", display});
    QProcess game;
    game.setProcessEnvironment(environment(settings));
    game.start(QStringLiteral(TAVLO_PROGRAM), {});
    QVERIFY(game.waitForStarted(WAIT_MS));
    game.setReadChannel(QProcess::StandardError);
    QByteArray said;
    const auto titled = [&](const char* title) {
        return said.contains(QByteArray(".set_title(\"") + title + "\")");
    };
    while (!(titled("Tavlo") && titled("Form1")) && game.state() == QProcess::Running
           && game.waitForReadyRead(WAIT_MS))
        said += game.readAllStandardError();
    QVERIFY2(titled("Tavlo") && titled("Form1"),
             qPrintable("the game opened no windows on weston; it said: "
                        + QString::fromLocal8Bit(said.right(2000))));
    game.kill();
    game.waitForFinished(WAIT_MS);
    weston.terminate();
    QVERIFY(weston.waitForFinished(WAIT_MS));
}

QTEST_GUILESS_MAIN(TestBrokenSetups)
#include "tst_broken_setups.moc"
