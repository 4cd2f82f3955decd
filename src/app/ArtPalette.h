/*
 * Maps tile colours, slots and blockers to fixed colours at compile time, with two named constants
 * beside them. The functions are independent of each other and keep no state.
 */
#pragma once

#include "core/BlockerType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/SlotType.h"
#include "platform/render/Color.h"

namespace Quillaby::ArtPalette
{

using Platform::Render::Color;

// The base colour of each tile colour: its particles and its selection line.
inline constexpr Color ColorTile(ColorTileType type)
{
    switch (type)
    {
    case ColorTileType::Color1:
        return Color::FromBytes(0xFF, 0x4F, 0x6E);
    case ColorTileType::Color2:
        return Color::FromBytes(0xFF, 0x9A, 0x1F);
    case ColorTileType::Color3:
        return Color::FromBytes(0xFF, 0xD2, 0x1F);
    case ColorTileType::Color4:
        return Color::FromBytes(0x4F, 0xCC, 0x45);
    case ColorTileType::Color5:
        return Color::FromBytes(0x3A, 0xA6, 0xFF);
    case ColorTileType::Color6:
        return Color::FromBytes(0xA4, 0x5E, 0xFF);
    }
    // Reached by a value that matches no case, which then shows as white instead of leaving the
    // function without a result.
    return Color::White();
}

inline constexpr Color Slot(SlotType type)
{
    // Every slot type except Jelly shares the pale blue.
    return type == SlotType::Jelly ? Color::FromBytes(0xFF, 0x86, 0xC8)
                                   : Color::FromBytes(0xA6, 0xDD, 0xF8);
}

inline constexpr Color Blocker(BlockerType type)
{
    switch (type)
    {
    case BlockerType::Grass:
        return Color::FromBytes(0x4F, 0xCC, 0x45);
    case BlockerType::Stone:
        return Color::FromBytes(0xB4, 0xB0, 0xC8);
    case BlockerType::Wood:
        return Color::FromBytes(0xC0, 0x7A, 0x3A);
    }
    return Color::White();
}

// The same bytes as Color3, but written separately: changing one does not change the other.
inline constexpr Color Gold = Color::FromBytes(0xFF, 0xD2, 0x1F);
inline constexpr Color Ink = Color::FromBytes(0x2B, 0x1E, 0x4A);

} // namespace Quillaby::ArtPalette
