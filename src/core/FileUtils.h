#pragma once

#include "core/GameConfiguration.h"
#include "core/LevelData.h"
#include "core/LoadResult.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillaby::Platform
{
class Resources;
}

namespace Quillaby::FileUtils
{

// "Levels/{0}" with the number in plain decimal.
std::string LevelPath(std::int32_t levelNum);

// No record when the file is missing or bad; Error then says why.
LoadResult<LevelData> LoadLevel(const Platform::Resources& resources, std::int32_t levelNum);
LoadResult<LevelData> LoadLevelAt(const Platform::Resources& resources, std::string_view path);

// True when a level record can be loaded from `path` ("Levels/3").
bool FileExists(const Platform::Resources& resources, std::string_view path);

inline constexpr std::string_view ConfigurationPath = "Config/game";

LoadResult<GameConfiguration> LoadConfiguration(const Platform::Resources& resources,
                                                std::string_view path = ConfigurationPath);

} // namespace Quillaby::FileUtils
