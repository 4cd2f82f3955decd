/*
 * Turns SVG files into RGBA images through SDL_image, singly or in bulk. RasteriseSvg loads a file
 * once to learn its size if the caller did not give it, and again if the scaled size differs.
 * RasteriseSvgs runs RasterOf for each job on worker threads, while the calling thread passes the
 * results to `take` in job order. Both sides share the result slots and two counters under one
 * mutex, and one condition variable wakes them whenever either moves on.
 */
#include "platform/render/SvgRasteriser.h"

#include "platform/render/SurfaceImage.h"
#include "platform/render/SvgRasterCache.h"
#include "platform/util/Threads.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <thread>
#include <utility>

namespace Quillaby::Platform::Render
{
namespace
{

SDL_Surface* Load(const std::string& path, int width, int height)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return nullptr;
    SDL_Surface* surface =
        width > 0 ? IMG_LoadSizedSVG_RW(file, width, height) : IMG_LoadSVG_RW(file);
    // The SVG loaders leave the stream open, so it is closed here whether or not they gave a
    // surface.
    SDL_RWclose(file);
    return surface;
}

} // namespace

std::optional<SvgRaster> RasteriseSvg(const std::string& path, float scale, int maxSide,
                                      PixelSize natural)
{
    SDL_Surface* surface = nullptr;
    if (natural.Width <= 0 || natural.Height <= 0)
    {
        surface = Load(path, 0, 0);
        if (!surface)
        {
            std::fprintf(stderr, "render: cannot read the SVG %s: %s\n", path.c_str(),
                         SDL_GetError());
            return std::nullopt;
        }
        natural = {surface->w, surface->h};
    }
    // Caps the longer side at maxSide and keeps the proportions: 1024x512 at scale 32 is cut to
    // scale 16, which gives 16384x8192.
    scale = std::min(scale, float(maxSide) / float(std::max(natural.Width, natural.Height)));
    // The surface loaded for its size is already the answer at scale 1. When the caller gave the
    // size there is none yet, so the file is loaded even at scale 1.
    if (scale != 1.0f || !surface)
    {
        SDL_FreeSurface(surface);
        surface = Load(path, int(std::ceil(float(natural.Width) * scale)),
                       int(std::ceil(float(natural.Height) * scale)));
        if (!surface)
        {
            std::fprintf(stderr, "render: cannot rasterise %s: %s\n", path.c_str(), SDL_GetError());
            return std::nullopt;
        }
    }
    std::optional<Image> image = ImageOfSurface(surface);
    SDL_FreeSurface(surface);
    if (!image)
    {
        std::fprintf(stderr, "render: cannot convert %s: %s\n", path.c_str(), SDL_GetError());
        return std::nullopt;
    }
    return SvgRaster{std::move(*image), natural.Width, natural.Height};
}

namespace
{

std::optional<SvgRaster> RasterOf(const SvgJob& job, const SvgRasterCache* cache)
{
    // Paint wins over a Path and bypasses the cache; its raster reports a natural size of 0x0.
    if (job.Paint)
    {
        Image painted = job.Paint();
        return SvgRaster{std::move(painted), 0, 0};
    }
    return job.Path.empty() ? std::nullopt : RasteriseSvgCached(job, cache);
}

} // namespace

void RasteriseSvgs(const std::vector<SvgJob>& jobs,
                   const std::function<void(std::size_t, std::optional<SvgRaster>)>& take,
                   const SvgRasterCache* cache)
{
    if constexpr (!HasThreads)
    {
        for (std::size_t index = 0; index < jobs.size(); ++index)
            take(index, RasterOf(jobs[index], cache));
        return;
    }
    // SDL_image's SVG loader keeps no state between calls, so files load in parallel.
    const std::size_t workers =
        std::min<std::size_t>(jobs.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    // With 4 workers, jobs 0 to 7 may start at once; job 8 waits until `take` has returned for job
    // 0.
    const std::size_t ahead = 2 * workers;
    std::vector<std::optional<SvgRaster>> done(jobs.size());
    // Kept apart from `done` because a failed job also leaves an empty slot there. Its flags share
    // bytes, so they may only be touched under the mutex.
    std::vector<bool> finished(jobs.size(), false);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;
    std::size_t taken = 0;
    const auto work = [&]
    {
        std::unique_lock lock(mutex);
        while (true)
        {
            changed.wait(lock, [&] { return next >= jobs.size() || next < taken + ahead; });
            if (next >= jobs.size())
            {
                // SDL keeps a thread's error text until told to let it go,
                // also after a thread it did not make has ended.
                SDL_TLSCleanup();
                return;
            }
            // Claimed under the lock, so no two workers get the same job; the slow work then runs
            // unlocked.
            const SvgJob& job = jobs[next++];
            lock.unlock();
            auto raster = RasterOf(job, cache);
            lock.lock();
            // `next` may have moved on meanwhile, so the index comes from the job's place in the
            // vector.
            const std::size_t index = std::size_t(&job - jobs.data());
            done[index] = std::move(raster);
            finished[index] = true;
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < workers; ++i)
        threads.emplace_back(work);
    for (; taken < jobs.size();)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return finished[taken]; });
        std::optional<SvgRaster> raster = std::move(done[taken]);
        // A moved-from optional still holds a value; this empties the slot.
        done[taken].reset();
        lock.unlock();
        // Called without the lock so that workers can go on. `taken` rises only afterwards, so the
        // raster in hand still counts towards the limit; only this thread writes it, which is why
        // it may read it unlocked.
        take(taken, std::move(raster));
        lock.lock();
        ++taken;
        changed.notify_all();
    }
    // The workers use this function's locals by reference, so they must end before it returns.
    for (std::thread& thread : threads)
        thread.join();
#ifdef __GLIBC__
    // Each worker's allocator arena keeps the rasters' freed pages; give them back.
    malloc_trim(0);
#endif
}

} // namespace Quillaby::Platform::Render
