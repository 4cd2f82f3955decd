/*
 * Ties a button to the advertising service: Start looks for both, Update allows presses only while
 * the placement is ready, and a click goes through the virtual ShowAd, so a derived class can
 * change what it does.
 */
#include "meta/LevelAds.h"

#include "platform/gui/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/services/IAdvertisingService.h"

namespace Quillaby
{

void LevelAds::Start()
{
    adButton = GetGameObject().GetComponent<Platform::Gui::Button>();
    if (adButton)
        adButton->OnClick.AddListener([this] { ShowAd(); });
    ads = GetServices().Find<Platform::Commerce::IAdvertisingService>();
    if (ads && ads->IsSupported())
        ads->Initialize(gameId, true);
}

void LevelAds::Update(float /*deltaTime*/)
{
    // Without a service the button stays disabled.
    if (adButton)
        adButton->Interactable = ads && ads->IsReady(placementId);
}

void LevelAds::ShowAd()
{
    if (ads)
        ads->Show(placementId, nullptr);
}

} // namespace Quillaby
