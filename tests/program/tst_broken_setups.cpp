#include "support/listening_socket.h"
#include "support/private_session.h"
#include "support/top_level_watch.h"
#include "toolkit/picture_formats.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <stdexcept>

#include <signal.h>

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

// The accessibility service as a hung one is: it owns its name on the bus
// and answers nothing, for it lives on a thread that never runs.
class SilentAccessibilityStatus final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool IsEnabled READ enabled)
    Q_PROPERTY(bool ScreenReaderEnabled READ enabled)

public:
    bool enabled() const { return true; }
};

// An X server of its own with no window manager, so that nothing but the
// game decides when its windows map, and a session bus, started as every
// test's session is; and a watch on the windows mapped there.
struct X11Session
{
    PrivateSession session{{"on_x11.sh", "-wm", "none"}};
    TopLevelWatch windows{session.value("DISPLAY")};

    QString value(const char* name) const { return QString::fromStdString(session.value(name)); }

    // Waits until the game has mapped its two windows; empty, or what went wrong.
    QString await_windows(const QProcess& game)
    {
        try {
            windows.wait_for_maps(2, static_cast<pid_t>(game.processId()),
                                  std::chrono::seconds(WAIT_MS / 1000));
        } catch (const std::exception& error) {
            return QString::fromLatin1(error.what());
        }
        return {};
    }
};

// Makes a T, which throws where it cannot start, or says in `trouble` why not.
template <typename T, typename... Arguments>
std::unique_ptr<T> started(QString& trouble, Arguments&&... arguments)
{
    try {
        return std::make_unique<T>(std::forward<Arguments>(arguments)...);
    } catch (const std::exception& error) {
        trouble = QString::fromLatin1(error.what());
        return nullptr;
    }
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
    void a_platform_that_cannot_tell_why_is_followed_by_qts_words_data();
    void a_platform_that_cannot_tell_why_is_followed_by_qts_words();
    void a_silent_bus_is_given_up_data();
    void a_silent_bus_is_given_up();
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
    QString trouble;
    const auto x = started<X11Session>(trouble);
    QVERIFY2(x, qPrintable(trouble));
    const QString display = x->value("DISPLAY");
    QProcess game;
    game.setProcessEnvironment(environment({{"DISPLAY", display}}));
    game.start(QStringLiteral(TAVLO_PROGRAM), {});
    QVERIFY(game.waitForStarted(WAIT_MS));
    trouble = x->await_windows(game);
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    const pid_t server = x->value("X_SERVER_PID").toInt();
    QVERIFY2(server > 0, "on_x11.sh did not tell its X server's pid");
    QCOMPARE(::kill(server, SIGTERM), 0);
    verify_one_line(finish(game), "tavlo: the connection to the X server at \"" + display + "\" broke");
}

void TestBrokenSetups::a_silent_compositor_leaves_the_game_to_x()
{
    // Qt would wait on the compositor for ever; the game asks it for a
    // second, then takes the X server.
    QString trouble;
    const auto x = started<X11Session>(trouble);
    QVERIFY2(x, qPrintable(trouble));
    QProcess game;
    game.setProcessEnvironment(environment({{"WAYLAND_DISPLAY", FROZEN}, {"DISPLAY", x->value("DISPLAY")}}));
    game.start(QStringLiteral(TAVLO_PROGRAM), {});
    QVERIFY(game.waitForStarted(WAIT_MS));
    trouble = x->await_windows(game);
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble + QStringLiteral("; it said: ")
                                           + QString::fromLocal8Bit(game.readAllStandardError())));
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
    QString trouble;
    const auto weston = started<PrivateSession>(trouble, std::vector<std::string>{"on_wayland.sh"});
    QVERIFY2(weston, qPrintable(trouble));

    // The game finds weston in the session's runtime folder; libwayland tells
    // every request the game makes, the windows' titles included.
    Settings settings{{"XDG_RUNTIME_DIR", QString::fromStdString(weston->value("XDG_RUNTIME_DIR"))},
                      {"WAYLAND_DISPLAY", QString::fromStdString(weston->value("WAYLAND_DISPLAY"))},
                      {"WAYLAND_DEBUG", "client"}};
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
}

