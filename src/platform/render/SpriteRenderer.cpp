/*
 * Registers with the Renderer service while enabled and adds at most one quad to the draw list per
 * Submit, built from the transform and colour of that moment. OnEnable and OnDisable must stay
 * paired, since the Renderer is given a reference to this object.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/render/QuadBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Services.h"

namespace Quillaby::Platform::Render
{

Vector2 SpriteRenderer::WorldSize() const
{
    if (!Sprite)
        return {};
    const Vector2 scale = GetTransform().Scale();
    return {Sprite->Size.X * scale.X, Sprite->Size.Y * scale.Y};
}

void SpriteRenderer::Submit(DrawList& list, const CameraView& view)
{
    if (!Sprite || Opacity <= 0.0f)
        return;
    const Transform& transform = GetTransform();
    auto command = WorldQuad(*Sprite, view, transform.Position().XY(), transform.Rotation(),
                             transform.Scale(), Tint.WithAlpha(Tint.A * Opacity));
    if (!command)
        return;
    // A faded sprite has to blend even when its pixels are opaque: Tint.A 1 with Opacity 0.5 gives
    // 0.5, so the flag is dropped.
    command->Opaque = Opaque && Tint.A * Opacity >= 1.0f;
    list.Add(SortingLayer, SortingOrder, *command);
}

void SpriteRenderer::OnEnable()
{
    GetServices().Get<Renderer>().AddSource(*this);
}

void SpriteRenderer::OnDisable()
{
    GetServices().Get<Renderer>().RemoveSource(*this);
}

} // namespace Quillaby::Platform::Render
