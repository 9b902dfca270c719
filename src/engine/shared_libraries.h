#pragma once

namespace engine {

// The platform libraries, opened when the game first calls into one rather than when the program starts:
// each pulls in dozens of others (display servers, sound servers, codecs), and mapping them all cost more
// than the rest of a headless start. A headless run that draws no picture, plays no sound and lays out no
// text never opens them.
enum class SharedLibrary { sdl, image, mixer, ttf, alsa };

// The address of a function of the library, opening the library first. A library or function that is not
// there ends the program with a message naming it, as the system's loader would have at the start.
void* sharedLibraryFunction(SharedLibrary library, const char* name);

// Whether the library is open in this process (opened by the game or pulled in by another library).
bool sharedLibraryOpen(SharedLibrary library);

}  // namespace engine
