#pragma once

#include "platform/services/IAdvertisingService.h"
#include "platform/services/MainThreadQueue.h"

#include <string>

namespace Quillaby::Platform
{
class GameObject;
class SceneManager;
class Time;
namespace Gui
{
class Label;
}
} // namespace Quillaby::Platform

namespace Quillaby::Platform::Commerce
{

// Rewarded videos without a network: a full-screen card counts down
// VideoSeconds of game time and then finishes, or its "AdSkip" button skips
// it. Update must run once per frame on the main thread; every result comes from it.
class TestAdService final : public IAdvertisingService
{
public:
    static constexpr float VideoSeconds = 5;

    TestAdService(SceneManager& scenes, const Time& time);

    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(std::string_view placementId) const override;
    void Show(std::string_view placementId, ShowCallback onFinished) override;

    void Update();
    bool IsShowing() const { return card != nullptr; }
    // Callbacks wait for a coming frame (a video playing is not counted).
    bool IsBusy() const { return !queue.IsEmpty(); }
    const std::string& GameId() const { return gameId; }

private:
    void OpenCard();
    void ShowCountdown();
    void End(AdShowResult result);

    SceneManager& scenes;
    const Time& time;
    MainThreadQueue queue;
    std::string gameId;
    bool ready = false;
    GameObject* card = nullptr;
    Gui::Label* countdown = nullptr;
    float secondsLeft = 0;
    ShowCallback onFinished;
};

} // namespace Quillaby::Platform::Commerce
