#pragma once

// What the running program tells the window system about itself.
namespace ProgramIdentity {

// Gives the application its version, its icon, which every window without an
// icon of its own shows, and the name of its desktop entry, by which Wayland
// desktops find that icon. Call once, after the QApplication exists.
void Apply();

} // namespace ProgramIdentity
