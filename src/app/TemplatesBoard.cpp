/*
 * Builds the board's prefabs: colour tiles, blockers, collectibles, slots and background squares.
 * Each builder looks up its main sprite at once, and the cell size if it needs a collider, then
 * returns a name together with a lambda that puts the components on the root object it is handed.
 * Small helpers shared by the lambdas add the collider, the animator and the booster's child
 * objects. The colour tile's lambda also keeps a reference to the atlas, which must therefore
 * outlive that prefab.
 */
#include "app/ArtPalette.h"
#include "app/BlockerDataProxy.h"
#include "app/CollectibleDataProxy.h"
#include "app/SortingOrders.h"
#include "app/TemplateArt.h"
#include "app/Templates.h"
#include "app/TileDataProxy.h"
#include "app/TilePositionProxy.h"
#include "board/Collectible.h"
#include "board/Grass.h"
#include "board/Ice.h"
#include "board/Jelly.h"
#include "board/Stone.h"
#include "board/Tile.h"
#include "board/Wood.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Clips.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <string>

namespace Quillaby::Templates
{

using Platform::GameObject;
using Platform::Physics::PhysicsLayers;
using Platform::Render::Sprite;
using Platform::Render::SpriteRenderer;

namespace
{

// Colliders a little inside the cell, so a diagonal drag through a corner
// does not pick the two side neighbours on its way.
constexpr float ColliderShare = 0.86f;
// Squares that fill the cell overlap their neighbours a little: cells rarely
// fall on whole pixels, and abutting edges would let the backdrop show through.
constexpr float FillOverlap = 1.02f;

// A cell of 1 unit gets a 0.86 square, which leaves 0.14 between neighbouring colliders. The layer
// differs per kind of piece, since a slot's collider has the same size as that of a tile on the
// same cell.
void AddCollider(GameObject& object, int layer, float cellSize)
{
    auto& collider = object.AddComponent<Platform::Physics::BoxCollider>();
    collider.Layer = layer;
    collider.Size = {cellSize * ColliderShare, cellSize * ColliderShare};
}

// "Pressed" holds the tile lifted while it is in the chain; "Falling" squashes
// it as it lands and settles back to "Idle".
void AddTileAnimator(GameObject& object)
{
    // Colour tiles and collectibles share these clips, so a change here shows on both; blockers
    // and slots have no animator.
    auto& animator = object.AddComponent<Platform::Anim::Animator>();
    animator.AddClip("Pressed", Platform::Anim::Clips::PressDown(1.14f, 0.08f));
    animator.AddClip("Idle", Platform::Anim::Clips::Rest(0.12f));
    animator.AddClip("Falling", Platform::Anim::Clips::Squash(0.16f, 0.22f));
    animator.AddClip("Shake", Platform::Anim::Clips::Shake());
}

// The child starts inactive. The marks and the glint hang under "booster", which is itself made
// here and inactive, so a fresh tile shows nothing but its own sprite.
GameObject& AddDecoration(GameObject& parent, const char* name, const Sprite* sprite, int order)
{
    GameObject& child = parent.GetScene().CreateObject(name, &parent);
    child.AddComponent<SpriteRenderer>(sprite, order);
    child.SetActive(false);
    return child;
}

// A booster's mark lies across the whole tile in the tile's light tone, thin
// and outlined in ink, so the kind reads at a glance and the shape stays.
GameObject& AddMark(GameObject& booster, const char* name, const Sprite* sprite,
                    Platform::Render::Color tone)
{
    // The arrows and the star share order 22, over the booster decoration at 21 and under the
    // glint at 23.
    GameObject& mark = AddDecoration(booster, name, sprite, SortingOrders::BoosterArrows);
    mark.GetComponent<SpriteRenderer>()->Tint = tone;
    return mark;
}

// Builds the children of a colour tile, then adds its Tile component and hands it pointers to
// them. The arrows, star and glint are children of "booster", while the hint glow hangs directly
// from the tile and so does not depend on the booster object being shown.
void AddBoosterVisuals(GameObject& tile, SpriteAtlas& atlas, ColorTileType type)
{
    using TemplateArt::Find;
    const Platform::Render::Color tone = ArtPalette::ColorTileLight(type);
    GameObject& booster = AddDecoration(tile, "booster", Find(atlas, "booster_decoration"),
                                        SortingOrders::BoosterDecoration);
    GameObject& horizontal =
        AddMark(booster, "horizontalArrows", Find(atlas, "arrows_horizontal"), tone);
    GameObject& vertical = AddMark(booster, "verticalArrows", Find(atlas, "arrows_vertical"), tone);
    GameObject& diagonalLeft =
        AddMark(booster, "diagonalLeftArrows", Find(atlas, "arrows_diagonal_left"), tone);
    GameObject& diagonalRight =
        AddMark(booster, "diagonalRightArrows", Find(atlas, "arrows_diagonal_right"), tone);
    auto& kind = tile.AddComponent<Tile>();
    // All five parameters take the same pointer type, so two swapped arguments would still compile
    // and show the wrong arrows.
    kind.SetBoosterObjects(&booster, &horizontal, &vertical, &diagonalLeft, &diagonalRight);
    kind.SetStarMark(&AddMark(booster, "starMark", Find(atlas, "booster_star"), tone));
    kind.SetGlint(&AddDecoration(booster, "glint", Find(atlas, "booster_glint"),
                                 SortingOrders::BoosterGlint));
    kind.SetHintGlow(
        &AddDecoration(tile, "hintGlow", Find(atlas, "hint_glow"), SortingOrders::HintGlow));
}

// Drops the reference that AddComponent returns, so that each case in AddBlockerKind can return
// the call from a void function.
template <class Kind> void AddKind(GameObject& object)
{
    object.AddComponent<Kind>();
}

// A value outside the three cases adds no component. A new blocker type needs a case here and
// another in BlockerArt.
void AddBlockerKind(GameObject& object, BlockerType type)
{
    switch (type)
    {
    case BlockerType::Grass:
        return AddKind<Grass>(object);
    case BlockerType::Stone:
        return AddKind<Stone>(object);
    case BlockerType::Wood:
        return AddKind<Wood>(object);
    }
}

// Blocker uses this string twice, as the sprite's name in the atlas and as the prefab's name, so
// renaming the art renames the template too.
const char* BlockerArt(BlockerType type)
{
    switch (type)
    {
    case BlockerType::Grass:
        return "blocker_grass";
    case BlockerType::Stone:
        return "blocker_stone";
    case BlockerType::Wood:
        return "blocker_wood";
    }
    return "blocker_grass";
}

// Serves as both sprite name and prefab name, as BlockerArt does for blockers.
const char* CollectibleArt(CollectibleType type)
{
    switch (type)
    {
    case CollectibleType::Cake:
        return "collectible_cake";
    case CollectibleType::Cupcake:
        return "collectible_cupcake";
    case CollectibleType::Donut:
        return "collectible_donut";
    }
    return "collectible_cake";
}

} // namespace

Prefab ColorTile(ColorTileType type, SpriteAtlas& atlas)
{
    // The enumerator's value plus one numbers the art: value 0 gives "tile_color1" and the prefab
    // "ColorTile1". Reordering ColorTileType would therefore pair the types with other pictures.
    const std::string art = "tile_color" + std::to_string(int(type) + 1);
    const Sprite* sprite = TemplateArt::Find(atlas, art);
    const float cell = TemplateArt::CellSize(atlas);
    return {"ColorTile" + std::to_string(int(type) + 1),
            [sprite, cell, type, &atlas](GameObject& root)
            {
                root.AddComponent<SpriteRenderer>(sprite, SortingOrders::Tiles);
                AddTileAnimator(root);
                AddCollider(root, PhysicsLayers::Tile, cell);
                root.AddComponent<Platform::EntityLink>();
                root.AddComponent<TileDataProxy>(TileData{type});
                root.AddComponent<TilePositionProxy>();
                AddBoosterVisuals(root, atlas, type);
                // Has to follow AddBoosterVisuals, which adds the Tile; before that call there is
                // none to find.
                root.GetComponent<Tile>()->ChainColor = ArtPalette::ColorTile(type);
            }};
}

// Blockers are drawn at the same order as colour tiles and carry the same position proxy, but get
// no animator.
Prefab Blocker(BlockerType type, SpriteAtlas& atlas)
{
    const Sprite* sprite = TemplateArt::Find(atlas, BlockerArt(type));
    const float cell = TemplateArt::CellSize(atlas);
    return {BlockerArt(type), [sprite, cell, type](GameObject& root)
            {
                root.AddComponent<SpriteRenderer>(sprite, SortingOrders::Tiles);
                AddCollider(root, PhysicsLayers::Blocker, cell);
                root.AddComponent<Platform::EntityLink>();
                root.AddComponent<BlockerDataProxy>(BlockerData{type});
                root.AddComponent<TilePositionProxy>();
                AddBlockerKind(root, type);
            }};
}

Prefab Collectible(CollectibleType type, SpriteAtlas& atlas)
{
    const Sprite* sprite = TemplateArt::Find(atlas, CollectibleArt(type));
    const float cell = TemplateArt::CellSize(atlas);
    return {CollectibleArt(type), [sprite, cell, type](GameObject& root)
            {
                root.AddComponent<SpriteRenderer>(sprite, SortingOrders::Tiles);
                AddTileAnimator(root);
                AddCollider(root, PhysicsLayers::Collectible, cell);
                root.AddComponent<Platform::EntityLink>();
                root.AddComponent<CollectibleDataProxy>(CollectibleData{type});
                root.AddComponent<TilePositionProxy>();
                // The qualifier is needed: inside Templates the bare name means this builder
                // function, not the component class.
                root.AddComponent<Quillaby::Collectible>();
            }};
}

// Jelly is the one type tested for, so any other value gets both the art and the component of ice.
// Unlike the pieces above, a slot carries no EntityLink and no data proxy.
Prefab Slot(SlotType type, SpriteAtlas& atlas)
{
    const bool jelly = type == SlotType::Jelly;
    const Sprite* sprite = TemplateArt::Find(atlas, jelly ? "slot_jelly" : "slot_ice");
    const float cell = TemplateArt::CellSize(atlas);
    return {jelly ? "slot_jelly" : "slot_ice", [sprite, cell, jelly](GameObject& root)
            {
                root.AddComponent<SpriteRenderer>(sprite, SortingOrders::Slots);
                // On a cell of 1 unit the square grows to 1.02, or 0.01 past each edge, so two
                // neighbours overlap by 0.02.
                root.GetTransform().LocalScale = {FillOverlap, FillOverlap};
                AddCollider(root, PhysicsLayers::Slot, cell);
                if (jelly)
                    root.AddComponent<Jelly>();
                else
                    root.AddComponent<Ice>();
            }};
}

// Purely a picture: it has no collider and no entity, and at order 0 it lies beneath the slots and
// everything on them.
Prefab BackgroundSquare(bool dark, SpriteAtlas& atlas)
{
    const Sprite* sprite = TemplateArt::Find(atlas, dark ? "bg_dark" : "bg_light");
    return {dark ? "bg_dark" : "bg_light", [sprite](GameObject& root)
            {
                root.AddComponent<SpriteRenderer>(sprite, SortingOrders::BoardBackground);
                root.GetTransform().LocalScale = {FillOverlap, FillOverlap};
            }};
}

} // namespace Quillaby::Templates
