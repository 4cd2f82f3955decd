/*
 * GameScreen creates an entity with this once the level's pools are initialized.
 */
#pragma once

#include <cstdint>

namespace Quillaby
{

struct CreateLevelEvent
{
    std::int32_t Number = 0;
};

} // namespace Quillaby
