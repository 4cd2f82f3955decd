#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Quillaby
{
class HeadlessGame;
}

namespace Quillaby::Sim
{

// What the player sees outside the board: "scene", "popups" (bottom first),
// "texts" (of the top popup, or of the screen), "coins", "lives" and
// "next_life_in" (whole seconds, null without a countdown) and "store"; on
// the map also "map" (each level button's "level", "state" and "stars", in
// level order) and "avatar" (the level Quillaby stands at, null when none).
nlohmann::json ScreenReport(HeadlessGame& game);
// The whole store, keys sorted.
nlohmann::json StoreReport(HeadlessGame& game);
// "Home", "Map" or "Game"; empty between scenes.
std::string SceneName(HeadlessGame& game);

} // namespace Quillaby::Sim
