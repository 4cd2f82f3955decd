#pragma once

#include <future>

namespace Quillaby::Platform
{

// A browser build without threads (the kind a plain static host can serve)
// does in line the work that worker threads do elsewhere.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool HasThreads = false;
#else
inline constexpr bool HasThreads = true;
#endif

// std::launch::async where threads exist; otherwise the work runs at get().
constexpr std::launch AsyncLaunch()
{
    return HasThreads ? std::launch::async : std::launch::deferred;
}

} // namespace Quillaby::Platform
