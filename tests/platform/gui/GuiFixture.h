#pragma once

#include "platform/gui/ITextRasterizer.h"
#include "platform/gui/UiSystem.h"
#include "platform/input/FrameInput.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>

namespace Quillaby::Platform::Gui
{

// Text as a block of 10 x 20 pixels per character, counting what it was asked for.
class CountingRasterizer final : public ITextRasterizer
{
public:
    Render::Image Rasterize(const TextRequest& request) override
    {
        ++Calls;
        Last = request;
        if (Proportional)
            return ProportionalText(request);
        int width = int(request.Text.size()) * 10;
        return width == 0 ? Render::Image{}
                          : Render::Image::Filled(width, 20, Render::Color::White());
    }

    // Glyphs half as wide as the pixel size is tall, broken into lines at the wrap width.
    static Render::Image ProportionalText(const TextRequest& request)
    {
        const int line = int(request.Text.size()) * request.PixelSize / 2;
        if (line == 0)
            return {};
        const int lines =
            request.WrapPixels > 0 ? (line + request.WrapPixels - 1) / request.WrapPixels : 1;
        const int width = request.WrapPixels > 0 ? std::min(line, request.WrapPixels) : line;
        return Render::Image::Filled(width, lines * request.PixelSize, Render::Color::White());
    }

    void DrawAhead(std::vector<TextRequest> requests) override
    {
        Ahead.insert(Ahead.end(), requests.begin(), requests.end());
    }

    // Text whose width follows its size and wrap, in place of a fixed width.
    bool Proportional = false;
    int Calls = 0;
    TextRequest Last;
    // Every request DrawAhead was given.
    std::vector<TextRequest> Ahead;
};

// A headless engine slice: null render backend of a chosen size, the UI system
// in the services, and a frame step that feeds pointer events.
class GuiFixture : public testing::Test
{
protected:
    explicit GuiFixture(Render::PixelSize screen = {720, 1280}) : backend(screen)
    {
        services.Provide(ui);
    }

    void Frame(std::initializer_list<Input::InputEvent> events = {}, float deltaTime = 1 / 60.0f)
    {
        for (const Input::InputEvent& event : events)
            input.Queue().Push(event);
        input.BeginFrame();
        ui.Update(input);
        scene.UpdateBehaviours(deltaTime);
        renderer.Draw();
    }

    // Screen pixel (y down) of a canvas-unit point (y up) on a canvas of the given scale.
    Vector2 ToScreen(Vector2 canvasPoint, float scale) const
    {
        return {canvasPoint.X * scale, float(backend.OutputSize().Height) - canvasPoint.Y * scale};
    }

    Services services;
    Render::NullRenderBackend backend;
    Render::Renderer renderer{backend};
    CountingRasterizer text;
    UiSystem ui{renderer, text};
    Input::FrameInput input;
    Scene scene{services};
};

} // namespace Quillaby::Platform::Gui
