#include "support/listening_socket.h"
#include "support/private_x_server.h"
#include "toolkit/start_facts.h"
#include "toolkit/window_system_check.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Why the window system would not open, told from the facts of the set-up;
// and the message handler that holds Qt's messages while it starts.

namespace {

using Server = PlatformFacts::Server;

PlatformFacts platform(const QString& name, bool plugin_found, Server server = Server::NotNeeded,
                       const QString& display = {}, bool answers = false)
{
    return {name, plugin_found, server, display, answers};
}

// Keeps what reaches the handler that was there before the check's.
struct Recorder
{
    static inline QStringList seen;
    // Logs again on receiving this, as a handler that forwards may.
    static inline QString echo_on;

    static void handler(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        seen << text;
        if (!echo_on.isEmpty() && text == echo_on)
            qWarning("echo of %s", qPrintable(text));
    }
};

} // namespace

Q_DECLARE_METATYPE(StartFacts)

class TestWindowSystemCheck : public QObject
{
    Q_OBJECT

private slots:
    void failure_line_says_what_is_missing_data();
    void failure_line_says_what_is_missing();
    void platforms_are_asked_for_in_qts_order_data();
    void platforms_are_asked_for_in_qts_order();
    void plugin_folders_are_qts();
    void a_plugin_is_found_by_the_name_it_declares_data();
    void a_plugin_is_found_by_the_name_it_declares();
    void a_wayland_compositor_answers_where_its_clients_look_data();
    void a_wayland_compositor_answers_where_its_clients_look();
    void no_x_server_answers_where_there_is_none_data();
    void no_x_server_answers_where_there_is_none();
    void held_messages_reach_the_usual_handler_once_data();
    void held_messages_reach_the_usual_handler_once();
    void a_usual_handler_that_logs_is_not_called_again();
    void a_message_after_the_application_has_gone_is_passed_on();
};

void TestWindowSystemCheck::failure_line_says_what_is_missing_data()
{
    QTest::addColumn<StartFacts>("facts");
    QTest::addColumn<QString>("line");
    // Whether the line says it all, or Qt's own words must follow it.
    QTest::addColumn<bool>("explained");

    const QString cannot = QStringLiteral("cannot open a window: ");
    const PlatformFacts no_x = platform("xcb", true, Server::X11);
    QTest::newRow("DISPLAY unset") << StartFacts{{no_x}} << cannot + "no X display (DISPLAY is unset)" << true;
    QTest::newRow("no X server at the display")
        << StartFacts{{platform("xcb", true, Server::X11, ":9999")}}
        << cannot + "no X server at display \":9999\"" << true;
    QTest::newRow("stale Wayland socket, then no X display")
        << StartFacts{{platform("wayland", true, Server::Wayland, "wayland-gone"), no_x}}
        << cannot + "no Wayland compositor at \"wayland-gone\" and no X display (DISPLAY is unset)" << true;
    QTest::newRow("Wayland asked for, WAYLAND_DISPLAY unset")
        << StartFacts{{platform("wayland", true, Server::Wayland)}}
        << cannot + "no Wayland compositor (WAYLAND_DISPLAY is unset)" << true;
    QTest::newRow("a platform Qt does not have")
        << StartFacts{{platform("nowhere", false)}}
        << cannot + "Qt has no \"nowhere\" platform plugin" << true;
    QTest::newRow("no plugin is said before the display it would use")
        << StartFacts{{platform("wayland", false, Server::Wayland, "wayland-0")}}
        << cannot + "Qt has no \"wayland\" platform plugin" << true;
    QTest::newRow("two Wayland plugins, one compositor missing")
        << StartFacts{{platform("wayland-egl", true, Server::Wayland, "w"),
                       platform("wayland", true, Server::Wayland, "w")}}
        << cannot + "no Wayland compositor at \"w\"" << true;
    QTest::newRow("the X server answers, and still")
        << StartFacts{{platform("xcb", true, Server::X11, ":0", true)}}
        << cannot + "the \"xcb\" platform would not start" << false;
    QTest::newRow("a platform that needs no display")
        << StartFacts{{platform("offscreen", true)}}
        << cannot + "the \"offscreen\" platform would not start" << false;
    QTest::newRow("a stale Wayland socket, then an X server that answers, and still")
        << StartFacts{{platform("wayland", true, Server::Wayland, "wayland-gone"),
                       platform("xcb", true, Server::X11, ":0", true)}}
        << cannot + "no Wayland compositor at \"wayland-gone\" and the \"xcb\" platform would not start"
        << false;
    QTest::newRow("no platform named") << StartFacts{} << cannot + "no platform is named to open it on" << true;
}

