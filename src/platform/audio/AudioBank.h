#pragma once

#include "platform/audio/AudioClip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby::Platform::Audio
{

// Every clip of the game by its exact, case-sensitive name. Clips keep their
// address for the bank's life, so sources and backends may point at them; the
// bank must outlive every audio backend that played from it.
// A clip may be declared with its length and a recipe for its samples: a run
// that plays nothing (silent, tools) never makes them, and a game makes them
// on worker threads while it starts, the clips getting them in Poll (without
// threads, Poll makes one a frame).
class AudioBank
{
public:
    using Recipe = std::function<AudioClip()>;

    AudioBank();
    ~AudioBank();
    AudioBank(const AudioBank&) = delete;
    AudioBank& operator=(const AudioBank&) = delete;

    // Keeps the first clip of a name: returns false and drops a second one.
    bool Add(AudioClip clip);
    // A clip of `length` seconds whose samples `recipe` makes (it must make
    // that length); false for a name already there.
    bool Declare(std::string name, float length, Recipe recipe);
    const AudioClip* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    std::size_t Size() const { return clips.size(); }

    // Starts making the samples of every declared clip on worker threads,
    // once; returns at once.
    void SynthesiseInBackground();
    // Gives made samples to their clips: on the thread that plays, once a frame.
    void Poll();
    // Whether Poll still has clips to make itself (no threads): the loop keeps
    // stepping meanwhile, so they are made while the game starts, not in play.
    bool IsMakingInLine() const { return inLine != nullptr; }
    // Makes every missing sample now, on this thread.
    void SynthesiseNow();

private:
    struct Made;

    std::map<std::string, AudioClip, std::less<>> clips;
    std::map<std::string, Recipe, std::less<>> recipes;
    std::shared_ptr<Made> made;
    // Without threads, Poll makes one clip a frame through this.
    std::function<bool()> inLine;
    std::size_t outstanding = 0;
    bool started = false;
};

} // namespace Quillaby::Platform::Audio
