#pragma once

#include <cstdint>
#include <vector>

#include "core/children/children.h"
#include "core/children/progress_summary.h"
#include "engine/files.h"

namespace core {

// One child with the figures of their progress file and answer log, as the parents' pages show them.
struct ChildFigures {
    Child child;
    ChildSummary summary;
    int levelsFinished = 0;
};

// Reads every child's progress and log once (never in a frame) and sums them up.
std::vector<ChildFigures> familyFigures(const engine::Files& files, const Children& children, std::int64_t now,
                                        std::int64_t utcOffset);
ChildFigures childFigures(const engine::Files& files, const Child& child, std::int64_t now, std::int64_t utcOffset);

}  // namespace core
