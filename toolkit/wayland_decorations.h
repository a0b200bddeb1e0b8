#pragma once

// Whether the Wayland compositor named by WAYLAND_DISPLAY draws the frames
// of its clients' windows itself (it offers the xdg-decoration protocol).
// False when there is no such compositor or it cannot be asked.
bool wayland_compositor_draws_frames();
