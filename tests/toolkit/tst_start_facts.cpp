/*
 * Checks the pieces that say why a window platform would not start. These are failure_line and
 * failure_explained over StartFacts, platforms_asked_for in Qt's order from QT_QPA_PLATFORM,
 * WAYLAND_DISPLAY and the session type, platform_plugin_folders, and has_platform_plugin against
 * Qt's installed folder. Probes for a Wayland compositor and an X server are checked too. The
 * platform helper defaults the display fields, so each row sets only what matters; socket rows use
 * a fresh temporary runtime folder with listening sockets.
 */
#include "support/listening_socket.h"
#include "toolkit/start_facts.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

// Why the window system would not open, told from the facts of the set-up.

namespace {

using Server = PlatformFacts::Server;

// Fields in PlatformFacts order; by default no display server is needed, no display is named and
// nothing answers.
PlatformFacts platform(const QString& name, bool plugin_found, Server server = Server::NotNeeded,
                       const QString& display = {}, bool answers = false)
{
    return {name, plugin_found, server, display, answers};
}

} // namespace

Q_DECLARE_METATYPE(StartFacts)

class TestStartFacts : public QObject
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
};

void TestStartFacts::failure_line_says_what_is_missing_data()
{
    QTest::addColumn<StartFacts>("facts");
    QTest::addColumn<QString>("line");
    // Whether the line says it all, or Qt's own words must follow it.
    QTest::addColumn<bool>("explained");

    const QString cannot = QStringLiteral("cannot open a window: ");
    // An X platform with its plugin but no display.
    const PlatformFacts no_x = platform("xcb", true, Server::X11);
    QTest::newRow("DISPLAY unset") << StartFacts{{no_x}} << cannot + "no X display (DISPLAY is unset)" << true;
    QTest::newRow("no X server at the display")
        << StartFacts{{platform("xcb", true, Server::X11, ":9999")}}
        << cannot + "no X server at display \":9999\"" << true;
    // Each platform's reason is joined with " and " in the order the platforms are tried.
    QTest::newRow("stale Wayland socket, then no X display")
        << StartFacts{{platform("wayland", true, Server::Wayland, "wayland-gone"), no_x}}
        << cannot + "no Wayland compositor at \"wayland-gone\" and no X display (DISPLAY is unset)" << true;
    QTest::newRow("Wayland asked for, WAYLAND_DISPLAY unset")
        << StartFacts{{platform("wayland", true, Server::Wayland)}}
        << cannot + "no Wayland compositor (WAYLAND_DISPLAY is unset)" << true;
    QTest::newRow("a platform Qt does not have")
        << StartFacts{{platform("nowhere", false)}}
        << cannot + "Qt has no \"nowhere\" platform plugin" << true;
    // A missing plugin is the reason given, not the display it would use.
    QTest::newRow("no plugin is said before the display it would use")
        << StartFacts{{platform("wayland", false, Server::Wayland, "wayland-0")}}
        << cannot + "Qt has no \"wayland\" platform plugin" << true;
    // Two plugins that fail on the same compositor give its reason once.
    QTest::newRow("two Wayland plugins, one compositor missing")
        << StartFacts{{platform("wayland-egl", true, Server::Wayland, "w"),
                       platform("wayland", true, Server::Wayland, "w")}}
        << cannot + "no Wayland compositor at \"w\"" << true;
    // When the display answers, or none is needed, the line cannot say why, so explained is false
    // and Qt's own words must follow.
    QTest::newRow("the X server answers, and still")
        << StartFacts{{platform("xcb", true, Server::X11, ":0", true)}}
        << cannot + "the \"xcb\" platform would not start" << false;
    QTest::newRow("a platform that needs no display")
        << StartFacts{{platform("offscreen", true)}}
        << cannot + "the \"offscreen\" platform would not start" << false;
    // One unexplained platform makes the whole line unexplained.
    QTest::newRow("a stale Wayland socket, then an X server that answers, and still")
        << StartFacts{{platform("wayland", true, Server::Wayland, "wayland-gone"),
                       platform("xcb", true, Server::X11, ":0", true)}}
        << cannot + "no Wayland compositor at \"wayland-gone\" and the \"xcb\" platform would not start"
        << false;
    // An empty StartFacts names no platform.
    QTest::newRow("no platform named") << StartFacts{} << cannot + "no platform is named to open it on" << true;
}

void TestStartFacts::failure_line_says_what_is_missing()
{
    QFETCH(StartFacts, facts);
    QFETCH(QString, line);
    QFETCH(bool, explained);
    QCOMPARE(failure_line(facts), line);
    QCOMPARE(failure_explained(facts), explained);
}

void TestStartFacts::platforms_are_asked_for_in_qts_order_data()
{
    QTest::addColumn<QString>("qt_qpa_platform");
    QTest::addColumn<QString>("wayland_display");
    QTest::addColumn<QString>("session_type");
    QTest::addColumn<QStringList>("platforms");

    const QStringList x_only{"xcb"};
    const QStringList wayland_then_x{"wayland", "xcb"};
    // Unset and empty values read alike, giving x_only.
    QTest::newRow("nothing set") << "" << "" << "" << x_only;
    QTest::newRow("WAYLAND_DISPLAY set") << "" << "wayland-1" << "" << wayland_then_x;
    QTest::newRow("a Wayland session") << "" << "" << "wayland" << wayland_then_x;
    QTest::newRow("an X11 session") << "" << "" << "x11" << x_only;
    // As Qt 6.4 does: a WAYLAND_DISPLAY outweighs the session's type. An
    // empty one names no compositor, which Qt finds out at once.
    QTest::newRow("an X11 session with WAYLAND_DISPLAY") << "" << "w" << "x11" << wayland_then_x;
    // QT_QPA_PLATFORM, when set, is the whole list; WAYLAND_DISPLAY and the session type are not
    // consulted.
    QTest::newRow("QT_QPA_PLATFORM replaces the session's choice")
        << "xcb" << "w" << "wayland" << x_only;
    // Arguments after the colon are dropped.
    QTest::newRow("arguments after the name")
        << "offscreen:configfile=/tmp/screen.json" << "" << "" << QStringList{"offscreen"};
    // Lowercased and split on ';', keeping the given order.
    QTest::newRow("a list, in its order, in any case")
        << "Wayland-EGL;XCB" << "" << "" << QStringList{"wayland-egl", "xcb"};
    // Separators alone give an empty list, not the session's choice.
    QTest::newRow("separators only") << ";" << "w" << "" << QStringList{};
}

