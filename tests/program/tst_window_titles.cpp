#include "support/frames.h"
#include "support/test_game.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QTest>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

// Each window has a title of its own, so that no window manager numbers two
// equal captions; the reward window keeps out of the taskbar and the window
// switcher, and a screen reader never hears its design caption.
class TestWindowTitles : public QObject
{
    Q_OBJECT

private slots:
    void every_window_has_its_own_title_data();
    void every_window_has_its_own_title();
    void the_reward_window_is_named_in_russian();
    void only_the_main_window_is_in_the_taskbar_data();
    void only_the_main_window_is_in_the_taskbar();
};

namespace {

QWidget& window_named(TestGame& test, const QString& which)
{
    return which == "main" ? static_cast<QWidget&>(test.tavlo()) : test.vitra();
}

// What the X server holds for a window: its _NET_WM_STATE atoms by name, and
// a text property as UTF-8.
class XProperties
{
public:
    XProperties()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 && QGuiApplication::platformName() == "xcb")
            connection_ = x11->connection();
    }
    bool available() const { return connection_ != nullptr; }

    QStringList states(const QWidget& window) const
    {
        QStringList names;
        const QByteArray value = property(window, "_NET_WM_STATE", XCB_ATOM_ATOM);
        const auto* atoms = reinterpret_cast<const xcb_atom_t*>(value.constData());
        for (qsizetype i = 0; i < value.size() / qsizetype(sizeof(xcb_atom_t)); ++i) {
            xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(
                connection_, xcb_get_atom_name(connection_, atoms[i]), nullptr);
            if (reply)
                names << QString::fromLatin1(xcb_get_atom_name_name(reply),
                                             xcb_get_atom_name_name_length(reply));
            std::free(reply);
        }
        return names;
    }

    bool mapped(const QWidget& window) const
    {
        xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
            connection_,
            xcb_get_window_attributes(connection_, static_cast<xcb_window_t>(window.winId())),
            nullptr);
        const bool viewable = reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(reply);
        return viewable;
    }

    // A window manager has let go of a withdrawn window once WM_STATE is gone
    // or says Withdrawn; until then it may still rewrite the window's states.
    bool withdrawn(const QWidget& window) const
    {
        const QByteArray value = property(window, "WM_STATE", atom("WM_STATE"));
        return value.size() < qsizetype(sizeof(quint32))
            || *reinterpret_cast<const quint32*>(value.constData()) == 0;
    }

    void forget_states(const QWidget& window) const
    {
        xcb_delete_property(connection_, static_cast<xcb_window_t>(window.winId()),
                            atom("_NET_WM_STATE"));
        xcb_flush(connection_);
    }

    QString text(const QWidget& window, const char* name) const
    {
        return QString::fromUtf8(property(window, name, atom("UTF8_STRING")));
    }

private:
    xcb_atom_t atom(const char* name) const
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    QByteArray property(const QWidget& window, const char* name, xcb_atom_t type) const
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window.winId()), atom(name),
                             type, 0, 1024),
            nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    xcb_connection_t* connection_ = nullptr;
};

} // namespace

void TestWindowTitles::every_window_has_its_own_title_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");

    QTest::newRow("main window") << "main" << "Tavlo";
    QTest::newRow("reward window") << "reward" << "Form1";
}

void TestWindowTitles::every_window_has_its_own_title()
{
    QFETCH(QString, window);
    QFETCH(QString, title);

    TestGame test;
    QCOMPARE(window_named(test, window).windowTitle(), title);
    QVERIFY(test.tavlo().windowTitle() != test.vitra().windowTitle());

    // A window manager that decorates a title differently says so in
    // _NET_WM_VISIBLE_NAME: the main window's must not gain a number.
    XProperties x;
    if (x.available() && window == "main") {
        QVERIFY2(wait_for_frame(test.tavlo()), "the main window was not framed in time");
        const QString visible = x.text(test.tavlo(), "_NET_WM_VISIBLE_NAME");
        QVERIFY2(visible.isEmpty() || visible == title, qPrintable(visible));
    }
}

void TestWindowTitles::the_reward_window_is_named_in_russian()
{
    TestGame test;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&test.vitra());
    QVERIFY(node);
    QCOMPARE(node->text(QAccessible::Name), QString("Награда"));
    // Nothing the window tells a screen reader is its design caption.
    for (int type = QAccessible::Name; type <= QAccessible::DebugDescription; ++type)
        QVERIFY2(!node->text(static_cast<QAccessible::Text>(type)).contains("Form1"),
                 qPrintable(QString("text %1 says Form1").arg(type)));
}

void TestWindowTitles::only_the_main_window_is_in_the_taskbar_data()
{
    QTest::addColumn<bool>("shown_again");

    QTest::newRow("as started") << false;
    // A window manager drops a window's states when it is withdrawn.
    QTest::newRow("reward window hidden and shown again") << true;
}

void TestWindowTitles::only_the_main_window_is_in_the_taskbar()
{
    QFETCH(bool, shown_again);

    TestGame test;
    XProperties x;
    if (!x.available())
        QSKIP("taskbar states are X11 properties; this platform has none to read");
    QVERIFY2(wait_for_frame(test.tavlo()), "the main window was not framed in time");
    QVERIFY2(QTest::qWaitForWindowExposed(&test.vitra()), "the reward window was not shown in time");
    if (shown_again) {
        test.vitra().hide();
        // A client waits for the withdrawal to finish before it maps the
        // window again, or the window manager's clean-up may land after it.
        QVERIFY2(QTest::qWaitFor([&] {
                     return !x.mapped(test.vitra()) && x.withdrawn(test.vitra());
                 }, WINDOW_WAIT_MS),
                 "the window manager did not withdraw the reward window in time");
        // As a window manager may do with a withdrawn window.
        x.forget_states(test.vitra());
        test.vitra().show();
        QVERIFY2(QTest::qWaitForWindowExposed(&test.vitra()),
                 "the reward window was not shown again in time");
    }

    const QStringList reward = x.states(test.vitra());
    QVERIFY2(reward.contains("_NET_WM_STATE_SKIP_TASKBAR"), qPrintable(reward.join(' ')));
    QVERIFY2(reward.contains("_NET_WM_STATE_SKIP_PAGER"), qPrintable(reward.join(' ')));
    const QStringList main = x.states(test.tavlo());
    QVERIFY2(!main.contains("_NET_WM_STATE_SKIP_TASKBAR"), qPrintable(main.join(' ')));
    QVERIFY2(!main.contains("_NET_WM_STATE_SKIP_PAGER"), qPrintable(main.join(' ')));
    QCOMPARE(x.text(test.vitra(), "_NET_WM_NAME"), QString("Form1"));
    QCOMPARE(x.text(test.tavlo(), "_NET_WM_NAME"), QString("Tavlo"));
}

QTEST_MAIN(TestWindowTitles)
#include "tst_window_titles.moc"
