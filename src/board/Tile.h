#pragma once

#include "core/BoosterType.h"
#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"

#include <optional>

namespace Quillaby
{

// On every colour-tile object: marks it as selectable and shows its booster.
// Collectibles carry no Tile, so chains, the bomb and the swap never take them.
class Tile : public Platform::Behaviour
{
public:
    // The colour of the selection line drawn through a chain of this tile's
    // colour; set when the template is built.
    Platform::Render::Color ChainColor = Platform::Render::Color::White();

    // The booster decoration and the four arrow objects inside it, children of
    // the tile; set when the template is built.
    void SetBoosterObjects(Platform::GameObject* boosterObject, Platform::GameObject* horizontal,
                           Platform::GameObject* vertical, Platform::GameObject* diagonalLeft,
                           Platform::GameObject* diagonalRight);

    // The star booster's own mark, drawn round the tile rather than across it,
    // a child of the decoration; set when the template is built.
    void SetStarMark(Platform::GameObject* markObject) { starMark = markObject; }
    // The glint swept over the booster now and then, a child of the
    // decoration; set when the template is built.
    void SetGlint(Platform::GameObject* glintObject) { glint = glintObject; }
    // The ring of light over the tile while a hint shows it, a child of the tile;
    // set when the template is built.
    void SetHintGlow(Platform::GameObject* glowObject) { hintGlow = glowObject; }

    // Shows the decoration with the mark of `type`, without its glint.
    void AddBooster(BoosterType type);
    // Shows faintly the booster a release would leave on this tile; nothing:
    // hides it again. Never called on a tile that has a booster.
    void ShowGhost(std::optional<BoosterType> type);

    Platform::GameObject* BoosterObject() const { return booster; }
    Platform::GameObject* Glint() const { return glint; }
    Platform::GameObject* HintGlow() const { return hintGlow; }
    Platform::GameObject* HorizontalArrows() const { return horizontalArrows; }
    Platform::GameObject* VerticalArrows() const { return verticalArrows; }
    Platform::GameObject* DiagonalLeftArrows() const { return diagonalLeftArrows; }
    Platform::GameObject* DiagonalRightArrows() const { return diagonalRightArrows; }
    Platform::GameObject* StarMark() const { return starMark; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetScale();
    void HideAllMarks() const;
    void SetBoosterOpacity(float opacity) const;

    Platform::GameObject* booster = nullptr;
    Platform::GameObject* horizontalArrows = nullptr;
    Platform::GameObject* verticalArrows = nullptr;
    Platform::GameObject* diagonalLeftArrows = nullptr;
    Platform::GameObject* diagonalRightArrows = nullptr;
    Platform::GameObject* starMark = nullptr;
    Platform::GameObject* glint = nullptr;
    Platform::GameObject* hintGlow = nullptr;
};

} // namespace Quillaby
