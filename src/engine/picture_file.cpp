/*
 * Converts between PNG files, SDL surfaces and plain pixel arrays. Writing goes through memory:
 * encodePng gives SDL_image a stream whose callbacks fill a string, and the finished bytes then go
 * to the file in one call whose result is passed on. Reading decodes with SDL_image, converts to
 * ARGB and copies the rows into a picture that needs no SDL.
 */
#include "engine/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/files.h"

namespace engine {

namespace {

// A growing buffer that SDL writes a picture into, so that the file itself is written by one checked
// write: SDL's own file writer does not report a write that fails when it closes the file.
struct MemoryFile {
    std::string bytes;
    // May lie beyond the end after a seek; the next write then fills the gap with zero bytes.
    std::size_t position = 0;
};

MemoryFile& memoryOf(SDL_RWops* stream) { return *static_cast<MemoryFile*>(stream->hidden.unknown.data1); }

Sint64 memorySize(SDL_RWops* stream) { return static_cast<Sint64>(memoryOf(stream).bytes.size()); }

Sint64 memorySeek(SDL_RWops* stream, Sint64 offset, int whence) {
    MemoryFile& memory = memoryOf(stream);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(memory.position)
                                                                     : static_cast<Sint64>(memory.bytes.size());
    // A seek to before the start is refused and leaves the position as it was.
    if (base + offset < 0) return -1;
    memory.position = static_cast<std::size_t>(base + offset);
    return base + offset;
}

// The stream is for writing, so a read reports that it got nothing.
std::size_t memoryRead(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }

std::size_t memoryWrite(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    MemoryFile& memory = memoryOf(stream);
    const std::size_t length = size * count;
    // Grows the buffer only when the write passes its end. With 10 bytes held and the position at
    // 4, writing 3 bytes overwrites in place: the size stays 10 and the position becomes 7.
    if (memory.bytes.size() < memory.position + length) memory.bytes.resize(memory.position + length);
    std::memcpy(memory.bytes.data() + memory.position, data, length);
    memory.position += length;
    return count;
}

int memoryClose(SDL_RWops* stream) {
    // Frees the stream alone. The buffer is a local of encodePng, which still reads it after the
    // close.
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

std::optional<std::string> encodePng(SDL_Surface* surface) {
    MemoryFile memory;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return std::nullopt;
    stream->size = memorySize;
    stream->seek = memorySeek;
    stream->read = memoryRead;
    stream->write = memoryWrite;
    stream->close = memoryClose;
    stream->hidden.unknown.data1 = &memory;
    // The last argument makes SDL_image close the stream, which runs memoryClose, so the stream
    // must not be freed or used after this call.
    bool encoded = IMG_SavePNG_RW(surface, stream, 1) == 0;
    if (!encoded) return std::nullopt;
    return std::move(memory.bytes);
}

std::string writePngFile(SDL_Surface* surface, const std::filesystem::path& file) {
    auto bytes = encodePng(surface);
    if (!bytes) return std::string("cannot encode the picture: ") + SDL_GetError();
    FileWrite written = writeWholeFile(file, *bytes);
    return written ? std::string() : written.reason;
}

std::optional<std::string> pictureProblem(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::string(IMG_GetError());
    SDL_FreeSurface(loaded);
    return std::nullopt;
}

std::optional<Picture> readPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return std::nullopt;
    Picture picture{converted->w, converted->h, std::vector<std::uint32_t>(static_cast<std::size_t>(converted->w) * converted->h)};
    auto* rows = static_cast<const unsigned char*>(converted->pixels);
    for (int y = 0; y < converted->h; ++y) {
        // Rows are copied one by one because a surface's pitch may be larger than its width in
        // bytes, while the picture's rows lie without gaps.
        std::memcpy(&picture.argb[static_cast<std::size_t>(y) * converted->w], rows + static_cast<std::size_t>(y) * converted->pitch,
                    static_cast<std::size_t>(converted->w) * sizeof(std::uint32_t));
    }
    SDL_FreeSurface(converted);
    return picture;
}

bool writePng(const Picture& picture, const std::filesystem::path& file) {
    // Refuses an empty picture before a surface is made over its pixels.
    if (picture.width <= 0 || picture.height <= 0) return false;
    // SDL only reads the pixels here; the surface does not own them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.argb.data()), picture.width,
                                                              picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    bool ok = writePngFile(surface, file).empty();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
