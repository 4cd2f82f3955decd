#pragma once

#include "ui/BaseScreen.h"

namespace Quillaby
{

// The level map's screen: one LevelButton per level. Entering the game from
// here plays the level the player chose ("last_selected_level").
class LevelScreen : public BaseScreen
{
public:
    static constexpr const char* ObjectName = "LevelScreen";

protected:
    void Start() override;
};

} // namespace Quillaby
