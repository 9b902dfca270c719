#pragma once

#include <string>
#include <vector>

#include "engine/display.h"

namespace engine {

// The objects of this name that a viewer sees now, in drawing order: the last one is the topmost.
std::vector<Ref<DisplayObject>> shownObjectsNamed(const Group& stage, const std::string& name);

}  // namespace engine
