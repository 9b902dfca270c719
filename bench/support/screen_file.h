#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace bench {

// The screen of an Xvfb started with -fbdir, read straight from the file it keeps its pixels in: the
// benchmark sees what a viewer would, without asking the X server (which would slow the program watched).
class ScreenFile {
public:
    // The file named by HAYLOFT_BENCH_SCREEN (scripts/bench.sh sets it); null when there is none.
    static std::unique_ptr<ScreenFile> fromEnvironment();
    ~ScreenFile();
    ScreenFile(const ScreenFile&) = delete;
    ScreenFile& operator=(const ScreenFile&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Whether a window of this size, centred on the screen, is painted: at least nine in ten of a grid of
    // points across it are not black (the empty screen and a blank frame are black).
    bool paintedCentred(int windowWidth, int windowHeight) const;

private:
    ScreenFile(const std::uint8_t* map, std::size_t size, std::size_t pixelsAt, int width, int height, int pitch)
        : map_(map), size_(size), pixelsAt_(pixelsAt), width_(width), height_(height), pitch_(pitch) {}
    std::uint32_t pixel(int x, int y) const;

    const std::uint8_t* map_;
    std::size_t size_;
    std::size_t pixelsAt_;
    int width_, height_, pitch_;
};

}  // namespace bench
