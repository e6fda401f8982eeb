#pragma once

#include <functional>

// What the running program tells the window system about itself.
namespace ProgramIdentity {

// Gives the application its version, its icon, which every window without an
// icon of its own shows, and the name of its desktop entry, by which Wayland
// desktops find that icon. Call once, after the QApplication exists.
void Apply();

// Apply at start-up, in two halves around `createAndShowWindows`, which builds
// the windows and shows the main one. The names come first, since windows
// take them when they are created. The icon comes right after the main
// window has been shown. Its pictures in every size the window systems ask
// for take about half as long to draw as painting the whole main window;
// they are drawn on another thread while the windows are built, so that
// between the map and the first paint only handing them over is left.
void ApplyAroundShowing(const std::function<void()> &createAndShowWindows);

} // namespace ProgramIdentity
