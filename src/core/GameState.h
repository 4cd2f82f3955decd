#pragma once

#include "core/IRestartable.h"

namespace Quillaby
{

// The score of the current play, owned by the game screen; written only by
// UpdateScoreSystem, read by the end-of-level popups.
class GameState : public IRestartable
{
public:
    int Score = 0;

    void OnGameRestarted() override { Score = 0; }
};

} // namespace Quillaby