void TestWindowSystemCheck::failure_line_says_what_is_missing()
{
    QFETCH(StartFacts, facts);
    QFETCH(QString, line);
    QFETCH(bool, explained);
    QCOMPARE(failure_line(facts), line);
    QCOMPARE(failure_explained(facts), explained);
}

void TestWindowSystemCheck::platforms_are_asked_for_in_qts_order_data()
{
    QTest::addColumn<QString>("qt_qpa_platform");
    QTest::addColumn<QString>("wayland_display");
    QTest::addColumn<QString>("session_type");
    QTest::addColumn<QStringList>("platforms");

    const QStringList x_only{"xcb"};
    const QStringList wayland_then_x{"wayland", "xcb"};
    QTest::newRow("nothing set") << "" << "" << "" << x_only;
    QTest::newRow("WAYLAND_DISPLAY set") << "" << "wayland-1" << "" << wayland_then_x;
    QTest::newRow("a Wayland session") << "" << "" << "wayland" << wayland_then_x;
    QTest::newRow("an X11 session") << "" << "" << "x11" << x_only;
    // As Qt 6.4 does: a WAYLAND_DISPLAY outweighs the session's type. An
    // empty one names no compositor, which Qt finds out at once.
    QTest::newRow("an X11 session with WAYLAND_DISPLAY") << "" << "w" << "x11" << wayland_then_x;
    QTest::newRow("QT_QPA_PLATFORM replaces the session's choice")
        << "xcb" << "w" << "wayland" << x_only;
    QTest::newRow("arguments after the name")
        << "offscreen:configfile=/tmp/screen.json" << "" << "" << QStringList{"offscreen"};
    QTest::newRow("a list, in its order, in any case")
        << "Wayland-EGL;XCB" << "" << "" << QStringList{"wayland-egl", "xcb"};
    QTest::newRow("separators only") << ";" << "w" << "" << QStringList{};
}

void TestWindowSystemCheck::platforms_are_asked_for_in_qts_order()
{
    QFETCH(QString, qt_qpa_platform);
    QFETCH(QString, wayland_display);
    QFETCH(QString, session_type);
    QFETCH(QStringList, platforms);
    QCOMPARE(platforms_asked_for(qt_qpa_platform, wayland_display, session_type), platforms);
}

void TestWindowSystemCheck::plugin_folders_are_qts()
{
    // The platform plugin path holds plugins; a plugin path holds folders of them.
    QCOMPARE(platform_plugin_folders("/qpa", "/one:/two", "/qt/plugins"),
             QStringList({"/qpa", "/one/platforms", "/two/platforms", "/qt/plugins/platforms"}));
    QCOMPARE(platform_plugin_folders("", "", "/qt/plugins"), QStringList{"/qt/plugins/platforms"});
}

void TestWindowSystemCheck::a_plugin_is_found_by_the_name_it_declares_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("in_qts_folder");
    QTest::addColumn<bool>("found");
    QTest::newRow("xcb") << "xcb" << true << true;
    QTest::newRow("wayland, in libqwayland-generic.so") << "wayland" << true << true;
    QTest::newRow("names are not case-sensitive") << "Offscreen" << true << true;
    QTest::newRow("a file's name is no platform's") << "qxcb" << true << false;
    QTest::newRow("a platform no plugin declares") << "nowhere" << true << false;
    QTest::newRow("a folder without plugins") << "xcb" << false << false;
}

void TestWindowSystemCheck::a_plugin_is_found_by_the_name_it_declares()
{
    QFETCH(QString, name);
    QFETCH(bool, in_qts_folder);
    QFETCH(bool, found);

    const QString qts = QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath("platforms");
    QVERIFY2(QFile::exists(QDir(qts).filePath("libqwayland-generic.so")),
             "Qt's Wayland plugin (qt6-wayland) is installed");
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QCOMPARE(has_platform_plugin(name, {in_qts_folder ? qts : empty.path()}), found);
}

void TestWindowSystemCheck::a_wayland_compositor_answers_where_its_clients_look_data()
{
    QTest::addColumn<QString>("wayland_display");
    QTest::addColumn<bool>("runtime_dir_set");
    QTest::addColumn<bool>("answers");
    // "{runtime}" stands for the test's runtime folder.
    QTest::newRow("a name in the runtime folder") << "wayland-test" << true << true;
    QTest::newRow("an absolute path") << "{runtime}/wayland-test" << false << true;
    QTest::newRow("unset: wayland-0") << "" << true << true;
    QTest::newRow("a name no compositor listens on") << "wayland-gone" << true << false;
    QTest::newRow("a name, no runtime folder") << "wayland-test" << false << false;
}

