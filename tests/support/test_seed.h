#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// The seed of a randomised test: HAYLOFT_SEED from the environment when set (to replay a failure), else a
// fresh one. It is printed, and every failure while it lives names it.
class TestSeed {
public:
    TestSeed();
    std::uint32_t value() const { return value_; }

private:
    static std::uint32_t choose();

    std::uint32_t value_;
    ::testing::ScopedTrace trace_;
};

}  // namespace testing_support
