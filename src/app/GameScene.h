#pragma once

#include <filesystem>

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

struct GameConfiguration;

// Builds the game scene: the main camera, the backdrop, the "GameScreen"
// object, the tile and particle pools with their templates, the sound system
// and (when none survives from an earlier scene) the background music.
class GameScene
{
public:
    struct Settings
    {
        const GameConfiguration* GameConfig = nullptr;
        int LevelNumber = 1;
        std::filesystem::path ArtFolder;
    };

    static void Build(Platform::Scene& scene, const Settings& settings);
    // The sound system and, when none survives from an earlier scene, the music.
    static void BuildSound(Platform::Scene& scene);

private:
    static void BuildCamera(Platform::Scene& scene);
    static void BuildTilePools(Platform::Scene& scene);
    static void BuildParticlePools(Platform::Scene& scene);
};

} // namespace Quillaby
