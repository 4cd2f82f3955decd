#pragma once

#include "platform/render/IRenderBackend.h"
#include "platform/render/ShelfPacker.h"
#include "platform/render/Sprite.h"
#include "platform/render/SvgJob.h"
#include "platform/render/SvgRaster.h"

#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby::Platform::Render
{

class SvgRasterCache;

// Every sprite packed into a few large textures (pages), so consecutive
// sprites share a texture and SDL batches them. SVG sprites are rasterised at
// RasterScale times their declared size, and again, on the same Sprite
// objects, when it changes. A declared SVG (LoadFolder) costs only its size
// until it is found: Prepare then rasterises every found one at the scale in
// force, so a scene pays for the art it uses, drawn at the scale it draws,
// and a game that never draws holds no pixels. An SVG that would be larger
// than the screen both ways is a background, shown at most over the whole
// screen: it is rasterised only as large as covering the screen needs (to
// the next quarter of a scale), and again when the screen's size changes that.
class SpriteAtlas
{
public:
    static constexpr int Padding = 1;

    explicit SpriteAtlas(IRenderBackend& backend, int pageSize = 1024);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Rasterised at once. Null, with a message on stderr, when the file cannot
    // be read or is larger than the backend's largest texture (a sprite larger
    // than a page gets a page of its own). A name already loaded returns the
    // existing sprite.
    const Sprite* LoadSvg(const std::string& name, const std::string& path);
    // Declares every *.svg of the folder, named by file name without
    // extension, with the size its header gives; returns how many.
    int LoadFolder(const std::string& folder);
    // A sprite from pixels, `pixelsPerUnit` pixels to a world unit, placed
    // by the next Prepare; null when larger than the backend's largest texture.
    const Sprite* AddImage(const std::string& name, const Image& image,
                           float pixelsPerUnit = Sprite::PixelsPerUnit);
    // A sprite of `size` px whose pixels `paint` makes when the atlas is next
    // prepared (a picture worked out in code), so a game that never draws
    // never paints it. It paints on a worker thread, alongside the rasters,
    // so it must touch nothing shared. A painting of another size leaves the
    // sprite empty.
    const Sprite* AddPainted(const std::string& name, PixelSize size, float pixelsPerUnit,
                             std::function<Image()> paint);
    // A found sprite is one that will be drawn: the next Prepare gives it pixels.
    const Sprite* Find(std::string_view name);

    // Rasters are read from and kept in `folder` between runs (SvgRasterCache).
    void CacheRastersIn(const std::filesystem::path& folder);

    // A scale rounded up to the next quarter, so small changes of the screen
    // leave the rasters as they are.
    static float QuarterUp(float scale) { return std::ceil(scale * 4.0f - 0.01f) / 4.0f; }
    float RasterScale() const { return rasterScale; }
    // Re-rasterises every found SVG sprite when the scale differs from the current one.
    void SetRasterScale(float scale);
    // Rasterises and places every found sprite that has no pixels at the
    // current scale (and all again when the screen's size changes a
    // background's); whether anything was placed.
    bool Prepare();
    // Whether Prepare has rasters to make or place (art that failed at this
    // scale is not tried again).
    bool HasWork() const;
    int PageCount() const { return int(pages.size()); }
    TextureId PageTexture(int page) const { return pages[std::size_t(page)].Texture; }
    int PageSize() const { return pageSize; }

private:
    struct Entry
    {
        Sprite Picture;
        // An SVG file; empty for pixels made in code, which Pixels keeps.
        std::string Path;
        Image Pixels;
        // Makes Pixels on first use.
        std::function<Image()> Paint;
        bool Found = false;
        bool Placed = false;
        // Its pixels could not be made at this scale: not tried again until it changes.
        bool Failed = false;
    };
    struct Page
    {
        TextureId Texture;
        ShelfPacker Packer;
    };

    // A new SVG sprite of the declared size (read from the file when not
    // given), without pixels; null when the file gives no size.
    Entry* Declare(const std::string& name, const std::string& path,
                   std::optional<PixelSize> natural = std::nullopt);
    Entry* FindEntry(std::string_view name);
    // The raster scale of an SVG entry on a screen of `size` pixels.
    float ScaleOf(const Entry& entry, PixelSize size) const;
    // About how tall the entry's pixels will be.
    float RasterHeight(const Entry& entry) const;
    // What makes the entry's pixels; a painting moves into it.
    SvgJob TakeJob(Entry& entry) const;
    // Whether a screen of the backend's size changes the scale of a placed SVG.
    bool ScreenChangesScales() const;
    void Unplace();
    int MaxSide() const;
    bool Fits(const std::string& name, PixelSize size) const;
    bool PlacePainting(Entry& entry, Image painted);
    bool Place(Entry& entry, const Image& pixels);
    Page* AddPage(int contentWidth, int contentHeight);
    void ReleasePages();

    IRenderBackend& backend;
    int pageSize;
    float rasterScale = 1.0f;
    // The screen the placed SVGs were rasterised for.
    PixelSize screen;
    std::unique_ptr<SvgRasterCache> cache;
    std::deque<Entry> entries;
    std::vector<Page> pages;
};

} // namespace Quillaby::Platform::Render
