/*
 * Keeps rasterised SVGs as files, each a fixed header followed by the raw RGBA bytes.
 * RasteriseSvgCached asks Load first and, on a miss, rasterises and hands the result to Store;
 * both recompute the key from the SVG's current bytes, so a hit still reads the SVG itself. The
 * cache object holds only its folder path, which the methods never change, so threads share
 * nothing in memory. They meet on disk, where the final rename makes an entry appear whole.
 */
#include "platform/render/SvgRasterCache.h"

#include "platform/render/SvgRasteriser.h"
#include "platform/util/Compat.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Quillaby::Platform::Render
{
namespace
{

constexpr std::array<char, 8> Magic = {'Q', 'L', 'B', 'Y', 'R', 'A', 'S', '1'};

// The fixed part of an entry; the pixels follow it.
struct Header
{
    // The struct is written and read as raw memory, so the order and widths of these fields are
    // the file format. Changing them needs a new Magic, or old entries would be read into the
    // wrong fields.
    std::array<char, 8> Magic;
    std::uint64_t Key;
    std::uint64_t Checksum;
    std::int32_t Width;
    std::int32_t Height;
    std::int32_t NaturalWidth;
    std::int32_t NaturalHeight;
};

// FNV-1a over 64-bit words (and the tail bytewise): fast enough to check
// megabytes at start-up, and any changed byte changes it.
std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t hash = 14695981039346656037u)
{
    constexpr std::uint64_t Prime = 1099511628211u;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t at = 0;
    // Whole words first, then what is left: 20 bytes make two words and four single bytes.
    for (; at + 8 <= size; at += 8)
    {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        hash = (hash ^ word) * Prime;
        // Multiplying carries a change only towards the higher bits; the shift brings it back down
        // to the lower ones.
        hash ^= hash >> 29;
    }
    for (; at < size; ++at)
        hash = (hash ^ bytes[at]) * Prime;
    return hash;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    // An empty file gives an empty string, not none; only a file that does not open gives none.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// None when the SVG cannot be read: then it is not cached at all.
std::optional<std::uint64_t> KeyOf(const SvgJob& job)
{
    const auto svg = ReadFile(job.Path);
    if (!svg)
        return std::nullopt;
    // The scale goes in by its bits (1.0f is 1065353216), so the slightest change gives another
    // key. Equal 64-bit elements leave no padding bytes to disturb the hash.
    const std::array<std::int64_t, 4> settings = {BitCast<std::int32_t>(job.Scale), job.MaxSide,
                                                  job.Natural.Width, job.Natural.Height};
    // The hash of the SVG seeds the hash of the settings, so one number covers both.
    return Hash(settings.data(), sizeof(settings), Hash(svg->data(), svg->size()));
}

bool Plausible(const Header& header, const SvgJob& job)
{
    // Bounds the size before Load allocates for it: with a MaxSide of 16384 the pixels take at
    // most 1 GiB, whatever the header says.
    return header.Width > 0 && header.Height > 0 && header.Width <= job.MaxSide &&
           header.Height <= job.MaxSide && header.NaturalWidth > 0 && header.NaturalHeight > 0;
}

} // namespace

SvgRasterCache::SvgRasterCache(std::filesystem::path folder) : folder(std::move(folder)) {}

std::optional<std::filesystem::path> SvgRasterCache::DefaultFolder()
{
#ifdef __EMSCRIPTEN__
    // The browser's files live in memory: a cache there would only cost time.
    return std::nullopt;
#else
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && std::filesystem::path(cacheHome).is_absolute())
        return std::filesystem::path(cacheHome) / "quillaby";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, since it would give a path relative to the working directory.
    if (home && *home)
        return std::filesystem::path(home) / ".cache" / "quillaby";
    return std::nullopt;
#endif
}

std::filesystem::path SvgRasterCache::EntryFile(const SvgJob& job) const
{
    return folder / fmt::format("{}@{:.3f}.raster", std::filesystem::path(job.Path).stem().string(),
                                job.Scale);
}

std::optional<SvgRaster> SvgRasterCache::Load(const SvgJob& job) const
{
    const auto key = KeyOf(job);
    std::ifstream file(EntryFile(job), std::ios::binary);
    Header header{};
    if (!key || !file || !file.read(reinterpret_cast<char*>(&header), sizeof(header)) ||
        header.Magic != Magic || header.Key != *key || !Plausible(header, job))
        return std::nullopt;
    SvgRaster raster{{header.Width, header.Height, {}}, header.NaturalWidth, header.NaturalHeight};
    raster.Pixels.Rgba.resize(std::size_t(header.Width) * std::size_t(header.Height) * 4);
    // The file must end exactly after the pixels: too few bytes fail the read, one too many fails
    // the peek. The checksum comes last, when the buffer is known to be full.
    if (!file.read(reinterpret_cast<char*>(raster.Pixels.Rgba.data()),
                   std::streamsize(raster.Pixels.Rgba.size())) ||
        file.peek() != std::char_traits<char>::eof() ||
        Hash(raster.Pixels.Rgba.data(), raster.Pixels.Rgba.size()) != header.Checksum)
        return std::nullopt;
    return raster;
}

void SvgRasterCache::Store(const SvgJob& job, const SvgRaster& raster) const
{
    const auto key = KeyOf(job);
    std::error_code error;
    // create_directories also returns false when the folder already exists, so only false together
    // with an error stops here.
    if (!key || (!std::filesystem::create_directories(folder, error) && error))
        return;
    const Image& pixels = raster.Pixels;
    const Header header{Magic,
                        *key,
                        Hash(pixels.Rgba.data(), pixels.Rgba.size()),
                        pixels.Width,
                        pixels.Height,
                        raster.NaturalWidth,
                        raster.NaturalHeight};
    const std::filesystem::path target = EntryFile(job);
    // Process and thread are in the name so that two writers of one entry do not share a temporary
    // file. It lies beside the target, as a rename cannot cross file systems.
    const std::filesystem::path temporary =
        target.string() +
        fmt::format(".{}-{}", getpid(), std::hash<std::thread::id>{}(std::this_thread::get_id()));
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(&header), sizeof(header));
        file.write(reinterpret_cast<const char*>(pixels.Rgba.data()),
                   std::streamsize(pixels.Rgba.size()));
        // Buffered bytes may reach the disk only now, so a full disk shows here; a failed open or
        // write has already left the stream in a failed state.
        if (!file.flush())
        {
            file.close();
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    // The block above has closed the file, so what is renamed over an older entry is complete.
    std::filesystem::rename(temporary, target, error);
    if (error)
        std::filesystem::remove(temporary, error);
}

std::optional<SvgRaster> RasteriseSvgCached(const SvgJob& job, const SvgRasterCache* cache)
{
    if (!cache)
        return RasteriseSvg(job.Path, job.Scale, job.MaxSide, job.Natural);
    if (auto cached = cache->Load(job))
        return cached;
    auto raster = RasteriseSvg(job.Path, job.Scale, job.MaxSide, job.Natural);
    if (raster)
        cache->Store(job, *raster);
    return raster;
}

} // namespace Quillaby::Platform::Render
