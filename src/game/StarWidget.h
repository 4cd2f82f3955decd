#pragma once

#include "core/IRestartable.h"
#include "core/PlatformParts.h"
#include "platform/scene/Behaviour.h"

#include <string_view>

namespace Quillaby
{

// One of the three stars over the score bar. Its image and animator are the
// ones on its own object.
class StarWidget : public Platform::Behaviour, public IRestartable
{
public:
    static constexpr std::string_view AchievedTrigger = "Achieved";
    static constexpr std::string_view StarProgressBarSound = "StarProgressBar";

    // Wired by the scene; the particles may be null.
    void SetSprites(const Platform::Render::Sprite* completed,
                    const Platform::Render::Sprite* notCompleted)
    {
        completedSprite = completed;
        notCompletedSprite = notCompleted;
    }
    void SetParticles(Platform::Anim::ParticleSystem* system) { particles = system; }

    // Lighting fires "Achieved", the particles and "StarProgressBar"; unlighting plays nothing.
    void SetAsCompleted(bool completed);
    void OnGameRestarted() override { SetAsCompleted(false); }

    bool IsLit() const;

protected:
    void Awake() override;

private:
    const Platform::Render::Sprite* completedSprite = nullptr;
    const Platform::Render::Sprite* notCompletedSprite = nullptr;
    Platform::Anim::ParticleSystem* particles = nullptr;
    Platform::Gui::Image* starImage = nullptr;
    Platform::Anim::Animator* animator = nullptr;
};

} // namespace Quillaby
