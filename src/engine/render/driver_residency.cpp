#include "engine/render/driver_residency.h"

#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace {

// Mesa's drivers are the loaded modules whose names end in "_dri.so".
int pinDriver(dl_phdr_info* info, size_t, void*)
{
    const char* name = info->dlpi_name;
    const std::size_t length = name ? std::strlen(name) : 0;
    const char* const suffix = "_dri.so";
    if (length < std::strlen(suffix) || std::strcmp(name + length - std::strlen(suffix), suffix) != 0) return 0;
    // Already loaded: this only marks it never to be unloaded.
    dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

void keepGlDriverLoaded() { dl_iterate_phdr(pinDriver, nullptr); }

#else

void keepGlDriverLoaded() {}

#endif
