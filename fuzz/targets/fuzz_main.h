#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A check's failure ends the fuzzer's run as a crash, so that it keeps the input that caused it.
inline void failOn(const std::string& failure) {
    if (failure.empty()) return;
    std::fprintf(stderr, "check failed: %s\n", failure.c_str());
    std::abort();
}
