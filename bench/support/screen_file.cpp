/*
 * Maps a screen dump file into memory and judges from its pixels whether a centred window has been
 * painted. The mapping is shared, so each look sees what another process has since written to the
 * file. fromEnvironment checks the layout once, and pixel relies on that afterwards.
 */
#include "support/screen_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace bench {

namespace {

// The file is an X window dump: a header of big-endian 32-bit fields, a colour map, then the pixels.
constexpr std::size_t headerSizeField = 0, widthField = 4, heightField = 5, bitsPerPixelField = 11, pitchField = 12,
                      colourCountField = 19, fieldCount = 25, colourEntryBytes = 12;
// 576 sample points; on a 1280x720 window each stands for a 40x40 square.
constexpr int gridAcross = 32, gridDown = 18;

// Put together byte by byte, so the result does not depend on the machine's byte order.
std::uint32_t field(const std::uint8_t* header, std::size_t index) {
    const std::uint8_t* at = header + 4 * index;
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

}  // namespace

std::unique_ptr<ScreenFile> ScreenFile::fromEnvironment() {
    const char* path = std::getenv("HAYLOFT_BENCH_SCREEN");
    if (!path) return nullptr;
    int fd = open(path, O_RDONLY);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* map = fstat(fd, &info) == 0 ? mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
    // The mapping stays valid after its descriptor is closed.
    close(fd);
    if (map == MAP_FAILED) return nullptr;
    auto size = static_cast<std::size_t>(info.st_size);
    const auto* bytes = static_cast<const std::uint8_t*>(map);
    std::size_t pixelsAt = size >= fieldCount * 4 ? field(bytes, headerSizeField) + field(bytes, colourCountField) * colourEntryBytes : size;
    int width = static_cast<int>(field(bytes, widthField)), height = static_cast<int>(field(bytes, heightField));
    int pitch = static_cast<int>(field(bytes, pitchField));
    // pixel reads four bytes at a time without checking, so the depth must be 32 bits and all rows
    // must lie within the file.
    if (size < fieldCount * 4 || field(bytes, bitsPerPixelField) != 32 ||
        pixelsAt + static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height) > size) {
        munmap(map, size);
        return nullptr;
    }
    return std::unique_ptr<ScreenFile>(new ScreenFile(bytes, size, pixelsAt, width, height, pitch));
}

ScreenFile::~ScreenFile() { munmap(const_cast<std::uint8_t*>(map_), size_); }

// The caller keeps x and y on the screen. The top byte is masked off so that it cannot make a
// black pixel look painted.
std::uint32_t ScreenFile::pixel(int x, int y) const {
    std::uint32_t value;
    std::memcpy(&value, map_ + pixelsAt_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch_) + 4 * static_cast<std::size_t>(x), 4);
    return value & 0xFFFFFFu;
}

bool ScreenFile::paintedCentred(int windowWidth, int windowHeight) const {
    int left = (width_ - windowWidth) / 2, top = (height_ - windowHeight) / 2;
    int painted = 0;
    for (int row = 0; row < gridDown; ++row) {
        for (int column = 0; column < gridAcross; ++column) {
            // The middle of each grid cell: for a width of 1280 the columns run from left + 20 to
            // left + 1260.
            int x = left + (2 * column + 1) * windowWidth / (2 * gridAcross);
            int y = top + (2 * row + 1) * windowHeight / (2 * gridDown);
            // Points off the screen count as unpainted.
            if (x >= 0 && y >= 0 && x < width_ && y < height_ && pixel(x, y) != 0) ++painted;
        }
    }
    // Nine tenths in whole numbers: at least 519 of the 576 points must not be black, which leaves
    // room for some black in the picture itself.
    return painted * 10 >= gridAcross * gridDown * 9;
}

}  // namespace bench
