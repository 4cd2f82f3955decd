/*
 * Entries are recorded first and get pixels later. Loading, adding and finding decide which
 * entries count as found; Prepare turns the found ones into pixels and hands each to Place, which
 * packs it on a page and uploads it. A new raster scale, or a screen size that alters a placed
 * SVG's scale, drops all pages together before Prepare fills them again. Callers hold pointers to
 * the Picture inside an entry, so entries sit in a deque and are only added or removed at its end.
 */
#include "platform/render/SpriteAtlas.h"

#include "platform/render/SvgHeader.h"
#include "platform/render/SvgRasterCache.h"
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
    // The textures go back to the backend here, so the backend must outlive the atlas.
    ReleasePages();
}

void SpriteAtlas::CacheRastersIn(const std::filesystem::path& folder)
{
    cache = std::make_unique<SvgRasterCache>(folder);
}

const Sprite* SpriteAtlas::LoadSvg(const std::string& name, const std::string& path)
{
    if (const Sprite* existing = Find(name))
        return existing;
    Entry* entry = Declare(name, path);
    if (!entry)
        return nullptr;
    // Prepare skips entries that are not found, and nobody has looked this one up yet. The same
    // call also places any other sprite that was waiting.
    entry->Found = true;
    Prepare();
    if (entry->Placed)
        return &entry->Picture;
    // The entry just declared is the last; the others keep their addresses.
    entries.pop_back();
    return nullptr;
}

int SpriteAtlas::LoadFolder(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that cannot be opened gives an end iterator, so the loop is skipped and nothing is
    // declared.
    for (const auto& file : std::filesystem::directory_iterator(folder, error))
    {
        // FindEntry rather than Find, which would mark the sprite found and so have it rasterised.
        if (file.path().extension() == ".svg" && !FindEntry(file.path().stem().string()))
            files.push_back(file.path());
    }
    if (error)
        std::fprintf(stderr, "render: cannot list %s: %s\n", folder.c_str(),
                     error.message().c_str());
    // Directory order is unspecified; sorting keeps the order of the entries, and with it the
    // packing, the same between runs.
    std::sort(files.begin(), files.end());
    int declared = 0;
    for (const auto& file : files)
    {
        if (Declare(file.stem().string(), file.string()))
            ++declared;
    }
    return declared;
}

const Sprite* SpriteAtlas::AddImage(const std::string& name, const Image& image,
                                    float pixelsPerUnit)
{
    if (const Sprite* existing = Find(name))
        return existing;
    const Vector2 native{float(image.Width), float(image.Height)};
    const Vector2 size = native * (1.0f / pixelsPerUnit);
    if (!Fits(name, {image.Width, image.Height}))
        return nullptr;
    // Found from the start, so it is placed without a lookup by name. The entry keeps its pixels
    // because they must be placed again whenever the pages are dropped.
    return &entries.emplace_back(Entry{{name, size, native, {}, {}}, {}, image, {}, true}).Picture;
}

const Sprite* SpriteAtlas::AddPainted(const std::string& name, PixelSize size, float pixelsPerUnit,
                                      std::function<Image()> paint)
{
    if (const Sprite* existing = Find(name))
        return existing;
    // Checked from the promised size, so an oversized picture is refused before any painting is
    // done.
    if (!Fits(name, size))
        return nullptr;
    const Vector2 native{float(size.Width), float(size.Height)};
    return &entries
                .emplace_back(Entry{{name, native * (1.0f / pixelsPerUnit), native, {}, {}},
                                    {},
                                    {},
                                    std::move(paint),
                                    true})
                .Picture;
}

bool SpriteAtlas::Fits(const std::string& name, PixelSize size) const
{
    if (size.Width <= MaxSide() && size.Height <= MaxSide())
        return true;
    std::fprintf(stderr, "render: sprite %s (%dx%d px) is larger than a texture can be\n",
                 name.c_str(), size.Width, size.Height);
    return false;
}

// NativeSize was handed out with the Sprite before the painting ran, so the pixels have to match
// it exactly. A refused painting leaves Pixels empty, and as Paint is already spent, later calls
// of Prepare mark the entry failed again.
bool SpriteAtlas::PlacePainting(Entry& entry, Image painted)
{
    if (float(painted.Width) != entry.Picture.NativeSize.X ||
        float(painted.Height) != entry.Picture.NativeSize.Y)
    {
        std::fprintf(stderr, "render: sprite %s was painted at another size\n",
                     entry.Picture.Name.c_str());
        return false;
    }
    // Kept: a new scale places it again without painting.
    entry.Pixels = std::move(painted);
    return Place(entry, entry.Pixels);
}

