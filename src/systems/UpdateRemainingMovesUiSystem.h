#pragma once

#include "board/Play.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"

#include <string_view>

namespace Quillaby::Platform
{
class Scene;
namespace Gui
{
class Label;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

// The moves left: one less per frame that holds any MatchHappenedEvent,
// however many it holds (the events are destroyed), never below 0.
class UpdateRemainingMovesUiSystem : public Platform::Ecs::SystemBase
{
public:
    static constexpr std::string_view LabelPath = "MovesCanvas/MovesLeftBanner/AmountLabel";

    explicit UpdateRemainingMovesUiSystem(Platform::Scene& scene) : scene(scene) {}

    // Replaces the count: the level's moves at creation and restart, the
    // extra moves on a continue.
    void Initialize(int moves);
    int NumRemainingMoves() const { return play->MovesLeft(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowMoves();

    Platform::Scene& scene;
    Platform::Ecs::EntityQuery query;
    Platform::Gui::Label* label = nullptr;
    Play* play = nullptr;
};

} // namespace Quillaby
