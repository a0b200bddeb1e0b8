#include "toolkit/taskbar_hint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

xcb_atom_t atom_reply(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_intern_atom_cookie_t intern(xcb_connection_t* connection, const char* name)
{
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

// Adds the two states to what the window already asks for. Qt writes
// _NET_WM_STATE itself just before it maps a window, reading what is there
// first and keeping what it does not know, so the states set here survive;
// a window manager drops the property when a window is withdrawn, which is
// why it is written at every show.
void ask_to_skip_taskbar(const QWidget& window)
{
    // Only the xcb platform's windows are X windows: the offscreen platform
    // may offer the interface too, with no connection behind it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb")
        || !window.windowHandle())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());

    const auto state_cookie = intern(connection, "_NET_WM_STATE");
    const auto taskbar_cookie = intern(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const auto pager_cookie = intern(connection, "_NET_WM_STATE_SKIP_PAGER");
    const xcb_atom_t state = atom_reply(connection, state_cookie);
    const xcb_atom_t wanted[] = {atom_reply(connection, taskbar_cookie),
                                 atom_reply(connection, pager_cookie)};
    if (state == XCB_ATOM_NONE)
        return;

    QList<xcb_atom_t> states;
    xcb_get_property_reply_t* current = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (current && current->format == 32 && current->type == XCB_ATOM_ATOM) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(current));
        states = QList<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(current) / 4);
    }
    std::free(current);
    for (xcb_atom_t atom : wanted)
        if (atom != XCB_ATOM_NONE && !states.contains(atom))
            states.append(atom);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.constData());
}

// A widget is sent its show event after its native window exists and before
// that window is mapped: the one moment the states can still be set by the
// window itself rather than asked of the window manager.
class SkipTaskbarOnShow final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            ask_to_skip_taskbar(*static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void keep_out_of_taskbar(QWidget& window)
{
    window.installEventFilter(new SkipTaskbarOnShow(&window));
}
