#include "platform/render/SdlRenderBackend.h"

#include "platform/render/DrawCommand.h"
#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace Quillaby::Platform::Render
{
namespace
{

DrawCommand Quad(TextureId texture, float left, float right)
{
    DrawCommand quad;
    quad.Texture = texture;
    quad.Source = {0, 0, 8, 8};
    quad.Centre = {(left + right) / 2, 5};
    quad.Size = {right - left, 10};
    quad.Tint = Color::White();
    return quad;
}

// Two pictures side by side whose shared edge falls between pixels (a tiled
// background at a fractional scale) leave no pixel of the clear between
// them, and cover no pixel past their outer edges.
TEST(SdlRenderBackend, NeighboursSharingAFractionalEdgeLeaveNoGap)
{
    const struct
    {
        float Left, Edge, Right;
    } cases[] = {
        {4.57f, 32.29f, 60.0f}, {1.6f, 3.29f, 9.9f},   {0.5f, 7.5f, 14.5f},
        {2.0f, 17.71f, 33.43f}, {10.2f, 10.8f, 30.1f}, {-3.4f, 5.999f, 44.6f},
    };
    for (const auto& c : cases)
    {
        auto backend = SdlRenderBackend::Offscreen({64, 10});
        ASSERT_NE(backend, nullptr);
        const TextureId white = backend->CreateTexture(Image::Filled(8, 8, Color::White()));
        backend->Clear(Color::Black());
        backend->Draw(Quad(white, c.Left, c.Edge));
        backend->Draw(Quad(white, c.Edge, c.Right));
        const Image frame = backend->ReadPixels();
        const int from = std::max(0, int(std::floor(c.Left + 0.5f)));
        const int to = int(std::floor(c.Right + 0.5f));
        for (int x = 0; x < 64; ++x)
        {
            const bool covered = x >= from && x < to;
            EXPECT_EQ(frame.PixelAt(x, 5)[0], covered ? 255 : 0)
                << "pixel " << x << " with the edge at " << c.Edge;
        }
    }
}

} // namespace
} // namespace Quillaby::Platform::Render
