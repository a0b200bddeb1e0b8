# The window icon at every size, compiled in like the pictures: the game
# reads no file.
target_sources(tavlo_core PRIVATE ui/window_icon.cpp)
qt_add_resources(tavlo_core "window_icon" PREFIX "/"
  FILES
    assets/icon/tavlo-16.png
    assets/icon/tavlo-22.png
    assets/icon/tavlo-24.png
    assets/icon/tavlo.png
    assets/icon/tavlo-48.png
    assets/icon/tavlo-64.png
    assets/icon/tavlo-128.png
    assets/icon/tavlo-256.png)
