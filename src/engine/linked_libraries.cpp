#include "engine/shared_libraries.h"

namespace engine {

// Built with the libraries linked (HAYLOFT_LINK_SDL, and always on the web), every one is there from
// the start.
bool sharedLibraryOpen(SharedLibrary) { return true; }

}  // namespace engine
