/*
 * Lists the globals a Wayland compositor announces, over a connection of its own that gives up
 * after a time limit. Library loads libwayland-client and resolves its entry points.
 * ask_wayland_compositor sends get_registry and then sync, and await_answer reads and dispatches
 * events until the sync callback fires or the time runs out. The listeners write into one Asking
 * through their data pointers: each global adds its name, and the callback sets done, which ends
 * the wait.
 */
#include "toolkit/wayland_registry.h"

#include <dlfcn.h>
#include <poll.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

// The Wayland client library is opened only here, so that the program needs
// it neither to build nor to run on X11; these are its stable entry points.
namespace {

struct wl_proxy;
struct wl_interface;

struct RegistryListener
{
    void (*global)(void* data, wl_proxy* registry, std::uint32_t name, const char* interface,
                   std::uint32_t version);
    void (*global_remove)(void* data, wl_proxy* registry, std::uint32_t name);
};

struct CallbackListener
{
    void (*done)(void* data, wl_proxy* callback, std::uint32_t serial);
};

struct Asking
{
    QStringList globals;
    bool done = false;
};

void on_global(void* data, wl_proxy*, std::uint32_t, const char* interface, std::uint32_t)
{
    static_cast<Asking*>(data)->globals << QString::fromLatin1(interface);
}

void on_global_remove(void*, wl_proxy*, std::uint32_t) {}

void on_done(void* data, wl_proxy*, std::uint32_t)
{
    static_cast<Asking*>(data)->done = true;
}

class Library
{
public:
    Library() : handle(dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL)) {}
    ~Library()
    {
        if (handle)
            dlclose(handle);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // handle is declared before every entry point, so it is already set when their initialisers
    // read it; placed below them, it would leave every entry point null.
    void* handle;
    using Connect = wl_proxy* (*)(const char*);
    using OnDisplay = int (*)(wl_proxy*);
    using Cancel = void (*)(wl_proxy*);
    using MarshalConstructor = wl_proxy* (*)(wl_proxy*, std::uint32_t, const wl_interface*, ...);
    using AddListener = int (*)(wl_proxy*, void (**)(void), void*);
    const Connect connect = entry<Connect>(handle, "wl_display_connect");
    const Cancel disconnect = entry<Cancel>(handle, "wl_display_disconnect");
    const OnDisplay get_fd = entry<OnDisplay>(handle, "wl_display_get_fd");
    const OnDisplay flush = entry<OnDisplay>(handle, "wl_display_flush");
    const OnDisplay prepare_read = entry<OnDisplay>(handle, "wl_display_prepare_read");
    const OnDisplay read_events = entry<OnDisplay>(handle, "wl_display_read_events");
    const Cancel cancel_read = entry<Cancel>(handle, "wl_display_cancel_read");
    const OnDisplay dispatch_pending = entry<OnDisplay>(handle, "wl_display_dispatch_pending");
    const MarshalConstructor marshal =
        entry<MarshalConstructor>(handle, "wl_proxy_marshal_constructor");
    const AddListener add_listener = entry<AddListener>(handle, "wl_proxy_add_listener");
    const Cancel destroy = entry<Cancel>(handle, "wl_proxy_destroy");
    const wl_interface* const registry_interface = static_cast<const wl_interface*>(
        handle ? dlsym(handle, "wl_registry_interface") : nullptr);
    const wl_interface* const callback_interface = static_cast<const wl_interface*>(
        handle ? dlsym(handle, "wl_callback_interface") : nullptr);

    // Every entry point and both interface descriptions must resolve; with any missing, the
    // compositor is not asked at all.
    bool complete() const
    {
        return connect && disconnect && get_fd && flush && prepare_read && read_events
               && cancel_read && dispatch_pending && marshal && add_listener && destroy
               && registry_interface && callback_interface;
    }

private:
    template <typename Function>
    static Function entry(void* library, const char* name)
    {
        return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    }
};

// Reads what the compositor sends until `asking` is done, for no longer than
// `wait_ms`: wl_display_roundtrip would wait for ever. A connection that
// breaks is one that cannot be asked.
using Reach = WaylandCompositor::Reach;
Reach await_answer(const Library& wayland, wl_proxy* display, const Asking& asking, int wait_ms)
{
    using Clock = std::chrono::steady_clock;
    // Example: with 500 ms allowed and 200 ms gone, poll waits 300 ms. With under 1 ms left, the
    // truncated count is 0, so poll is skipped and the answer counts as Silent.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(wait_ms);
    pollfd readable{wayland.get_fd(display), POLLIN, 0};
    while (!asking.done) {
        // prepare_read fails while events already sit in the queue. It must succeed before the
        // socket is read, and every success is matched by read_events or cancel_read.
        if (wayland.prepare_read(display) != 0) {
            // Events already read wait to be dispatched first.
            if (wayland.dispatch_pending(display) < 0)
                return Reach::None;
            continue;
        }
        // Sends any requests still buffered, get_registry and sync on the first pass; unsent, they
        // would never be answered.
        wayland.flush(display);
        int ready = 0;
        do {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - Clock::now());
            ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        } while (ready < 0 && errno == EINTR);
        if (ready <= 0) {
            // Gives up the read prepared above, which libwayland expects before the display is
            // used again.
            wayland.cancel_read(display);
            return Reach::Silent;
        }
        // An error from reading or dispatching means the connection broke.
        if (wayland.read_events(display) < 0 || wayland.dispatch_pending(display) < 0)
            return Reach::None;
    }
    return Reach::Answered;
}

} // namespace

WaylandCompositor ask_wayland_compositor(int wait_ms)
{
    // Declared first, the library is closed only at return, after the display below has been
    // disconnected.
    const Library wayland;
    if (!wayland.handle || !wayland.complete())
        return {};
    wl_proxy* display = wayland.connect(nullptr);
    if (!display)
        return {};

    // wl_display.sync (request 0) answers once every request before it has
    // been answered: here get_registry (request 1), whose globals come first.
    constexpr std::uint32_t sync = 0;
    constexpr std::uint32_t get_registry = 1;
    // Static, as libwayland keeps pointers to the listeners and calls through them while events
    // are dispatched.
    static const RegistryListener registry_listener{on_global, on_global_remove};
    static const CallbackListener callback_listener{on_done};
    Asking asking;
    WaylandCompositor compositor;
    wl_proxy* registry = wayland.marshal(display, get_registry, wayland.registry_interface, nullptr);
    wl_proxy* callback = wayland.marshal(display, sync, wayland.callback_interface, nullptr);
    if (registry && callback) {
        wayland.add_listener(
            registry,
            reinterpret_cast<void (**)(void)>(const_cast<RegistryListener*>(&registry_listener)),
            &asking);
        wayland.add_listener(
            callback,
            reinterpret_cast<void (**)(void)>(const_cast<CallbackListener*>(&callback_listener)),
            &asking);
        compositor.reach = await_answer(wayland, display, asking, wait_ms);
        // Globals gathered before a timeout are dropped: only a finished answer fills the list.
        if (compositor.reach == Reach::Answered)
            compositor.globals = asking.globals;
    }
    // The proxies are destroyed before the display is disconnected, whatever the wait ended in.
    if (callback)
        wayland.destroy(callback);
    if (registry)
        wayland.destroy(registry);
    wayland.disconnect(display);
    return compositor;
}