void TestStartFacts::platforms_are_asked_for_in_qts_order()
{
    QFETCH(QString, qt_qpa_platform);
    QFETCH(QString, wayland_display);
    QFETCH(QString, session_type);
    QFETCH(QStringList, platforms);
    QCOMPARE(platforms_asked_for(qt_qpa_platform, wayland_display, session_type), platforms);
}

void TestStartFacts::plugin_folders_are_qts()
{
    // The platform plugin path holds plugins; a plugin path holds folders of them.
    QCOMPARE(platform_plugin_folders("/qpa", "/one:/two", "/qt/plugins"),
             QStringList({"/qpa", "/one/platforms", "/two/platforms", "/qt/plugins/platforms"}));
    // Empty first and second paths add nothing; Qt's own folder comes last.
    QCOMPARE(platform_plugin_folders("", "", "/qt/plugins"), QStringList{"/qt/plugins/platforms"});
}

void TestStartFacts::a_plugin_is_found_by_the_name_it_declares_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("in_qts_folder");
    QTest::addColumn<bool>("found");
    QTest::newRow("xcb") << "xcb" << true << true;
    // A plugin is found by the name it declares, and names compare without case.
    QTest::newRow("wayland, in libqwayland-generic.so") << "wayland" << true << true;
    QTest::newRow("names are not case-sensitive") << "Offscreen" << true << true;
    // qxcb is not a declared name, so it is not found even in Qt's folder.
    QTest::newRow("a file's name is no platform's") << "qxcb" << true << false;
    QTest::newRow("a platform no plugin declares") << "nowhere" << true << false;
    QTest::newRow("a folder without plugins") << "xcb" << false << false;
}

void TestStartFacts::a_plugin_is_found_by_the_name_it_declares()
{
    QFETCH(QString, name);
    QFETCH(bool, in_qts_folder);
    QFETCH(bool, found);

    // Qt's installed platforms folder.
    const QString qts = QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath("platforms");
    // The rows need Qt's Wayland plugin installed; without it the test stops here.
    QVERIFY2(QFile::exists(QDir(qts).filePath("libqwayland-generic.so")),
             "Qt's Wayland plugin (qt6-wayland) is installed");
    // An empty temporary folder stands for one without plugins.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QCOMPARE(has_platform_plugin(name, {in_qts_folder ? qts : empty.path()}), found);
}

void TestStartFacts::a_wayland_compositor_answers_where_its_clients_look_data()
{
    QTest::addColumn<QString>("wayland_display");
    QTest::addColumn<bool>("runtime_dir_set");
    QTest::addColumn<bool>("answers");
    // "{runtime}" stands for the test's runtime folder.
    QTest::newRow("a name in the runtime folder") << "wayland-test" << true << true;
    QTest::newRow("an absolute path") << "{runtime}/wayland-test" << false << true;
    // An empty WAYLAND_DISPLAY means wayland-0.
    QTest::newRow("unset: wayland-0") << "" << true << true;
    QTest::newRow("a name no compositor listens on") << "wayland-gone" << true << false;
    // A plain name with no runtime folder cannot be found.
    QTest::newRow("a name, no runtime folder") << "wayland-test" << false << false;
}

void TestStartFacts::a_wayland_compositor_answers_where_its_clients_look()
{
    QFETCH(QString, wayland_display);
    QFETCH(bool, runtime_dir_set);
    QFETCH(bool, answers);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // Two listening sockets, the named one and wayland-0; a socket that only takes connections
    // counts as answering here.
    const ListeningSocket named(runtime.filePath("wayland-test"));
    const ListeningSocket first(runtime.filePath("wayland-0"));
    QVERIFY(named.listening() && first.listening());
    // {runtime} becomes this row's folder, giving an absolute path.
    wayland_display.replace("{runtime}", runtime.path());
    // An empty runtime folder stands for XDG_RUNTIME_DIR being unset.
    QCOMPARE(wayland_compositor_answers(wayland_display, runtime_dir_set ? runtime.path() : QString()),
             answers);
}

void TestStartFacts::no_x_server_answers_where_there_is_none_data()
{
    QTest::addColumn<QString>("display");
    QTest::newRow("DISPLAY unset") << "";
    QTest::newRow("a display no X server listens on") << ":9999";
    QTest::newRow("not a display name") << "nowhere";
}

void TestStartFacts::no_x_server_answers_where_there_is_none()
{
    QFETCH(QString, display);
    // No socket for display 9999 exists in the usual X socket folder, so the row's premise holds.
    QVERIFY(!QFile::exists("/tmp/.X11-unix/X9999"));
    // An unset display, an unused one and a name that is not a display all count as no X server.
    QVERIFY(!x_server_answers(display));
}

QTEST_APPLESS_MAIN(TestStartFacts)
#include "tst_start_facts.moc"
