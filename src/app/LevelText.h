#pragma once

#include "core/LevelData.h"

#include <string>

namespace Quillaby::LevelText
{

// The record as the text of a level file that the level reader reads back to
// an equal record (the layout as Grid rows, enumerations as numbers), laid out
// as the shipped files are: a field, a grid row or a goal a line. The
// level must hold Width x Height tiles.
std::string Format(const LevelData& level);

} // namespace Quillaby::LevelText
