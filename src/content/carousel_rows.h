#pragma once

#include <string>
#include <vector>

#include "content/json_fields.h"
#include "engine/geometry.h"

namespace content {

// The closed-eyes overlay of a sleeping character: "Images/UI/" + image + ".png".
struct EyelidsRecord {
    std::string image;
    double width = 0, height = 0;
    engine::Point position;  // relative to the character's centre
};

// One character of the carousel, in row order; the last row is the promotional item.
struct CarouselRow {
    int levelID = 0;
    std::string world;  // "World1", "World2" or "World3"
    std::string picture;
    engine::Point offset;
    std::string name;
    std::string title;
    std::string voice;
    engine::Point z;  // where the lowest sleeping z starts
    EyelidsRecord eyelids;
};

struct CarouselRecord {
    double pictureWidth = 308, pictureHeight = 254;
    std::vector<CarouselRow> rows;
};

CarouselRecord readCarousel(const FieldReader& fields);

}  // namespace content
