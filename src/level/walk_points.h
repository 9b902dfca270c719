#pragma once

#include "content/level_map.h"

namespace level {

// A leg's end points; a record that leaves them out starts and ends where its recorded path does.
inline engine::Point startOf(const content::WalkRecord& walk) {
    return walk.start.value_or(walk.origpath.empty() ? engine::Point{} : walk.origpath.front());
}
inline engine::Point finishOf(const content::WalkRecord& walk) {
    return walk.finish.value_or(walk.origpath.empty() ? engine::Point{} : walk.origpath.back());
}

}  // namespace level
