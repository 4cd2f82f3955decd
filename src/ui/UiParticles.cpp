/*
 * Creates a burst of images under the object and sends each one outward with three tweens of equal
 * length, for place, scale and opacity. The end of the fade destroys the piece, and Flying counts
 * the children not yet destroyed, whatever they are.
 */
#include "ui/UiParticles.h"

#include "platform/gui/Image.h"
#include "platform/gui/UiFactory.h"
#include "platform/gui/UiTweens.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"
#include "platform/util/Random.h"

#include <cmath>
#include <numbers>

namespace Quillaby
{

using Platform::GameObject;

void UiParticles::Play()
{
    auto& tweener = GetServices().Get<Platform::Tweener>();
    auto& random = GetServices().Get<Platform::Random>();
    Platform::Scene* scene = &GetScene();
    for (int i = 0; i < Count; ++i)
    {
        Platform::Gui::Image& piece = Platform::Gui::UiFactory::CreateImage(
            *scene, "Particle", &GetGameObject(),
            Platform::Gui::RectLayout::Pinned({0.5f, 0.5f}, {Size, Size}), Sprite);
        // The pieces lie on the canvas and must not catch taps meant for what is under them.
        piece.RaycastTarget = false;
        GameObject& object = piece.GetGameObject();
        // Each piece gets an equal sector of the circle and a random place within it: of 12
        // pieces, number 3 with a draw of 50 flies at 3.5/12 of a turn, or 105 degrees.
        const float angle = 2 * std::numbers::pi_v<float> *
                            (float(i) + float(random.Range(0, 100)) / 100) / float(Count);
        // With the default distances a draw of 50 gives 150 + 170 * 0.5 = 235 units.
        const float distance =
            MinDistance + (MaxDistance - MinDistance) * float(random.Range(0, 101)) / 100;
        tweener.MoveLocal(object, {std::cos(angle) * distance, std::sin(angle) * distance, 0},
                          Seconds);
        tweener.Scale(object, {0.3f, 0.3f}, Seconds);
        Platform::Gui::UiTweens::Fade(tweener, piece, 0, Seconds)
            .OnComplete([scene, &object] { scene->Destroy(object); });
    }
}

int UiParticles::Flying() const
{
    int flying = 0;
    for (int i = 0; i < GetGameObject().ChildCount(); ++i)
        flying += GetGameObject().Child(i).IsDestroyed() ? 0 : 1;
    return flying;
}

} // namespace Quillaby