SpriteAtlas::Entry* SpriteAtlas::FindEntry(std::string_view name)
{
    for (Entry& entry : entries)
    {
        if (entry.Picture.Name == name)
            return &entry;
    }
    return nullptr;
}

const Sprite* SpriteAtlas::Find(std::string_view name)
{
    Entry* entry = FindEntry(name);
    if (!entry)
        return nullptr;
    entry->Found = true;
    return &entry->Picture;
}

void SpriteAtlas::SetRasterScale(float scale)
{
    if (scale == rasterScale)
        return;
    rasterScale = scale;
    Unplace();
    Prepare();
}

// Found is kept, so the next Prepare picks the same sprites up again, and clearing Failed gives
// art that failed another try at the new scale.
void SpriteAtlas::Unplace()
{
    ReleasePages();
    for (Entry& entry : entries)
    {
        entry.Placed = false;
        entry.Failed = false;
        entry.Picture.Texture = {};
    }
}

// The larger ratio is the one that covers the screen both ways. A 1920 × 1080 picture on a 1280 ×
// 720 screen needs 0.67, rounded up to 0.75, even when rasterScale is 2. A 100 × 100 sprite would
// need 12.8 there, so it keeps rasterScale. Without usable sizes there is no ratio to take, and
// rasterScale stands.
float SpriteAtlas::ScaleOf(const Entry& entry, PixelSize size) const
{
    const Vector2 native = entry.Picture.NativeSize;
    if (size.Width <= 0 || size.Height <= 0 || native.X <= 0 || native.Y <= 0)
        return rasterScale;
    const float cover = std::max(float(size.Width) / native.X, float(size.Height) / native.Y);
    return std::min(rasterScale, QuarterUp(cover));
}

// Compares against the screen of the last Prepare. Entries without a path are left out, as the
// raster scale does not apply to their pixels.
bool SpriteAtlas::ScreenChangesScales() const
{
    const PixelSize output = backend.OutputSize();
    return output != screen &&
           std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry)
                       {
                           return entry.Placed && !entry.Path.empty() &&
                                  ScaleOf(entry, output) != ScaleOf(entry, screen);
                       });
}

// The second test must match the one by which Prepare skips entries, or the two would disagree on
// whether work is left.
bool SpriteAtlas::HasWork() const
{
    return ScreenChangesScales() ||
           std::any_of(entries.begin(), entries.end(),
                       [](const Entry& entry)
                       { return entry.Found && !entry.Placed && !entry.Failed; });
}

bool SpriteAtlas::Prepare()
{
    // Must come before `screen` is updated: the test needs the old size, while the scales worked
    // out below need the new one.
    if (ScreenChangesScales())
        Unplace();
    screen = backend.OutputSize();
    bool placed = false;
    std::vector<Entry*> waiting;
    for (Entry& entry : entries)
    {
        if (entry.Placed || !entry.Found || entry.Failed)
            continue;
        // A painting that has already run has neither Paint nor Path, so it takes the next branch
        // and its kept Pixels are placed directly.
        if (entry.Paint || !entry.Path.empty())
            waiting.push_back(&entry);
        else if (!entry.Pixels.Rgba.empty() && Place(entry, entry.Pixels))
            placed = true;
        else
            entry.Failed = true;
    }
    if (waiting.empty())
        return placed;
    // Tallest first: the shelves then waste little room and the art takes
    // fewer pages, each of which costs a texture to make.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [&](const Entry* a, const Entry* b)
                     { return RasterHeight(*a) > RasterHeight(*b); });
    std::vector<SvgJob> jobs;
    // Jobs follow the order of `waiting`, so index i in the callback names the same entry. The
    // pointers hold because no entry is added or removed meanwhile.
    for (Entry* entry : waiting)
        jobs.push_back(TakeJob(*entry));
    RasteriseSvgs(
        jobs,
        [&](std::size_t i, std::optional<SvgRaster> raster)
        {
            // An empty Path tells a painting from an SVG here, since TakeJob has already cleared
            // Paint. Only a painting keeps its pixels; an SVG's are dropped once uploaded.
            Entry& entry = *waiting[i];
            // A file that fails now stays without pixels (and draws nothing) until
            // the scale changes; the rasteriser has said why.
            if (raster && (entry.Path.empty() ? PlacePainting(entry, std::move(raster->Pixels))
                                              : Place(entry, raster->Pixels)))
                placed = true;
            else
                entry.Failed = true;
        },
        cache.get());
    return placed;
}

