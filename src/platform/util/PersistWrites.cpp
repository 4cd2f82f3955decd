#include "platform/util/PersistWrites.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Quillaby::Platform
{

void PersistWrites()
{
#ifdef __EMSCRIPTEN__
    // The page mounts the data folder and defines how it is synced.
    EM_ASM({
        if (Module.quillabyPersist)
            Module.quillabyPersist();
    });
#endif
}

} // namespace Quillaby::Platform
