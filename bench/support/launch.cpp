#include "support/launch.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform.h"

namespace bench {

namespace {

std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

}  // namespace

Launched launch(const std::string& program, const std::vector<std::string>& args,
                const std::map<std::string, std::optional<std::string>>& env) {
    Launched run;
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return run;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    run.execAtUs = engine::monotonicMicroseconds();
    pid_t child = fork();
    if (child == 0) {
        for (const auto& [name, value] : env) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    // The game writes little; reading stdout to its end and then stderr cannot block it.
    run.out = drain(out[0]);
    run.err = drain(err[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.exitedAtUs = engine::monotonicMicroseconds();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peakRssKiB = usage.ru_maxrss;
    return run;
}

std::vector<std::int64_t> readFrameLog(const std::string& file) {
    std::vector<std::int64_t> times;
    std::ifstream in(file);
    for (std::int64_t t; in >> t;) times.push_back(t);
    return times;
}

std::string gameBinary() { return HAYLOFT_BENCH_GAME; }

std::filesystem::path scratchFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
}

}  // namespace bench
