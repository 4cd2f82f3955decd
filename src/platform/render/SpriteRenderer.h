#pragma once

#include "platform/render/Color.h"
#include "platform/render/IDrawSource.h"
#include "platform/render/IFadeable.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Render
{

// Draws a sprite at its object's world position, rotation and scale while
// enabled. Opacity multiplies the colour's alpha.
class SpriteRenderer : public Behaviour, public IDrawSource, public IFadeable
{
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Render::Sprite* sprite, int sortingOrder = 0,
                            int sortingLayer = SortingLayers::Default)
        : Sprite(sprite), SortingOrder(sortingOrder), SortingLayer(sortingLayer)
    {
    }

    const Render::Sprite* Sprite = nullptr;
    Color Tint = Color::White();
    float Opacity = 1.0f;
    int SortingOrder = 0;
    int SortingLayer = SortingLayers::Default;
    // Every pixel of the sprite is opaque: it is copied rather than blended,
    // and when it covers the screen the renderer skips the clear under it.
    bool Opaque = false;

    // The sprite's bounds in world units after the object's scale.
    Vector2 WorldSize() const;
    float GetOpacity() const override { return Opacity; }
    void SetOpacity(float value) override { Opacity = value; }
    void Submit(DrawList& list, const CameraView& view) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quillaby::Platform::Render
