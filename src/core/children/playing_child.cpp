/*
 * Sets up the family at the start and picks who plays. loadFamily reads the children file, records
 * why it could not be read, and then looks for the child asked for, if there is one. Problems
 * become warnings, and a child still plays.
 */
#include "core/children/playing_child.h"

namespace core {

namespace {

// The child the command line names, made when new; nothing when the family cannot take them.
std::optional<std::size_t> askedChild(Game& game, bool familyReadable) {
    const std::string& name = *game.childAsked;
    // Looked up before the readability test, so a child already in the list can be chosen even
    // when the file could not be read.
    if (auto found = findChild(game.children, name)) return found;
    if (!familyReadable) return std::nullopt;
    // The child is added to a copy, so a failed save leaves game.children as it was.
    Children grown = game.children;
    auto added = addChild(grown, name);
    if (!added) {
        game.rt.warn("cannot add the child \"" + name + "\": the name is not 1 to 20 letters, or the family has 8 children");
        return std::nullopt;
    }
    auto written = saveChildren(game.rt.files(), grown);
    std::string problem;
    Children readBack = loadChildren(game.rt.files(), problem);
    if (!written || !problem.empty() || !findChild(readBack, name)) {
        game.rt.warn("cannot add the child \"" + name + "\": " + std::string(childrenFileName) + " could not be written (" +
                     (written ? problem : written.reason) + ")");
        return std::nullopt;
    }
    game.children = readBack;
    return findChild(game.children, name);
}

}  // namespace

void loadFamily(Game& game) {
    std::string problem;
    game.children = loadChildren(game.rt.files(), problem);
    // Empty when all went well. keepFamily tests this before it writes, so it must be set here.
    game.children.unreadable = problem;
    if (!problem.empty()) game.rt.warn(problem + "; the first child plays, and the file is left as it is");
    if (!game.childAsked) return;
    if (auto index = askedChild(game, problem.empty())) {
        game.children.current = *index;
    } else {
        game.rt.warn("playing as " + game.children.playing().name);
    }
}

}  // namespace core
