/*
 * Switches a tile's decoration objects on and off and sets their opacity, for a real booster and
 * for the faint preview of one. The preview goes through the same path as the real booster and is
 * dimmed afterwards. Enabling hides the decoration, so a booster has to be added after that to be
 * seen.
 */
#include "board/Tile.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace Quillaby
{

using Platform::GameObject;

namespace
{

constexpr float GhostOpacity = 0.55f;

// Null is accepted, so a tile built without some of its objects passes through the methods below
// unharmed.
void Show(GameObject* object, bool visible)
{
    if (object)
        object->SetActive(visible);
}

} // namespace

void Tile::SetBoosterObjects(GameObject* boosterObject, GameObject* horizontal,
                             GameObject* vertical, GameObject* diagonalLeft,
                             GameObject* diagonalRight)
{
    booster = boosterObject;
    horizontalArrows = horizontal;
    verticalArrows = vertical;
    diagonalLeftArrows = diagonalLeft;
    diagonalRightArrows = diagonalRight;
}

void Tile::AddBooster(BoosterType type)
{
    // Undoes the fading an earlier ghost may have left on these same objects.
    SetBoosterOpacity(1.0f);
    Show(booster, true);
    // A pooled tile may come back with the glint of a sweep it left in.
    Show(glint, false);
    // Marks of an earlier type would otherwise stay lit beside the new one: Horizontal followed by
    // Vertical would look like Cross.
    HideAllMarks();
    switch (type)
    {
    case BoosterType::Horizontal:
        Show(horizontalArrows, true);
        break;
    case BoosterType::Vertical:
        Show(verticalArrows, true);
        break;
    case BoosterType::DiagonalLeft:
        Show(diagonalLeftArrows, true);
        break;
    case BoosterType::DiagonalRight:
        Show(diagonalRightArrows, true);
        break;
    case BoosterType::Cross:
        Show(horizontalArrows, true);
        Show(verticalArrows, true);
        break;
    case BoosterType::Star:
        Show(starMark, true);
        break;
    }
}

void Tile::ShowGhost(std::optional<BoosterType> type)
{
    if (!type)
    {
        Show(booster, false);
        SetBoosterOpacity(1.0f);
        return;
    }
    AddBooster(*type);
    // Has to follow AddBooster, which sets the opacity back to 1.
    SetBoosterOpacity(GhostOpacity);
}

void Tile::SetBoosterOpacity(float opacity) const
{
    for (GameObject* part : {booster, horizontalArrows, verticalArrows, diagonalLeftArrows,
                             diagonalRightArrows, starMark})
    {
        // Parts that are null or have no sprite renderer are skipped.
        if (auto* renderer =
                part ? part->GetComponent<Platform::Render::SpriteRenderer>() : nullptr)
            renderer->Opacity = opacity;
    }
}

void Tile::HideAllMarks() const
{
    for (GameObject* mark :
         {horizontalArrows, verticalArrows, diagonalLeftArrows, diagonalRightArrows, starMark})
        Show(mark, false);
}

void Tile::OnEnable()
{
    ResetScale();
    Show(booster, false);
}

void Tile::OnDisable()
{
    ResetScale();
    // A tile back in its pool must not come out again glowing.
    Show(hintGlow, false);
}

void Tile::ResetScale()
{
    GetTransform().LocalScale = {1.0f, 1.0f};
}

} // namespace Quillaby
