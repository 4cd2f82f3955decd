/*
 * Takes the number of earned stars and dims the others, then writes the star and best-score texts
 * on start. SetStars has to run before Start, which reads earnedStars for its text.
 */
#include "game/WinPopup.h"

#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/util/Format.h"

namespace Quillaby
{

void WinPopup::SetStars(int count)
{
    if (count < 0 || count > 2)
        return;
    earnedStars = count;
    // Star indexes begin at 0, so a count of 1 dims the second and third. Stars are only switched
    // off here, as the template has them lit.
    for (std::size_t i = std::size_t(count); i < stars.size(); ++i)
    {
        if (stars[i])
            stars[i]->Sprite = disabledStarSprite;
        if (starParticles[i])
            starParticles[i]->GetGameObject().SetActive(false);
    }
}

void WinPopup::Start()
{
    if (starsText)
        starsText->SetText(
            Platform::FormatText(Platform::Tr(StarsText), earnedStars, stars.size()));
    // Without a GameScreen as parent there is no level number to look up, so the label keeps its
    // template text.
    const auto* screen = dynamic_cast<const GameScreen*>(ParentScreen);
    if (bestText && screen)
    {
        const int best = GetServices().Get<Platform::IPrefs>().GetInt(
            ProgressKeys::LevelScore(screen->GetLevelData().Number));
        bestText->SetText(Platform::FormatText(Platform::Tr(BestText), best));
    }
    EndGamePopup::Start();
}

} // namespace Quillaby
