#pragma once

#include "platform/scene/Prefab.h"

namespace Quillaby::Platform::Render
{
class SpriteAtlas;
}

namespace Quillaby
{

struct GameConfiguration;
class CoinsSystem;

// The coin shop popup and the template of one of its packs, built in code.
namespace CoinShopTemplate
{

// One pack: a bar that buys it when pressed, its coin pile, the coins, the
// price and the badges.
Platform::Prefab Entry(Platform::Render::SpriteAtlas& atlas);

// The shop on `root`; `entry` must outlive every shop.
void Build(Platform::Render::SpriteAtlas& atlas, Platform::GameObject& root,
           const GameConfiguration& config, CoinsSystem& coins, const Platform::Prefab& entry);

} // namespace CoinShopTemplate

} // namespace Quillaby
