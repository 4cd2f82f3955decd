/*
 * Sets up each wired powerup button with its sprite, its stored count and whether the level offers
 * it, using one index for the arrays, the count's key and the powerup type.
 */
#include "game/BuyPowerupsWidget.h"

#include "core/PowerupFacts.h"
#include "core/ProgressKeys.h"
#include "game/PowerupButton.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Services.h"

namespace Quillaby
{

void BuyPowerupsWidget::Initialize(const LevelData& levelData)
{
    const auto& prefs = GetServices().Get<Platform::IPrefs>();
    for (int type = 0; type < int(Buttons.size()); ++type)
    {
        PowerupButton* button = Buttons[std::size_t(type)];
        // A missing button leaves a gap without shifting the others; without a Screen no button is
        // set up.
        if (!button || !Screen)
            continue;
        button->Initialize(*Screen, BoosterSprites[std::size_t(type)],
                           prefs.GetInt(ProgressKeys::NumBoosters(type)),
                           levelData.*FactsOf(PowerupType(type)).Offered);
    }
}

} // namespace Quillaby
