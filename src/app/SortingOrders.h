/*
 * Numbers that decide which world sprite covers which; 31 has to stay free, because the selection
 * line's white core is drawn at SelectionLine + 1.
 */
#pragma once

namespace Quillaby::SortingOrders
{

// The world's drawing order, back to front.
inline constexpr int Backdrop = -100;
inline constexpr int BoardBackground = 0;
inline constexpr int Slots = 10;
inline constexpr int Tiles = 20;
inline constexpr int BoosterDecoration = 21;
inline constexpr int BoosterArrows = 22;
inline constexpr int BoosterGlint = 23;
inline constexpr int HintGlow = 24;
inline constexpr int SelectionLine = 30;
inline constexpr int KeyboardCursor = 35;
inline constexpr int Particles = 40;

} // namespace Quillaby::SortingOrders
