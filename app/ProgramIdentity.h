#pragma once

// What the running program tells the window system about itself.
namespace ProgramIdentity {

// Gives the application its version, its icon, which every window without an
// icon of its own shows, and the name of its desktop entry, by which Wayland
// desktops find that icon. Call once, after the QApplication exists.
void Apply();

// Apply in two halves, for start-up. The names, before the first window is
// shown, since windows take them when they are created.
void ApplyNames();
// The icon, right after the main window has been shown: drawing it in every
// size the window systems ask for costs about as much as building the main
// window, so the window is mapped without waiting for it. The window system
// has it a few milliseconds later, before the window is first painted.
void ApplyIcon();

} // namespace ProgramIdentity