void TestWindowSystemCheck::a_wayland_compositor_answers_where_its_clients_look()
{
    QFETCH(QString, wayland_display);
    QFETCH(bool, runtime_dir_set);
    QFETCH(bool, answers);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const ListeningSocket named(runtime.filePath("wayland-test"));
    const ListeningSocket first(runtime.filePath("wayland-0"));
    QVERIFY(named.listening() && first.listening());
    wayland_display.replace("{runtime}", runtime.path());
    QCOMPARE(wayland_compositor_answers(wayland_display, runtime_dir_set ? runtime.path() : QString()),
             answers);
}

void TestWindowSystemCheck::no_x_server_answers_where_there_is_none_data()
{
    QTest::addColumn<QString>("display");
    QTest::newRow("DISPLAY unset") << "";
    QTest::newRow("a display no X server listens on") << ":9999";
    QTest::newRow("not a display name") << "nowhere";
}

void TestWindowSystemCheck::no_x_server_answers_where_there_is_none()
{
    QFETCH(QString, display);
    QVERIFY(!QFile::exists("/tmp/.X11-unix/X9999"));
    QVERIFY(!x_server_answers(display));
}

void TestWindowSystemCheck::held_messages_reach_the_usual_handler_once_data()
{
    QTest::addColumn<int>("checks");
    QTest::newRow("one check") << 1;
    // The second finds the first one's handler installed: that one must not
    // become the handler that messages are passed on to.
    QTest::newRow("a second check while the first runs") << 2;
}

void TestWindowSystemCheck::held_messages_reach_the_usual_handler_once()
{
    QFETCH(int, checks);

    Recorder::seen.clear();
    const QtMessageHandler test_log = qInstallMessageHandler(Recorder::handler);
    {
        std::optional<WindowSystemCheck> first(std::in_place, QStringLiteral("test"));
        std::optional<WindowSystemCheck> second;
        if (checks == 2)
            second.emplace(QStringLiteral("test"));
        qWarning("while starting");
        qDebug("also while starting");
        QCOMPARE(Recorder::seen, QStringList());
        if (second)
            second->end();
        first->end();
        qWarning("once started");
        QCOMPARE(Recorder::seen,
                 QStringList({"while starting", "also while starting", "once started"}));
    }
    // Gone, the checks leave the handler they found.
    qWarning("after the checks");
    qInstallMessageHandler(test_log);
    QCOMPARE(Recorder::seen.value(3), QString("after the checks"));
}

void TestWindowSystemCheck::a_usual_handler_that_logs_is_not_called_again()
{
    Recorder::seen.clear();
    Recorder::echo_on = QStringLiteral("forwarded");
    const QtMessageHandler test_log = qInstallMessageHandler(Recorder::handler);
    {
        WindowSystemCheck check(QStringLiteral("test"));
        check.end();
        // The echo goes straight to stderr, not round again.
        qWarning("forwarded");
    }
    qInstallMessageHandler(test_log);
    Recorder::echo_on.clear();
    QCOMPARE(Recorder::seen, QStringList{"forwarded"});
}

void TestWindowSystemCheck::a_message_after_the_application_has_gone_is_passed_on()
{
    // Qt frees its X connection with the application, while the check that
    // watched it for breaking may live on; freed memory reads as garbage in
    // this test's runs, which a check still looking at it takes for a broken
    // connection, and ends the test with its line.
    const PrivateXServer x_server;
    QByteArray display = QByteArray::fromStdString(x_server.display());
    Recorder::seen.clear();
    const QtMessageHandler test_log = qInstallMessageHandler(Recorder::handler);
    {
        WindowSystemCheck check(QStringLiteral("test"));
        {
            char program[] = "test";
            char platform_option[] = "-platform";
            char xcb[] = "xcb";
            char display_option[] = "-display";
            char* argv[] = {program, platform_option, xcb, display_option, display.data(), nullptr};
            int argc = 5;
            const QGuiApplication application(argc, argv);
            QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
            check.end();
        }
        qWarning("after the application");
    }
    qInstallMessageHandler(test_log);
    QCOMPARE(Recorder::seen.value(Recorder::seen.size() - 1), QStringLiteral("after the application"));
}

// Without an application of its own: one test makes and ends one.
QTEST_APPLESS_MAIN(TestWindowSystemCheck)
#include "tst_window_system_check.moc"
