/*
 * Passes the configured rate to the engine and, where one is registered, to the main loop.
 */
#include "ui/SetFps.h"

#include "platform/engine/Engine.h"
#include "platform/engine/MainLoop.h"
#include "platform/scene/Services.h"

namespace Quillaby
{

void SetFps::Start()
{
    GetServices().Get<Platform::Engine>().SetTargetFrameRate(Fps);
    if (auto* loop = GetServices().Find<Platform::MainLoop>())
        loop->SetFps(Fps);
}

} // namespace Quillaby
