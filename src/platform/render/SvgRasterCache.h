#pragma once

#include "platform/render/SvgJob.h"
#include "platform/render/SvgRaster.h"

#include <filesystem>
#include <optional>

namespace Quillaby::Platform::Render
{

// Rasterised SVGs kept on disk between runs, so a warm start reads pixels
// instead of rasterising them. An entry is keyed by the SVG's bytes, the
// scale, the size limit and the declared size, and carries a checksum of its
// pixels: a stale entry (the art or the scale changed) or a damaged one
// (truncated, altered, another format) is never used, and the next Store
// replaces it. Entries are written to a temporary file and renamed, so a
// reader never sees half of one. Safe to use from several threads at once.
class SvgRasterCache
{
public:
    explicit SvgRasterCache(std::filesystem::path folder);

    // $XDG_CACHE_HOME/quillaby (absolute), else ~/.cache/quillaby; none
    // without either variable.
    static std::optional<std::filesystem::path> DefaultFolder();

    const std::filesystem::path& Folder() const { return folder; }
    std::filesystem::path EntryFile(const SvgJob& job) const;

    // The job's raster when a valid, current entry holds it.
    std::optional<SvgRaster> Load(const SvgJob& job) const;
    // Failing to write only costs the next start its speed; it says nothing.
    void Store(const SvgJob& job, const SvgRaster& raster) const;

private:
    std::filesystem::path folder;
};

// RasteriseSvg through the cache: read from it when it holds the job, else
// rasterised and stored. No cache: plain RasteriseSvg.
std::optional<SvgRaster> RasteriseSvgCached(const SvgJob& job, const SvgRasterCache* cache);

} // namespace Quillaby::Platform::Render
