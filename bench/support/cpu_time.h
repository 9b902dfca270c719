#pragma once

namespace bench {

// The CPU time a running process has used so far, all its threads together (user and system), in
// seconds; negative when it cannot be read.
double cpuSeconds(int pid);

}  // namespace bench
