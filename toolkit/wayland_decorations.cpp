/*
 * Tells whether the compositor offers zxdg_decoration_manager_v1 over a short-lived connection of
 * its own. It loads libwayland-client, resolves the entry points it needs, asks the display for
 * its registry, waits one round trip for the globals, and then tears everything down. The registry
 * listener writes into a local flag through its data pointer, so the flag must outlive the round
 * trip.
 */
#include "toolkit/wayland_decorations.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstring>

// The Wayland client library is opened only here, so that the program needs
// it neither to build nor to run on X11; these are its stable entry points.
namespace {

struct wl_proxy;
struct wl_interface;

// Laid out as libwayland's registry listener: one slot per event, in the order the events are
// numbered, global first and then global_remove.
struct RegistryListener
{
    void (*global)(void* data, wl_proxy* registry, std::uint32_t name, const char* interface,
                   std::uint32_t version);
    void (*global_remove)(void* data, wl_proxy* registry, std::uint32_t name);
};

void on_global(void* data, wl_proxy*, std::uint32_t, const char* interface, std::uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(data) = true;
}

// Given a body so that the removal slot is never empty when such an event arrives.
void on_global_remove(void*, wl_proxy*, std::uint32_t) {}

} // namespace

bool wayland_compositor_draws_frames()
{
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    using Connect = wl_proxy* (*)(const char*);
    using Disconnect = void (*)(wl_proxy*);
    using Roundtrip = int (*)(wl_proxy*);
    using MarshalConstructor = wl_proxy* (*)(wl_proxy*, std::uint32_t, const wl_interface*, ...);
    using AddListener = int (*)(wl_proxy*, void (**)(void), void*);
    using Destroy = void (*)(wl_proxy*);
    const auto connect = reinterpret_cast<Connect>(dlsym(library, "wl_display_connect"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "wl_display_disconnect"));
    const auto roundtrip = reinterpret_cast<Roundtrip>(dlsym(library, "wl_display_roundtrip"));
    const auto marshal = reinterpret_cast<MarshalConstructor>(
        dlsym(library, "wl_proxy_marshal_constructor"));
    const auto add_listener = reinterpret_cast<AddListener>(dlsym(library, "wl_proxy_add_listener"));
    const auto destroy = reinterpret_cast<Destroy>(dlsym(library, "wl_proxy_destroy"));
    const auto registry_interface =
        static_cast<const wl_interface*>(dlsym(library, "wl_registry_interface"));

    bool offered = false;
    // If any entry point is missing, the answer stays false and no connection is made.
    if (connect && disconnect && roundtrip && marshal && add_listener && destroy
        && registry_interface) {
        if (wl_proxy* display = connect(nullptr)) {
            // wl_display.get_registry is request 1; its one argument is the new object.
            constexpr std::uint32_t get_registry = 1;
            // Static, as libwayland keeps only a pointer to the listener and calls through it
            // during the round trip.
            static const RegistryListener listener{on_global, on_global_remove};
            if (wl_proxy* registry = marshal(display, get_registry, registry_interface, nullptr)) {
                add_listener(registry,
                             reinterpret_cast<void (**)(void)>(const_cast<RegistryListener*>(&listener)),
                             &offered);
                // A failed round trip counts as no answer, even if the interface was seen before
                // the failure.
                if (roundtrip(display) < 0)
                    offered = false;
                destroy(registry);
            }
            disconnect(display);
        }
    }
    dlclose(library);
    return offered;
}