// Used only for sorting, and has to run before TakeJob, which clears the Paint that marks a height
// as unscaled.
float SpriteAtlas::RasterHeight(const Entry& entry) const
{
    const float height = entry.Picture.NativeSize.Y;
    return entry.Paint ? height : height * ScaleOf(entry, screen);
}

SvgJob SpriteAtlas::TakeJob(Entry& entry) const
{
    SvgJob job;
    if (entry.Paint)
    {
        // Painted alongside the rasters, and only once.
        job.Paint = std::move(entry.Paint);
        // A moved-from std::function is left in an unspecified state; the explicit null is what
        // makes later tests of Paint reliable.
        entry.Paint = nullptr;
        return job;
    }
    const Vector2 native = entry.Picture.NativeSize;
    return {entry.Path, ScaleOf(entry, screen), MaxSide(), {int(native.X), int(native.Y)}, {}};
}

// The new entry is not yet found, so it costs no pixels. The fallback raster is made at scale 1
// just to learn the size and is then thrown away.
SpriteAtlas::Entry* SpriteAtlas::Declare(const std::string& name, const std::string& path,
                                         std::optional<PixelSize> natural)
{
    if (!natural)
        natural = ReadSvgDeclaredSize(path);
    if (!natural)
    {
        // No size in the header: only a raster tells.
        const auto raster = RasteriseSvg(path, 1.0f, MaxSide());
        if (!raster)
            return nullptr;
        natural = PixelSize{raster->NaturalWidth, raster->NaturalHeight};
    }
    const Vector2 native{float(natural->Width), float(natural->Height)};
    return &entries.emplace_back(
        Entry{{name, native * (1.0f / Sprite::PixelsPerUnit), native, {}, {}}, path, {}, {}});
}

// The padding has to fit in the texture as well: with a limit of 4096 and Padding 1, a sprite may
// be 4094 px a side.
int SpriteAtlas::MaxSide() const
{
    return backend.MaxTextureSize() - 2 * Padding;
}

bool SpriteAtlas::Place(Entry& entry, const Image& pixels)
{
    const auto insert = [&](Page& page) { return page.Packer.Insert(pixels.Width, pixels.Height); };
    std::optional<PixelRect> placed;
    Page* page = nullptr;
    // Earlier pages are tried first, so small sprites fill gaps left on them before a new texture
    // is made.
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
    // The packer returns the content's place; growing it by Padding gives back the whole cell.
    // Content of 10 × 8 at (1, 1) is uploaded as 12 × 10 at (0, 0), while Source stays the inner
    // 10 × 8.
    const PixelRect padded{placed->X - Padding, placed->Y - Padding, placed->Width + 2 * Padding,
                           placed->Height + 2 * Padding};
    backend.UpdateTexture(page->Texture, padded, pixels.Extruded(Padding));
    entry.Picture.Texture = page->Texture;
    entry.Picture.Source = *placed;
    entry.Placed = true;
    return true;
}

// Each side grows on its own: with 1024 pages, content of 2000 × 300 gets a page of 2002 × 1024,
// whose free room later sprites may use. The pointer is good only until the next page is added, as
// the vector may move its pages.
SpriteAtlas::Page* SpriteAtlas::AddPage(int contentWidth, int contentHeight)
{
    // A sprite larger than a page gets a texture of its own size.
    const int width = std::max(pageSize, contentWidth + 2 * Padding);
    const int height = std::max(pageSize, contentHeight + 2 * Padding);
    if (width > backend.MaxTextureSize() || height > backend.MaxTextureSize())
        return nullptr;
    // Every pixel a sprite is drawn from, padding included, is written by Place.
    const TextureId texture = backend.CreateBlankTexture({width, height});
    if (texture.IsNull())
        return nullptr;
    return &pages.emplace_back(Page{texture, ShelfPacker(width, height, Padding)});
}

// Entries still name the destroyed textures afterwards; Unplace clears them.
void SpriteAtlas::ReleasePages()
{
    for (const Page& page : pages)
        backend.DestroyTexture(page.Texture);
    pages.clear();
}

} // namespace Quillaby::Platform::Render
