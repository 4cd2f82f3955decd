#pragma once

#include "app/HeadlessGame.h"
#include "core/BoardCell.h"
#include "platform/ecs/World.h"

namespace Quillaby
{

using Cell = BoardCell;

// The headless game for tests; see HeadlessGame. For example:
//   GameFixture game;
//   game.StartLevel({"c0 c0 c0", "c1 c2 c3"});
//   game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
//   ASSERT_TRUE(game.Settle());
//   EXPECT_EQ(game.SoundNames().front(), "Connect");
//   template helper: game.World().GetSystem<GravitySystem>()
class GameFixture : public HeadlessGame
{
public:
    using HeadlessGame::HeadlessGame;

    template <class T> T& System() { return World().template GetSystem<T>(); }
};

} // namespace Quillaby
