#pragma once

namespace Quillaby::Platform
{
class Tweener;
namespace Render
{
class SpriteRenderer;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

// Fades an effect's picture out over `seconds`, starting `after` seconds from
// now, then switches its object off until the effect shows it again.
void FadeAway(Platform::Tweener& tweener, Platform::Render::SpriteRenderer& renderer, float seconds,
              float after = 0.0f);

} // namespace Quillaby
