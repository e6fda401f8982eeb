#pragma once

#include <functional>

// What the running program tells the window system about itself.
namespace ProgramIdentity {

// Gives the application its version, its icon, which every window without an
// icon of its own shows, and the name of its desktop entry, by which Wayland
// desktops find that icon. Call once, after the QApplication exists.
void Apply();

// Apply at start-up, in two halves around `createAndShowWindows`, which builds
// the windows and shows the main one. The names come first, since windows take
// them when they are created. The icon comes right after the main window has
// been shown: drawing it in every size the window systems ask for costs about
// as much as building the main window, so the window is mapped without
// waiting for it. The window system has it a few milliseconds later, before
// the window is first painted.
void ApplyAroundShowing(const std::function<void()> &createAndShowWindows);

} // namespace ProgramIdentity
