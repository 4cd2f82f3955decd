/*
 * Tweens a picture's opacity down to 0 after a delay, then deactivates its object, which leaves
 * the renderer ready for reuse.
 */
#include "board/FadeAway.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweener.h"

namespace Quillaby
{

void FadeAway(Platform::Tweener& tweener, Platform::Render::SpriteRenderer& renderer, float seconds,
              float after)
{
    Platform::GameObject& object = renderer.GetGameObject();
    tweener
        .To(
            object, [&renderer] { return renderer.Opacity; },
            [&renderer](float value) { renderer.Opacity = value; }, 0.0f, seconds)
        .SetDelay(after)
        .SetEase(Platform::Ease::InQuad)
        .OnComplete(
            [ref = object.Ref()]
            {
                // The object may be gone by now, so it is looked up again through its reference,
                // not captured directly.
                if (Platform::GameObject* done = ref.Get())
                    done->SetActive(false);
            });
}

} // namespace Quillaby
