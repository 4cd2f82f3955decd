#include "platform/render/SpriteAtlas.h"

#include "platform/render/SvgRasteriser.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace Quillaby::Platform::Render
{

SpriteAtlas::SpriteAtlas(IRenderBackend& backend, int pageSize)
    : backend(backend), pageSize(std::min(pageSize, backend.MaxTextureSize()))
{
}

SpriteAtlas::~SpriteAtlas()
{
    ReleasePages();
}

const Sprite* SpriteAtlas::LoadSvg(const std::string& name, const std::string& path)
{
    if (const Sprite* existing = Find(name))
        return existing;
    const auto raster = RasteriseSvg(path, rasterScale, MaxSide());
    return raster ? Adopt(name, path, *raster) : nullptr;
}

int SpriteAtlas::LoadFolder(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error))
    {
        if (file.path().extension() == ".svg" && !Find(file.path().stem().string()))
            files.push_back(file.path());
    }
    if (error)
        std::fprintf(stderr, "render: cannot list %s: %s\n", folder.c_str(),
                     error.message().c_str());
    std::sort(files.begin(), files.end());
    std::vector<SvgJob> jobs;
    for (const auto& file : files)
        jobs.push_back({file.string(), rasterScale, MaxSide(), {}});
    const auto rasters = RasteriseSvgs(jobs);
    int loaded = 0;
    for (std::size_t i = 0; i < files.size(); ++i)
    {
        if (rasters[i] && Adopt(files[i].stem().string(), files[i].string(), *rasters[i]))
            ++loaded;
    }
    return loaded;
}

const Sprite* SpriteAtlas::AddImage(const std::string& name, const Image& image,
                                    float pixelsPerUnit)
{
    if (const Sprite* existing = Find(name))
        return existing;
    const Vector2 native{float(image.Width), float(image.Height)};
    const Vector2 size = native * (1.0f / pixelsPerUnit);
    Entry& entry = entries.emplace_back(Entry{{name, size, native, {}, {}}, {}, image});
    if (Place(entry, image))
        return &entry.Picture;
    entries.pop_back();
    return nullptr;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const
{
    for (const Entry& entry : entries)
    {
        if (entry.Picture.Name == name)
            return &entry.Picture;
    }
    return nullptr;
}

void SpriteAtlas::SetRasterScale(float scale)
{
    if (scale == rasterScale)
        return;
    rasterScale = scale;
    ReleasePages();
    std::vector<SvgJob> jobs;
    for (const Entry& entry : entries)
    {
        const Vector2 native = entry.Picture.NativeSize;
        jobs.push_back({entry.Path, scale, MaxSide(), {int(native.X), int(native.Y)}});
    }
    const auto rasters = RasteriseSvgs(jobs);
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        Entry& entry = entries[i];
        const bool placed = entry.Path.empty() ? Place(entry, entry.Pixels)
                                               : rasters[i] && Place(entry, rasters[i]->Pixels);
        if (!placed)
            entry.Picture.Texture = {};
    }
}

const Sprite* SpriteAtlas::Adopt(const std::string& name, const std::string& path,
                                 const SvgRaster& raster)
{
    const Vector2 native{float(raster.NaturalWidth), float(raster.NaturalHeight)};
    Entry& entry = entries.emplace_back(
        Entry{{name, native * (1.0f / Sprite::PixelsPerUnit), native, {}, {}}, path, {}});
    if (Place(entry, raster.Pixels))
        return &entry.Picture;
    entries.pop_back();
    return nullptr;
}

int SpriteAtlas::MaxSide() const
{
    return backend.MaxTextureSize() - 2 * Padding;
}

bool SpriteAtlas::Place(Entry& entry, const Image& pixels)
{
    const auto insert = [&](Page& page) { return page.Packer.Insert(pixels.Width, pixels.Height); };
    std::optional<PixelRect> placed;
    Page* page = nullptr;
    for (Page& candidate : pages)
    {
        if ((placed = insert(candidate)))
        {
            page = &candidate;
            break;
        }
    }
    if (!placed)
    {
        page = AddPage(pixels.Width, pixels.Height);
        placed = page ? insert(*page) : std::nullopt;
        if (!placed)
        {
            std::fprintf(stderr, "render: sprite %s (%dx%d px) is larger than a texture can be\n",
                         entry.Picture.Name.c_str(), pixels.Width, pixels.Height);
            return false;
        }
    }
    const PixelRect padded{placed->X - Padding, placed->Y - Padding, placed->Width + 2 * Padding,
                           placed->Height + 2 * Padding};
    backend.UpdateTexture(page->Texture, padded, pixels.Extruded(Padding));
    entry.Picture.Texture = page->Texture;
    entry.Picture.Source = *placed;
    return true;
}

SpriteAtlas::Page* SpriteAtlas::AddPage(int contentWidth, int contentHeight)
{
    // A sprite larger than a page gets a texture of its own size.
    const int width = std::max(pageSize, contentWidth + 2 * Padding);
    const int height = std::max(pageSize, contentHeight + 2 * Padding);
    if (width > backend.MaxTextureSize() || height > backend.MaxTextureSize())
        return nullptr;
    const TextureId texture = backend.CreateTexture(Image::Filled(width, height, {0, 0, 0, 0}));
    if (texture.IsNull())
        return nullptr;
    return &pages.emplace_back(Page{texture, ShelfPacker(width, height, Padding)});
}

void SpriteAtlas::ReleasePages()
{
    for (const Page& page : pages)
        backend.DestroyTexture(page.Texture);
    pages.clear();
}

} // namespace Quillaby::Platform::Render
