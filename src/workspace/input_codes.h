#pragma once

namespace vorn {

// The codes the grid events and window handlers carry: mouse buttons as the grid numbers them,
// and the Windows key codes the editing rules name.
namespace MouseButton {
inline constexpr int kNone = 0;
inline constexpr int kLeft = 1;
inline constexpr int kRight = 2;
inline constexpr int kMiddle = 4;
}  // namespace MouseButton

namespace KeyCode {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kDelete = 46;
}  // namespace KeyCode

}  // namespace vorn
