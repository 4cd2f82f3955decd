/*
 * Plays a pretend video as a countdown card. Show opens the card, Update wears down the remaining
 * time, and either the clock or the skip button leads to End, which queues the game's callback. A
 * non-null card marks a video as playing: it makes IsReady refuse a second one and lets Update
 * count.
 */
#include "platform/services/TestAdService.h"

#include "platform/gui/Label.h"
#include "platform/gui/RectLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/TestServiceUi.h"
#include "platform/time/Time.h"
#include "platform/util/Format.h"
#include "platform/util/Translation.h"

#include <cmath>

namespace Quillaby::Platform::Commerce
{

using Gui::RectLayout;

TestAdService::TestAdService(SceneManager& scenes, const Time& time)
    : scenes(scenes), time(time), queue(time)
{
}

void TestAdService::Initialize(const std::string& id, bool /*testMode: always a test*/)
{
    gameId = id;
    // Readiness arrives with a later frame's Update, not inside this call. With an empty game id
    // it stays false, and Show answers Failed.
    queue.Post([this] { ready = !gameId.empty(); });
}

bool TestAdService::IsReady(std::string_view placementId) const
{
    return ready && !placementId.empty() && !card;
}

void TestAdService::Show(std::string_view placementId, ShowCallback callback)
{
    if (!IsReady(placementId))
    {
        if (callback)
            queue.Post([callback] { callback(AdShowResult::Failed); });
        return;
    }
    onFinished = std::move(callback);
    // Must be set before OpenCard, which already draws the first number from it.
    secondsLeft = VideoSeconds;
    OpenCard();
}

void TestAdService::OpenCard()
{
    Scene& scene = scenes.ActiveScene();
    card = &TestServiceUi::OpenOverlay(scene, "TestAdCard", 0.92f);
    TestServiceUi::AddText(scene, *card, "Notice",
                           RectLayout::Pinned({0.5f, 0.5f}, {640, 80}, {0, 260}),
                           Tr("Test video \xe2\x80\x94 no real advertising"), 36);
    TestServiceUi::AddText(scene, *card, "Game",
                           RectLayout::Pinned({0.5f, 0.5f}, {640, 60}, {0, 190}),
                           // TRANSLATORS: {0} names the game the test video is shown for.
                           FormatText(Tr("for {0}"), gameId), 28);
    countdown = &TestServiceUi::AddText(scene, *card, "Countdown",
                                        RectLayout::Pinned({0.5f, 0.5f}, {300, 200}), "", 140);
    TestServiceUi::AddButton(scene, *card, *card, "AdSkip",
                             RectLayout::Pinned({1, 1}, {180, 80}, {-110, -70}), Tr("Skip"),
                             Render::Color::FromBytes(230, 230, 230),
                             [this]
                             {
                                 // The button has destroyed the card by now, so only the pointer
                                 // is cleared; when time runs out, Update destroys the card
                                 // itself.
                                 card = nullptr;
                                 End(AdShowResult::Skipped);
                             });
    ShowCountdown();
}

void TestAdService::ShowCountdown()
{
    // Rounding up shows 5 for 4.98 and 1 for 0.02. Update ends the video at zero, so 0 is not
    // shown.
    countdown->SetText(std::to_string(int(std::ceil(secondsLeft))));
}

void TestAdService::Update()
{
    // Runs first and even without a card, since failures and readiness wait here too; a result
    // posted further down is left for the next frame.
    queue.RunDue();
    if (!card)
        return;
    secondsLeft -= time.DeltaTime();
    if (secondsLeft > 0)
    {
        ShowCountdown();
        return;
    }
    scenes.ActiveScene().Destroy(*card);
    card = nullptr;
    End(AdShowResult::Finished);
}

void TestAdService::End(AdShowResult result)
{
    // Emptied before posting, so the finished video's callback is not held until the next Show.
    auto callback = std::move(onFinished);
    onFinished = nullptr;
    if (callback)
        queue.Post([callback, result] { callback(result); });
}

} // namespace Quillaby::Platform::Commerce
