/*
 * Checks the platform choice made from DesktopFacts, the naming of a compositor from the globals
 * it announces and whether a sway socket is set, and the reach found when asking a compositor that
 * is absent or silent. Each _data slot fills rows, and the matching slot fetches and compares them
 * one at a time. Tests that touch the environment do so through Setting, declared after the
 * temporary folder and socket, so variables are put back before those go. The last test ties
 * gather_desktop_facts to platforms_asked_for, so the choice and the failure line agree on when a
 * desktop is on Wayland.
 */
#include "support/listening_socket.h"
#include "toolkit/platform_choice.h"
#include "toolkit/start_facts.h"
#include "toolkit/wayland_registry.h"

#include <QTemporaryDir>
#include <QTest>

// Which way the windows reach the screen, from the facts of the desktop; and
// the facts as the compositor gives them, a silent one included.

namespace {

using Reach = WaylandCompositor::Reach;

// Sets an environment variable, or unsets it for a null value, for as long
// as it lives, then puts back what was there.
class Setting
{
public:
    // had_ and old_ are read in the initialiser list, before the body changes the variable.
    Setting(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        // Null and empty differ: QByteArray() unsets the variable, while QByteArray("") is not
        // null and sets it to an empty string, which the row for an empty WAYLAND_DISPLAY relies
        // on.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Setting()
    {
        // had_ tells an unset variable from one set to empty, since qgetenv returns an empty array
        // for both.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // Not copyable: a copy would put the saved value back a second time when it died.
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Wayland facts with the four given; every other field, platform_named included, stays as a
// default-constructed DesktopFacts has it.
DesktopFacts on_wayland(Reach reach, Compositor compositor, bool draws_frames, bool x_answers)
{
    DesktopFacts facts;
    facts.on_wayland = true;
    facts.reach = reach;
    facts.compositor = compositor;
    facts.draws_frames = draws_frames;
    facts.x_answers = x_answers;
    return facts;
}

} // namespace

// Registered so that QTest::addColumn and QFETCH can carry these types in test rows.
Q_DECLARE_METATYPE(DesktopFacts)
Q_DECLARE_METATYPE(Platform)
Q_DECLARE_METATYPE(Compositor)
Q_DECLARE_METATYPE(Reach)

class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void each_desktop_gets_its_platform_data();
    void each_desktop_gets_its_platform();
    void a_compositor_is_known_by_what_it_offers_data();
    void a_compositor_is_known_by_what_it_offers();
    void a_compositor_is_asked_within_its_time_data();
    void a_compositor_is_asked_within_its_time();
    void a_silent_compositor_is_said_so();
    void on_wayland_means_one_thing_data();
    void on_wayland_means_one_thing();
};

void TestPlatformChoice::each_desktop_gets_its_platform_data()
{
    QTest::addColumn<DesktopFacts>("facts");
    QTest::addColumn<Platform>("platform");

    // Named booleans, so that each row reads as its facts rather than as bare true and false.
    constexpr bool frames = true;
    constexpr bool no_frames = false;
    constexpr bool x = true;
    constexpr bool no_x = false;
    const auto other = Compositor::Other;

    // Naming a platform outweighs every other fact: without it this row is the GNOME row below,
    // which gets XWayland.
    DesktopFacts named = on_wayland(Reach::Answered, other, no_frames, x);
    named.platform_named = true;
    QTest::newRow("a platform the user names is kept, even on GNOME") << named << Platform::AsQtChooses;
    DesktopFacts named_frozen = on_wayland(Reach::Silent, other, no_frames, no_x);
    named_frozen.platform_named = true;
    QTest::newRow("a platform the user names is kept, even with a silent compositor")
        << named_frozen << Platform::AsQtChooses;
    // A default DesktopFacts is not on Wayland, so Qt's own choice stands whether or not the X
    // server answers.
    QTest::newRow("X11: i3, openbox and the rest") << DesktopFacts{} << Platform::AsQtChooses;
    DesktopFacts x11_with_x{};
    x11_with_x.x_answers = true;
    QTest::newRow("X11, the server answering") << x11_with_x << Platform::AsQtChooses;

    // Among answering compositors of no known kind, only a frameless one with an X server goes to
    // XWayland; with no X server, or with frames, Qt chooses.
    QTest::newRow("GNOME: no frames, XWayland there")
        << on_wayland(Reach::Answered, other, no_frames, x) << Platform::XWayland;
    QTest::newRow("weston with no X server: native")
        << on_wayland(Reach::Answered, other, no_frames, no_x) << Platform::AsQtChooses;
    QTest::newRow("a compositor that draws frames places as it likes")
        << on_wayland(Reach::Answered, other, frames, x) << Platform::AsQtChooses;

    // KWin differs from Other in that its frames do not keep it native: with an X server it goes
    // to XWayland.
    QTest::newRow("KWin: XWayland, where it honours places and skip-taskbar")
        << on_wayland(Reach::Answered, Compositor::KWin, frames, x) << Platform::XWayland;
    QTest::newRow("KWin with no X server: native")
        << on_wayland(Reach::Answered, Compositor::KWin, frames, no_x) << Platform::AsQtChooses;

    // Sway stays native whether or not an X server answers.
    QTest::newRow("sway: native, placed through its IPC")
        << on_wayland(Reach::Answered, Compositor::Sway, frames, x) << Platform::WaylandPlacedBySway;
    QTest::newRow("sway with no X server")
        << on_wayland(Reach::Answered, Compositor::Sway, frames, no_x)
        << Platform::WaylandPlacedBySway;

    // A silent compositor forces a choice: XWayland when X answers, NoneAnswers when nothing does.
    QTest::newRow("a silent compositor, an X server answering")
        << on_wayland(Reach::Silent, other, no_frames, x) << Platform::XWayland;
    QTest::newRow("a silent compositor and no X server")
        << on_wayland(Reach::Silent, other, no_frames, no_x) << Platform::NoneAnswers;
    // With no compositor at all, Qt is left to fall back or fail on its own.
    QTest::newRow("no compositor there: Qt goes on to X itself")
        << on_wayland(Reach::None, other, no_frames, x) << Platform::AsQtChooses;
    QTest::newRow("no compositor and no X server: Qt says so")
        << on_wayland(Reach::None, other, no_frames, no_x) << Platform::AsQtChooses;
}

void TestPlatformChoice::each_desktop_gets_its_platform()
{
    QFETCH(DesktopFacts, facts);
    QFETCH(Platform, platform);
    QCOMPARE(choose_platform(facts), platform);
}

void TestPlatformChoice::a_compositor_is_known_by_what_it_offers_data()
{
    QTest::addColumn<QStringList>("globals");
    QTest::addColumn<bool>("sway_socket_set");
    QTest::addColumn<Compositor>("compositor");

    // What each announced here: KWin 5.27, sway 1.7, GNOME Shell 43.
    const QStringList kwin{"wl_compositor", "xdg_wm_base", "zwlr_layer_shell_v1",
                           "zxdg_decoration_manager_v1", "org_kde_plasma_shell",
                           "org_kde_kwin_server_decoration_manager"};
    const QStringList sway{"wl_compositor", "xdg_wm_base", "zwlr_layer_shell_v1",
                           "zxdg_decoration_manager_v1", "org_kde_kwin_server_decoration_manager"};
    const QStringList gnome{"wl_compositor", "xdg_wm_base", "gtk_shell1", "gtk_primary_selection_device_manager"};
    // KWin is told from sway by org_kde_plasma_shell, the one global its list has and sway's
    // lacks; a stray SWAYSOCK does not change that.
    QTest::newRow("KWin") << kwin << false << Compositor::KWin;
    QTest::newRow("KWin, a SWAYSOCK left over") << kwin << true << Compositor::KWin;
    QTest::newRow("sway") << sway << true << Compositor::Sway;
    // Sway's globals alone are not enough: without the socket set, the compositor is Other.
    QTest::newRow("wlroots' globals without SWAYSOCK") << sway << false << Compositor::Other;
    QTest::newRow("GNOME") << gnome << false << Compositor::Other;
    // An empty list is Other rather than an error.
    QTest::newRow("nothing announced") << QStringList{} << false << Compositor::Other;
}

void TestPlatformChoice::a_compositor_is_known_by_what_it_offers()
{
    QFETCH(QStringList, globals);
    QFETCH(bool, sway_socket_set);
    QFETCH(Compositor, compositor);
    QCOMPARE(identify_compositor(globals, sway_socket_set), compositor);
}

void TestPlatformChoice::a_compositor_is_asked_within_its_time_data()
{
    QTest::addColumn<QString>("wayland_display");
    QTest::addColumn<Reach>("reach");
    QTest::newRow("no compositor at the socket") << "wayland-gone" << Reach::None;
    QTest::newRow("a compositor that never answers") << "wayland-silent" << Reach::Silent;
}

void TestPlatformChoice::a_compositor_is_asked_within_its_time()
{
    QFETCH(QString, wayland_display);
    QFETCH(Reach, reach);

    // wayland-silent is a listening socket in a fresh runtime folder; wayland-gone names nothing
    // there.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const ListeningSocket silent(runtime.filePath("wayland-silent"));
    QVERIFY(silent.listening());
    // The Settings come after the folder and socket, so they die first and put the environment
    // back while those still exist.
    const Setting runtime_dir("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const Setting display("WAYLAND_DISPLAY", wayland_display.toLocal8Bit());

    const WaylandCompositor compositor = ask_wayland_compositor(200);
    QCOMPARE(compositor.reach, reach);
    // Neither socket announces anything, so globals stays empty in both rows.
    QCOMPARE(compositor.globals, QStringList());
}

void TestPlatformChoice::a_silent_compositor_is_said_so()
{
    // PlatformFacts is filled in field order, with display_silent set apart; the expected line
    // joins the Wayland reason and the X reason with "and".
    PlatformFacts silent{"wayland", true, PlatformFacts::Server::Wayland, "wayland-frozen", true};
    silent.display_silent = true;
    const PlatformFacts no_x{"xcb", true, PlatformFacts::Server::X11, ":97"};
    QCOMPARE(failure_line({{silent, no_x}}),
             QString("cannot open a window: the Wayland compositor at \"wayland-frozen\" does not "
                     "answer and no X server at display \":97\""));
}

void TestPlatformChoice::on_wayland_means_one_thing_data()
{
    QTest::addColumn<QByteArray>("wayland_display");
    QTest::addColumn<QByteArray>("session_type");
    QTest::addColumn<bool>("on_wayland");
    QTest::addColumn<Reach>("reach");
    // The runtime folder's "wayland-0" takes connections and never answers.
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << false << Reach::None;
    QTest::newRow("WAYLAND_DISPLAY names it") << QByteArray("wayland-0") << QByteArray() << true
                                              << Reach::Silent;
    // An empty value is set but names no compositor, so it counts as not on Wayland.
    QTest::newRow("an empty WAYLAND_DISPLAY names none") << QByteArray("") << QByteArray() << false
                                                         << Reach::None;
    // With WAYLAND_DISPLAY unset, a wayland session type points at wayland-0, the silent socket,
    // so the reach is Silent.
    QTest::newRow("a Wayland session: wayland-0") << QByteArray() << QByteArray("wayland") << true
                                                  << Reach::Silent;
    QTest::newRow("an X11 session") << QByteArray() << QByteArray("x11") << false << Reach::None;
}

void TestPlatformChoice::on_wayland_means_one_thing()
{
    QFETCH(QByteArray, wayland_display);
    QFETCH(QByteArray, session_type);
    QFETCH(bool, on_wayland);
    QFETCH(Reach, reach);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const ListeningSocket silent(runtime.filePath("wayland-0"));
    QVERIFY(silent.listening());
    const Setting runtime_dir("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const Setting display("WAYLAND_DISPLAY", wayland_display);
    const Setting session("XDG_SESSION_TYPE", session_type);
    // DISPLAY and QT_QPA_PLATFORM are unset, so only the row's two variables shape the facts and
    // the order.
    const Setting x_display("DISPLAY", {});
    const Setting platform("QT_QPA_PLATFORM", {});

    // The choice, and Qt's order that the failure line follows.
    const DesktopFacts facts = gather_desktop_facts();
    QCOMPARE(facts.on_wayland, on_wayland);
    QCOMPARE(facts.reach, reach);
    // Read back as Setting left it; an unset variable gives an empty string.
    const QString variable = qEnvironmentVariable("WAYLAND_DISPLAY");
    // Wayland comes first in the asked-for order exactly when the facts say on Wayland; value(0)
    // gives an empty string on an empty list rather than going out of range.
    QCOMPARE(platforms_asked_for({}, variable, QString::fromLatin1(session_type)).value(0) == "wayland",
             on_wayland);
}

QTEST_MAIN(TestPlatformChoice)
#include "tst_platform_choice.moc"
