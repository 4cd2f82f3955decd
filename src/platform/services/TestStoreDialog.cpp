/*
 * Builds the purchase dialog as one overlay with a card, the product's texts and three buttons,
 * each reporting its own Answer through onAnswer. No state is kept here: the button callbacks
 * carry it, and the texts are copied, so the product is needed only during the call.
 */
#include "platform/services/TestStoreDialog.h"

#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectLayout.h"
#include "platform/gui/UiFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/services/TestServiceUi.h"
#include "platform/util/Translation.h"

namespace Quillaby::Platform::Commerce::TestStoreDialog
{

using Gui::RectLayout;

namespace
{
// AddText draws in white unless told otherwise, which would hardly show on the pale card.
constexpr Render::Color Ink = Render::Color::FromBytes(34, 34, 40);
}

// The returned overlay is destroyed by a button press before onAnswer runs, so the caller must not
// use it from there on.
GameObject& Open(Scene& scene, const StoreProduct& product, std::function<void(Answer)> onAnswer)
{
    GameObject& overlay = TestServiceUi::OpenOverlay(scene, "TestStoreDialog", 0.6f);
    auto& card = Gui::UiFactory::CreateImage(scene, "Card", &overlay,
                                             RectLayout::Pinned({0.5f, 0.5f}, {620, 560}), nullptr,
                                             Render::Color::FromBytes(246, 244, 238));
    GameObject& body = card.GetGameObject();
    // A strip of its own, so the player sees this is not the game.
    Gui::UiFactory::CreateImage(scene, "NoticeStrip", &body,
                                RectLayout::Pinned({0.5f, 1}, {620, 90}, {0, -45}), nullptr,
                                Render::Color::FromBytes(255, 214, 90));
    // Notice is only marked for translation where it is declared, so it is translated here; the
    // product's texts already come in the player's language.
    TestServiceUi::AddText(scene, body, "Notice",
                           RectLayout::Pinned({0.5f, 1}, {580, 60}, {0, -50}), Tr(Notice), 30, Ink);
    TestServiceUi::AddText(scene, body, "Title",
                           RectLayout::Pinned({0.5f, 1}, {580, 70}, {0, -150}),
                           product.LocalizedTitle, 44, Ink);
    TestServiceUi::AddText(scene, body, "Price",
                           RectLayout::Pinned({0.5f, 1}, {580, 70}, {0, -230}),
                           product.LocalizedPriceString, 52, Ink);
    // Turns an Answer into the callback without arguments that AddButton takes, each with its own
    // copy of onAnswer.
    auto answer = [onAnswer](Answer given) { return [onAnswer, given] { onAnswer(given); }; };
    // The button sits in body, but the press must destroy the whole overlay, or the backdrop would
    // stay and go on taking presses.
    TestServiceUi::AddButton(scene, overlay, body, "StoreBuy",
                             RectLayout::Pinned({0.5f, 0}, {540, 90}, {0, 200}), Tr("Buy"),
                             Render::Color::FromBytes(92, 178, 92), answer(Answer::Buy));
    // Two buttons 260 wide, set 280 apart, leave a gap of 20 and together span 540, the width of
    // the Buy button.
    TestServiceUi::AddButton(scene, overlay, body, "StoreCancel",
                             RectLayout::Pinned({0.5f, 0}, {260, 80}, {-140, 80}), Tr("Cancel"),
                             Render::Color::FromBytes(190, 190, 190), answer(Answer::Cancel));
    TestServiceUi::AddButton(scene, overlay, body, "StoreDecline",
                             RectLayout::Pinned({0.5f, 0}, {260, 80}, {140, 80}), Tr("Decline"),
                             Render::Color::FromBytes(214, 112, 100), answer(Answer::Decline));
    return overlay;
}

} // namespace Quillaby::Platform::Commerce::TestStoreDialog
