/*
 * Collects matching objects by walking the whole scene and testing each for its name and for being
 * shown.
 */
#include "engine/scene_query.h"

namespace engine {

std::vector<Ref<DisplayObject>> shownObjectsNamed(const Group& stage, const std::string& name) {
    std::vector<Ref<DisplayObject>> found;
    forEachInDrawOrder(stage, [&](const DisplayObject& object) {
        if (object.name == name && object.isShownOnScreen()) {
            // The walk hands out const objects, but callers get handles they can change.
            found.emplace_back(std::const_pointer_cast<DisplayObject>(object.shared_from_this()));
        }
        return true;
    });
    return found;
}

}  // namespace engine
