#pragma once

class QWidget;

// Keeps a top-level window out of the taskbar and the window switcher, where
// the window system lets a program ask: on X11 the window carries
// _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER from before it is
// first mapped, and again every time it is shown. Wayland's xdg-shell has no
// such request; there the window stays as it is. Nothing else about the
// window changes: it keeps its flags, its stacking, and it still counts as a
// window for quitting on the last one closed.
void keep_out_of_taskbar(QWidget& window);
