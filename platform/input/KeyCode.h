#pragma once

namespace platform {

// The keys the game reads. Gamepads map onto them (d-pad and shoulders to arrows, A to Return,
// B to Escape, Start to Space).
enum class KeyCode { LeftArrow, RightArrow, UpArrow, DownArrow, Escape, S, BackQuote, F11, Space, Return };

inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::Return) + 1;

}  // namespace platform
