#pragma once

#include "core/BlockerType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/SlotType.h"
#include "platform/render/Color.h"

#include <cstddef>
#include <iterator>

namespace Quillaby::ArtPalette
{

using Platform::Render::Color;

// Each tile colour's tones, in the order of ColorTileType.
struct TileTones
{
    Color Light;
    Color Base;
};

inline constexpr TileTones ColorTileTones[] = {
    {Color::FromBytes(0xFF, 0x9D, 0xB0), Color::FromBytes(0xFF, 0x4F, 0x6E)},
    {Color::FromBytes(0xFF, 0xD2, 0x7A), Color::FromBytes(0xFF, 0x9A, 0x1F)},
    {Color::FromBytes(0xFF, 0xF4, 0xA3), Color::FromBytes(0xFF, 0xD2, 0x1F)},
    {Color::FromBytes(0xB4, 0xF5, 0x8F), Color::FromBytes(0x4F, 0xCC, 0x45)},
    {Color::FromBytes(0xA8, 0xDE, 0xFF), Color::FromBytes(0x3A, 0xA6, 0xFF)},
    {Color::FromBytes(0xDD, 0xB8, 0xFF), Color::FromBytes(0xA4, 0x5E, 0xFF)},
};

// A colour's tones; white for a value outside the enum.
inline constexpr TileTones Tones(ColorTileType type)
{
    const auto index = std::size_t(type);
    return index < std::size(ColorTileTones) ? ColorTileTones[index]
                                             : TileTones{Color::White(), Color::White()};
}

// The base colour of each tile colour: its particles and its selection line.
inline constexpr Color ColorTile(ColorTileType type)
{
    return Tones(type).Base;
}

// The light tone of each tile colour: the fill of its booster's mark.
inline constexpr Color ColorTileLight(ColorTileType type)
{
    return Tones(type).Light;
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
