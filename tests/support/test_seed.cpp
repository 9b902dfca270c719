/*
 * Picks a test's seed, prints it, and keeps a gtest trace that adds it to failure messages.
 */
#include "support/test_seed.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>

namespace testing_support {

namespace {

std::string replayNote(std::uint32_t seed) {
    return "seed " + std::to_string(seed) + " (replay with HAYLOFT_SEED=" + std::to_string(seed) + ")";
}

}  // namespace

// value_ is declared before trace_, so it is already chosen when the note is built.
TestSeed::TestSeed() : value_(choose()), trace_(__FILE__, __LINE__, replayNote(value_)) {
    std::cout << replayNote(value_) << '\n';
}

std::uint32_t TestSeed::choose() {
    if (const char* given = std::getenv("HAYLOFT_SEED")) {
        std::uint32_t seed = 0;
        auto [end, error] = std::from_chars(given, given + std::strlen(given), seed);
        // The whole text must be used: "12x" stops at the x and is refused.
        if (error == std::errc() && *end == '\0') return seed;
        ADD_FAILURE() << "HAYLOFT_SEED=\"" << given << "\" is not a whole number; a fresh seed is used";
    }
    return std::random_device{}();
}

}  // namespace testing_support
