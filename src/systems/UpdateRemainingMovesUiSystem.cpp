/*
 * Spends one move in each frame that holds a MatchHappenedEvent and writes the count, which Play
 * keeps, to a label; OnCreate must run before Initialize, which already needs Play.
 */
#include "systems/UpdateRemainingMovesUiSystem.h"

#include "core/events/MatchHappenedEvent.h"
#include "platform/gui/Label.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

#include <algorithm>
#include <string>

namespace Quillaby
{

void UpdateRemainingMovesUiSystem::OnCreate()
{
    Enabled = false;
    query = GetEntityQuery<MatchHappenedEvent>();
    play = &scene.GetServices().Get<Play>();
}

void UpdateRemainingMovesUiSystem::Initialize(int moves)
{
    play->SetMovesLeft(moves);
    Platform::GameObject* object = scene.Find(LabelPath);
    // With no label found the moves are still counted; ShowMoves just writes nothing.
    label = object ? object->GetComponent<Platform::Gui::Label>() : nullptr;
    ShowMoves();
}

void UpdateRemainingMovesUiSystem::OnUpdate()
{
    bool moveHappened = false;
    // Three events in one frame set the same flag, so they cost one move together.
    query.ForEach<MatchHappenedEvent>(
        [this, &moveHappened](Platform::Ecs::Entity entity, const MatchHappenedEvent&)
        {
            PostUpdateCommands().DestroyEntity(entity);
            moveHappened = true;
        });
    if (!moveHappened)
        return;
    play->SpendMove();
    ShowMoves();
}

void UpdateRemainingMovesUiSystem::ShowMoves()
{
    if (label)
        label->SetText(std::to_string(play->MovesLeft()));
}

} // namespace Quillaby
