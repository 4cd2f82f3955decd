/*
 * Carries the registered canvases through a frame: Layout orders them and runs the layout pass,
 * and its nodes then feed the pointer router, the text drawn ahead or the draw list. Update,
 * WhileArtIsMade and Submit each lay out first, so none works from the nodes of an earlier call.
 * Canvases are held as bare pointers and must be unregistered before they are destroyed.
 */
#include "platform/gui/UiSystem.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/ITextRasterizer.h"
#include "platform/gui/UiPaint.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <cmath>

namespace Quillaby::Platform::Gui
{
namespace
{

// Rounds outwards so that partly covered pixels stay inside: 10.4 to 20.2 becomes left 10 and
// width 11.
Render::PixelRect ToPixels(const UiRect& rect)
{
    int left = int(std::floor(rect.Min.X));
    int top = int(std::floor(rect.Min.Y));
    int right = int(std::ceil(rect.Max().X));
    int bottom = int(std::ceil(rect.Max().Y));
    return {left, top, right - left, bottom - top};
}

} // namespace

UiSystem::UiSystem(Render::Renderer& renderer, ITextRasterizer& text)
    : renderer(renderer), text(text)
{
    white = renderer.CreateTexture(Render::Image::Filled(3, 3, Render::Color::White()));
    renderer.AddSource(*this);
}

UiSystem::~UiSystem()
{
    renderer.RemoveSource(*this);
    renderer.DestroyTexture(white);
}

void UiSystem::Register(Canvas& canvas)
{
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end())
        canvases.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas)
{
    std::erase(canvases, &canvas);
}

void UiSystem::Layout()
{
    // Sorting a copy leaves the registration order alone, which decides between canvases of equal
    // SortingOrder.
    sorted = canvases;
    // A stable insertion sort: stable_sort would take a buffer from the heap
    // every frame, and there are only a few canvases.
    for (std::size_t i = 1; i < sorted.size(); ++i)
        for (std::size_t j = i; j > 0 && sorted[j]->SortingOrder < sorted[j - 1]->SortingOrder; --j)
            std::swap(sorted[j], sorted[j - 1]);
    Render::PixelSize output = renderer.ScreenSize();
    layout.Run(sorted, {float(output.Width), float(output.Height)});
}

void UiSystem::Update(const Input::FrameInput& input)
{
    keepAwake = false;
    Layout();
    router.Route(input, layout);
}

UiPaint UiSystem::PaintOf(const UiNode& node, Render::DrawList& list, int order) const
{
    std::optional<Render::PixelRect> clip;
    if (node.Clip)
        clip = ToPixels(*node.Clip);
    return {.List = list,
            .Backend = &renderer.Backend(),
            .Text = &text,
            .White = white,
            .Layer = Render::SortingLayers::Gui + node.Owner->SortingOrder,
            .Order = order,
            .Clip = clip,
            .Screen = node.Screen,
            .Alpha = node.Alpha,
            .Scale = node.Owner->ScaleFactor(),
            .TextScale = textScale,
            .ObjectScale = node.ObjectScale};
}

void UiSystem::WhileArtIsMade()
{
    Layout();
    // PaintOf is shared with Submit so that a request made here can equal the one made when
    // painting; the list is there only because UiPaint needs one.
    Render::DrawList unused;
    std::vector<TextRequest> requests;
    for (const UiNode& node : layout.Nodes())
    {
        if (auto request = node.Target->TextToRasterise(PaintOf(node, unused, 0)))
            requests.push_back(std::move(*request));
    }
    if (!requests.empty())
        text.DrawAhead(std::move(requests));
}

void UiSystem::Submit(Render::DrawList& list, const Render::CameraView&)
{
    Layout();
    // One count runs over all canvases, so a later node has a higher order even when two canvases
    // share a layer.
    int order = 0;
    for (const UiNode& node : layout.Nodes())
        node.Target->Paint(PaintOf(node, list, order++));
}

} // namespace Quillaby::Platform::Gui