void TestBrokenSetups::a_platform_that_cannot_tell_why_is_followed_by_qts_words_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("line");

    // Each fails wherever it runs, on any hardware: it is pointed at a device
    // that does not exist.
    QTest::newRow("EGL on a framebuffer that is not there")
        << Settings{{"QT_QPA_PLATFORM", "eglfs"}, {"QT_QPA_EGLFS_INTEGRATION", "none"},
                    {"QT_QPA_EGLFS_FB", "/nonexistent/fb"}}
        << "tavlo: cannot open a window: the \"eglfs\" platform would not start";
    QTest::newRow("a framebuffer that is not there: no screen")
        << Settings{{"QT_QPA_PLATFORM", "linuxfb:fb=/nonexistent/fb"}}
        << "tavlo: cannot open a window: the \"linuxfb\" platform found no screen";
}

void TestBrokenSetups::a_platform_that_cannot_tell_why_is_followed_by_qts_words()
{
    QFETCH(Settings, settings);
    QFETCH(QString, line);

    QProcess game;
    game.setProcessEnvironment(environment(settings));
    game.start(QStringLiteral(TAVLO_PROGRAM), {});
    const Outcome outcome = finish(game);
    QVERIFY2(outcome.ended, "the game did not end");
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.code, 1);
    // Our line first, then Qt's own, which name the missing device.
    const QStringList said = QString::fromLocal8Bit(outcome.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(said.value(0), line);
    QVERIFY2(said.mid(1).join(QLatin1Char('\n')).contains(QLatin1String("/nonexistent/fb")),
             qPrintable(QString::fromLocal8Bit(outcome.err)));
}

void TestBrokenSetups::a_silent_bus_is_given_up_data()
{
    QTest::addColumn<bool>("session_bus_silent");
    QTest::addColumn<QString>("line");
    QTest::newRow("a session bus that takes connections and never answers")
        << true << "tavlo: the session bus does not answer; going on without it";
    QTest::newRow("an accessibility service that never answers")
        << false << "tavlo: the accessibility bus does not answer; going on without it";
}

void TestBrokenSetups::a_silent_bus_is_given_up()
{
    QFETCH(bool, session_bus_silent);
    QFETCH(QString, line);

    QString trouble;
    const auto x = started<X11Session>(trouble);
    QVERIFY2(x, qPrintable(trouble));

    // Qt waits for a silent session bus's greeting without end, and 25 s for
    // each of two questions to a silent accessibility service, which here
    // owns its name on the session's bus.
    const ListeningSocket silent_bus(runtime_.filePath(QStringLiteral("silent-bus")));
    QVERIFY(silent_bus.listening());
    const QString bus = x->value("DBUS_SESSION_BUS_ADDRESS");
    QThread never_runs;
    SilentAccessibilityStatus status;
    status.moveToThread(&never_runs);
    QDBusConnection owner = QDBusConnection::connectToBus(bus, QStringLiteral("a11y owner"));
    QVERIFY(owner.registerObject(QStringLiteral("/org/a11y/bus"), &status,
                                 QDBusConnection::ExportAllProperties));
    QVERIFY(owner.registerService(QStringLiteral("org.a11y.Bus")));

    QProcessEnvironment settings = environment({{"DISPLAY", x->value("DISPLAY")}});
    settings.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                    session_bus_silent
                        ? QStringLiteral("unix:path=") + runtime_.filePath(QStringLiteral("silent-bus"))
                        : bus);
    QProcess game;
    game.setProcessEnvironment(settings);
    game.start(QStringLiteral(TAVLO_PROGRAM), {});
    QVERIFY(game.waitForStarted(WAIT_MS));
    const QString failure = x->await_windows(game);
    game.terminate();
    game.waitForFinished(WAIT_MS);
    owner.unregisterService(QStringLiteral("org.a11y.Bus"));
    QDBusConnection::disconnectFromBus(QStringLiteral("a11y owner"));

    const QString text = QString::fromLocal8Bit(game.readAllStandardError());
    QVERIFY2(failure.isEmpty(), qPrintable(failure + QStringLiteral("; it said: ") + text));
    QCOMPARE(text, line + QLatin1Char('\n'));
}

QTEST_GUILESS_MAIN(TestBrokenSetups)
#include "tst_broken_setups.moc"
