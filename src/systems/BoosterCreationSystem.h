#pragma once

#include "core/BoosterType.h"
#include "core/MoveDirection.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"

#include <optional>

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

class BlastEffect;
struct GameConfiguration;

// Turns each AddBoosterData request into a booster on its tile when the chain
// was long enough, of a kind set by the chain's size and last direction, and
// removes the request. Simulation group, after FillEmptySlotsSystem and before
// BoosterResolutionSystem, so the requests of this frame's gravity and refill
// are handled in the same frame.
class BoosterCreationSystem : public Platform::Ecs::SystemBase
{
public:
    // The scene whose GameScreen holds the configuration.
    explicit BoosterCreationSystem(Platform::Scene& scene) : scene(scene) {}

    void Initialize();

    // Star, else Cross, else the line of `direction`, each when `size` reaches
    // its threshold; nothing below the regular threshold.
    static std::optional<BoosterType> ChooseBooster(int size, MoveDirection direction,
                                                    const GameConfiguration& config);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Platform::Scene& scene;
    Platform::Ecs::EntityQuery query;
    const GameConfiguration* gameConfig = nullptr;
    BlastEffect* blastEffect = nullptr;
};

} // namespace Quillaby
