#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace content {

// The character's extra motion along a walk: "hop", "wobble", "follow" or "none".
struct CharAnim {
    std::string animType = "none";
    double height = 0;     // hop
    double frequency = 0;  // hop and wobble
    double degrees = 0;    // wobble
    double smoothing = 0;  // follow
};

// One recorded walk: a leg of the path between two stops, or the victory star's flight.
// The optional fields are the ones the path player fills in when a record leaves them out.
struct WalkRecord {
    std::optional<engine::Point> start;
    std::optional<engine::Point> finish;
    engine::Point textOffset;
    std::optional<CharAnim> charAnim;
    double time = 0;  // seconds; 0 keeps one frame per recorded point
    int snapto = 0;
    double smoothing = 0;
    std::optional<int> repeats;
    std::vector<engine::Point> origpath;
};

// A picture of the level map: "Images/UI/" + image + ".png" drawn width x height units.
struct MapPicture {
    std::string image;
    double width = 0;
    double height = 0;
};

// The introduction shown before the level starts.
struct Instructions {
    std::string line1;
    std::string line2;
    std::string line3;
    double scale = 0;
    double spacing = 0;
    double offsetX = 0;
    double offsetY = 0;
    double showTime = 0;
};

struct LevelMap {
    Instructions instructions;
    MapPicture background;
    engine::Point offset;
    engine::Point pathOffset;
    engine::Point hopOffset;
    MapPicture icon;
    std::vector<WalkRecord> waypoints;
    std::vector<WalkRecord> starPaths;
};

}  // namespace content
