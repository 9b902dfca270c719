/*
 * Runs the content bench's record check on each fuzzer input and aborts on failure.
 */
#include <cstddef>
#include <cstdint>

#include "../checks/fuzz_checks.h"
#include "fuzz_main.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz_checks::ContentBench bench;
    failOn(bench.records({reinterpret_cast<const char*>(data), size}));
    return 0;
}
