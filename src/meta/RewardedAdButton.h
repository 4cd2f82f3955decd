#pragma once

#include "meta/LevelAds.h"
#include "platform/services/AdShowResult.h"

namespace Quillaby
{

struct GameConfiguration;
class CoinsSystem;
class LevelScreen;

// The video button that pays RewardedAdCoins for a video watched to its end.
class RewardedAdButton : public LevelAds
{
public:
    const GameConfiguration* gameConfig = nullptr;
    CoinsSystem* coinsSystem = nullptr;
    LevelScreen* levelScreen = nullptr;

    void ShowAd() override;
    void HandleShowResult(Platform::Commerce::AdShowResult result);
};

} // namespace Quillaby
