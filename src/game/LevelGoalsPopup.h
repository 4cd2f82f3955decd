#pragma once

#include "platform/scene/Prefab.h"
#include "ui/GoalSprites.h"
#include "ui/Popup.h"

#include <optional>

namespace Quillaby
{

struct LevelData;

// The level's goals with their full amounts at the start of a play; it closes
// itself 2.2 s after its first frame.
class LevelGoalsPopup : public Popup
{
public:
    static constexpr const char* Name = "LevelGoalsPopup";
    static constexpr float LifeSeconds = 2.2f;

    // Set by the popup's template.
    GoalSprites sprites;
    Platform::GameObject* goalGroup = nullptr;
    // Carries a GoalItem.
    std::optional<Platform::Prefab> goalPrefab;

    // Takes the level's colour order out of the store, so the next level start
    // draws its own, and shows one goal item per goal.
    void SetGoals(const LevelData& levelData);

    const char* ClassName() const override { return Name; }

protected:
    void Start() override;
};

} // namespace Quillaby
