#pragma once

#include "core/IRestartable.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Translation.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
} // namespace Quillaby::Platform

namespace Quillaby
{

class TilePools;

// Gets a dead board going again. When the board at rest holds no chain (a
// ShuffleBoardData from the end of a fall or from the level build), the colour
// tiles trade cells, each with its booster, while blockers, collectibles,
// slots and holes stay; the order is drawn from the play's Random until a
// chain exists, so a seed replays it. When no order can make one (too few
// tiles of any colour), three connected tiles get one new colour instead. The
// tiles glide to their cells under the notice, then input opens and the board
// counts as settled (GravityFinishedEvent). It costs no move.
class ShuffleBoardSystem : public Platform::Ecs::SystemBase, public IRestartable
{
public:
    static constexpr float ShuffleSeconds = 0.6f;
    static constexpr int MostShuffles = 200;
    // The notice's canvas, shown while the tiles move; its label gets the text.
    static constexpr std::string_view NoticePath = "ShuffleCanvas";
    static constexpr const char* NoticeText = Platform::TrNoop("No more moves \u2014 shuffling!");

    explicit ShuffleBoardSystem(Platform::Scene& scene) : scene(scene) {}

    void Initialize();
    // True when no chain of three can be dragged on the board as it stands.
    bool IsBoardDead() const;
    // Shuffles since the game booted; for tools and tests.
    int ShuffleCount() const { return shuffleCount; }
    // A shuffle under way never finishes and its notice goes: the board it
    // spoke for is gone.
    void OnGameRestarted() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<std::int32_t> Colors() const;
    void Shuffle();
    bool MoveTiles();
    void Recolor();
    void ShowNotice(bool shown);
    void Finish();

    Platform::Scene& scene;
    Platform::Ecs::EntityQuery query;
    TilePools* tilePools = nullptr;
    Platform::ObjectRef notice;
    int shuffleCount = 0;
};

} // namespace Quillaby
