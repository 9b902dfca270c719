#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "core/state/returns.h"
#include "engine/files.h"

namespace core {

// What the returns file held. An entry that cannot be read is skipped; a file that is there but cannot be
// read at all (or is not a list) is told in problem and must not be written over.
struct ReturnsRead {
    std::vector<ReturnedProblem> list;
    std::string problem;
};

ReturnsRead readReturns(const engine::Files& files, const std::string& name);
// Replaces the file as a whole, as every save does.
engine::FileWrite writeReturns(const engine::Files& files, const std::string& name, const std::vector<ReturnedProblem>& list);

// Reads the playing child's problems into the game; a file that cannot be read is told and left as it is.
void loadReturns(Game& game);

std::string returnsText(const std::vector<ReturnedProblem>& list);

}  // namespace core
