/*
 * Stores clips by name and fills in the samples of declared ones later. Declare puts an empty clip
 * in one map and its recipe in another. SynthesiseInBackground runs copies of the recipes on
 * workers, or leaves them to Poll without threads, and finished clips pass through the shared Made
 * to Poll, which moves their samples into the bank. SynthesiseNow bypasses that path and fills the
 * clips directly.
 */
#include "platform/audio/AudioBank.h"

#include "platform/util/Threads.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace Quillaby::Platform::Audio
{

// Shared with the workers, so it outlives a bank destroyed while they run.
struct AudioBank::Made
{
    // Guards Clips, which workers append to and Poll empties.
    std::mutex Mutex;
    std::vector<AudioClip> Clips;
};

namespace
{

constexpr unsigned Workers = 2;

} // namespace

AudioBank::AudioBank() : made(std::make_shared<Made>()) {}

AudioBank::~AudioBank() = default;

bool AudioBank::Add(AudioClip clip)
{
    // Copied first, because the clip itself is moved from in the same call.
    std::string name = clip.Name;
    return clips.try_emplace(std::move(name), std::move(clip)).second;
}

bool AudioBank::Declare(std::string name, float length, Recipe recipe)
{
    // Until samples arrive, the clip reports this length.
    AudioClip clip{name, {}, length};
    if (!clips.try_emplace(name, std::move(clip)).second)
        return false;
    recipes.emplace(std::move(name), std::move(recipe));
    return true;
}

const AudioClip* AudioBank::Find(std::string_view name) const
{
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

std::vector<std::string> AudioBank::Names() const
{
    std::vector<std::string> names;
    names.reserve(clips.size());
    for (const auto& [name, clip] : clips)
        names.push_back(name);
    return names;
}

void AudioBank::SynthesiseInBackground()
{
    // Recipes declared after the first start aren't picked up here; SynthesiseNow still makes
    // them.
    if (started || recipes.empty())
        return;
    started = true;
    outstanding = recipes.size();
    // Workers read this copy, so later calls to Declare can't disturb them.
    auto jobs = std::make_shared<std::vector<Recipe>>();
    for (const auto& [name, recipe] : recipes)
        jobs->push_back(recipe);
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    // Makes the next clip not yet taken; false when none is left.
    auto makeOne = [jobs, next, made = made]
    {
        // The atomic increment hands each index to one caller, so no recipe runs twice here.
        const std::size_t job = (*next)++;
        if (job >= jobs->size())
            return false;
        // Runs before the lock is taken, so slow synthesis never blocks Poll or the other worker.
        AudioClip clip = (*jobs)[job]();
        const std::lock_guard lock(made->Mutex);
        made->Clips.push_back(std::move(clip));
        return true;
    };
    if constexpr (!HasThreads)
    {
        inLine = makeOne;
        return;
    }
    // A single recipe starts one thread, not two.
    for (unsigned i = 0; i < std::min<std::size_t>(Workers, jobs->size()); ++i)
        std::thread(
            [makeOne]
            {
                while (makeOne())
                {
                }
            })
            .detach();
}

void AudioBank::Poll()
{
    if (outstanding == 0)
        return;
    if (inLine && !inLine())
        inLine = nullptr;
    std::vector<AudioClip> ready;
    {
        // Held just for the swap; the bank's own map is then updated without the lock, as workers
        // never touch it.
        const std::lock_guard lock(made->Mutex);
        ready.swap(made->Clips);
    }
    for (AudioClip& clip : ready)
    {
        --outstanding;
        // Matched by the name the recipe put in its clip, so that must equal the declared name.
        // Samples already present are kept, since a backend may be playing them in place.
        auto found = clips.find(clip.Name);
        if (found != clips.end() && !found->second.HasSamples())
            found->second.Samples = std::move(clip.Samples);
    }
#ifdef __GLIBC__
    // The workers' allocator arenas keep their mixing buffers; give them back.
    if (!ready.empty() && outstanding == 0)
        malloc_trim(0);
#endif
}

void AudioBank::SynthesiseNow()
{
    for (const auto& [name, recipe] : recipes)
    {
        // Declare adds a recipe only after its clip, and clips are never erased, so the lookup
        // succeeds.
        AudioClip& clip = clips.find(name)->second;
        if (!clip.HasSamples())
            clip.Samples = recipe().Samples;
    }
}

} // namespace Quillaby::Platform::Audio
