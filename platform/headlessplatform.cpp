/*
 * Chooses the Qt platform string at compile time, one per system.
 */
#include "headlessplatform.h"

namespace trelicas {

const char *headlessPlatformName()
{
#ifdef _WIN32
    return "windows:fontengine=freetype:dpiawareness=0";
#else
    return "offscreen";
#endif
}

} // namespace trelicas
