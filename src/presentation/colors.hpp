#pragma once
// The PC text palette numbers the screens use. Every screen is drawn on light grey.
namespace dw::color {

inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int red = 4;
inline constexpr int lightGrey = 7;
inline constexpr int yellow = 14;

}  // namespace dw::color
