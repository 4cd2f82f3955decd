#pragma once

#include "core/LevelData.h"
#include "core/PlatformParts.h"
#include "platform/scene/Behaviour.h"
#include "systems/IScoreDisplay.h"

#include <string_view>

namespace Quillaby
{

class StarWidget;

// The score on the game screen, at "ScoreCanvas/ScoreWidget": the score in
// digits, a bar filled in whole percent of the third star's threshold, three
// stars over their thresholds (thresholds too close for the stars to stand
// apart move the earlier stars left, in order) and the mascot, who cheers at
// every star.
//
// The stars must be siblings of the bar image, and the bar's pivot must lie
// StarOffset units right of its left edge, so that a star placed at
// bar + (width × percent − StarOffset) stands over its threshold.
class ScoreWidget : public Platform::Behaviour, public IScoreDisplay
{
public:
    static constexpr std::string_view HappyTrigger = "Happy";
    static constexpr float StarOffset = 260.0f;

    // Wired by the scene.
    void SetStars(StarWidget* first, StarWidget* second, StarWidget* third);
    void SetParts(Platform::Gui::Image* progressBar, Platform::Gui::Label* score,
                  Platform::Anim::Animator* mascot);

    // Once per level start: the level's thresholds, then an empty bar. The third
    // threshold must be above 0.
    void Initialize(const LevelData& levelData);
    void UpdateScore(int score) override;
    // A whole percentage of the third threshold, truncated.
    int GetProgressValue(int value) const;
    void OnGameRestarted() override;

    const Platform::Gui::Image* ProgressBar() const { return progressBarImage; }
    const Platform::Gui::Label* ScoreText() const { return scoreText; }
    StarWidget* Star(int index) const;

private:
    void LightStar(int score, int threshold, bool& achieved, StarWidget* star);
    void PlaceStars();
    float BarWidth() const;
    // `along` bar units from the bar's left end.
    void PlaceStar(StarWidget* star, float along);

    StarWidget* star1Widget = nullptr;
    StarWidget* star2Widget = nullptr;
    StarWidget* star3Widget = nullptr;
    Platform::Gui::Image* progressBarImage = nullptr;
    Platform::Gui::Label* scoreText = nullptr;
    Platform::Anim::Animator* girlAnimator = nullptr;
    bool star1Achieved = false;
    bool star2Achieved = false;
    bool star3Achieved = false;
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
};

} // namespace Quillaby
