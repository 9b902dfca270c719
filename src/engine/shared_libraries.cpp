#include "engine/shared_libraries.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

const char* fileOf(SharedLibrary library) {
    switch (library) {
        case SharedLibrary::sdl: return "libSDL2-2.0.so.0";
        case SharedLibrary::image: return "libSDL2_image-2.0.so.0";
        case SharedLibrary::mixer: return "libSDL2_mixer-2.0.so.0";
        case SharedLibrary::ttf: return "libSDL2_ttf-2.0.so.0";
        case SharedLibrary::alsa: return "libasound.so.2";
    }
    return "";
}

[[noreturn]] void cannotLoad(const char* what) {
    const char* reason = dlerror();
    std::fprintf(stderr, "hayloft: cannot load %s: %s\n", what, reason ? reason : "not found");
    // The status the system's loader gives a program whose libraries are missing.
    std::_Exit(127);
}

}  // namespace

// The system's loader keeps each library open once, however often it is asked: it is the one record of
// what is open, so nothing is kept here.
void* sharedLibraryFunction(SharedLibrary library, const char* name) {
    void* handle = dlopen(fileOf(library), RTLD_NOW | RTLD_LOCAL);
    if (!handle) cannotLoad(fileOf(library));
    void* function = dlsym(handle, name);
    if (!function) cannotLoad(name);
    return function;
}

bool sharedLibraryOpen(SharedLibrary library) {
    void* handle = dlopen(fileOf(library), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) return false;
    dlclose(handle);
    return true;
}

}  // namespace engine
