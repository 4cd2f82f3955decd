#pragma once

#include "platform/render/IRenderBackend.h"
#include "platform/render/ShelfPacker.h"
#include "platform/render/Sprite.h"
#include "platform/render/SvgRaster.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby::Platform::Render
{

// Every sprite packed into a few large textures (pages), so consecutive
// sprites share a texture and SDL batches them. SVG sprites are rasterised at
// RasterScale times their declared size, and again, on the same Sprite
// objects, when it changes.
class SpriteAtlas
{
public:
    static constexpr int Padding = 1;

    explicit SpriteAtlas(IRenderBackend& backend, int pageSize = 2048);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Null, with a message on stderr, when the file cannot be read or is
    // larger than the backend's largest texture (a sprite larger than a page
    // gets a page of its own). A name already loaded returns the existing sprite.
    const Sprite* LoadSvg(const std::string& name, const std::string& path);
    // Every *.svg of the folder, named by file name without extension; returns how many loaded.
    int LoadFolder(const std::string& folder);
    // A sprite from pixels, `pixelsPerUnit` pixels to a world unit.
    const Sprite* AddImage(const std::string& name, const Image& image,
                           float pixelsPerUnit = Sprite::PixelsPerUnit);
    const Sprite* Find(std::string_view name) const;

    float RasterScale() const { return rasterScale; }
    // Re-rasterises every SVG sprite when the scale differs from the current one.
    void SetRasterScale(float scale);
    int PageCount() const { return int(pages.size()); }
    TextureId PageTexture(int page) const { return pages[std::size_t(page)].Texture; }
    int PageSize() const { return pageSize; }

private:
    struct Entry
    {
        Sprite Picture;
        std::string Path;
        Image Pixels;
    };
    struct Page
    {
        TextureId Texture;
        ShelfPacker Packer;
    };

    // Packs a freshly rasterised SVG as a new sprite.
    const Sprite* Adopt(const std::string& name, const std::string& path, const SvgRaster& raster);
    int MaxSide() const;
    bool Place(Entry& entry, const Image& pixels);
    Page* AddPage(int contentWidth, int contentHeight);
    void ReleasePages();

    IRenderBackend& backend;
    int pageSize;
    float rasterScale = 1.0f;
    std::deque<Entry> entries;
    std::vector<Page> pages;
};

} // namespace Quillaby::Platform::Render
