// Notification codes that controls send to their window's onControl(id, code).
#pragma once

namespace zeblo::platform::notify {

// Push buttons send onCommand(id) (or onHelp(id) for help buttons); radio buttons and check
// boxes send Clicked.
constexpr int Clicked = 1;

// Entry fields and multi-line edits.
constexpr int SetFocus = 0x0001;
constexpr int KillFocus = 0x0002;
constexpr int Changed = 0x0004;

// Spin buttons: an arrow pressed (by mouse or key), the value changed (by the user or by the
// program, also through new limits), and the end of a spin (arrow released).
constexpr int UpArrow = 0x020A;
constexpr int DownArrow = 0x020B;
constexpr int EndSpin = 0x020C;
constexpr int ValueChanged = 0x020D;

} // namespace zeblo::platform::notify
