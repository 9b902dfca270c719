/*
 * Runs a child program with its stdout and stderr on two pipes, follows both until they end, then
 * reaps it for its exit code and peak memory. launch sets up the pipes and the child, follow waits
 * on them, and readSome collects the text and hands out whole lines. The watch's callbacks run on
 * the calling thread, so a slow one delays the reading.
 */
#include "support/launch.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/platform.h"

namespace bench {

namespace {

// One output stream of the child: what it wrote, and the start of a line not yet ended.
struct Stream {
    int fd;
    // Refers to the Launched being filled, which must outlive the stream.
    std::string& text;
    std::size_t lineStart = 0;
    bool open = true;
};

// Does a single read, so it does not block after poll has reported the stream. Lines may arrive in
// pieces: after "ab\ncd" the watch gets "ab", lineStart moves to 3 and "cd" waits for its newline.
// A last line without a newline stays in the text but is never passed to the watch.
void readSome(Stream& stream, int pid, const Watch& watch) {
    char buffer[4096];
    ssize_t n = read(stream.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return;
    if (n <= 0) {
        stream.open = false;
        close(stream.fd);
        return;
    }
    stream.text.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = stream.text.find('\n', stream.lineStart)) != std::string::npos;) {
        if (watch.line) watch.line(pid, stream.text.substr(stream.lineStart, end - stream.lineStart));
        stream.lineStart = end + 1;
    }
}

// Reads both streams to their ends, telling the watch each line and ticking in between.
void follow(Stream& out, Stream& err, int pid, const Watch& watch) {
    while (out.open || err.open) {
        // poll ignores a negative descriptor, so a stream that has ended no longer wakes the loop.
        pollfd fds[2] = {{out.open ? out.fd : -1, POLLIN, 0}, {err.open ? err.fd : -1, POLLIN, 0}};
        int ready = poll(fds, 2, watch.tickMs);
        if (ready < 0 && errno != EINTR) break;
        // Ticks on every wake-up, so output from the child makes ticks come sooner than tickMs.
        if (watch.tick) watch.tick(pid);
        if (ready <= 0) continue;
        // Any event counts, not just POLLIN: a closed pipe may report only POLLHUP, and the read
        // that follows is what marks the stream as ended.
        if (fds[0].revents) readSome(out, pid, watch);
        if (fds[1].revents) readSome(err, pid, watch);
    }
}

}  // namespace

Launched launch(const std::string& program, const std::vector<std::string>& args,
                const std::map<std::string, std::optional<std::string>>& env, const Watch& watch) {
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
        // _exit, so that the child does not flush stdio buffers copied from the parent or run its
        // exit handlers.
        _exit(127);
    }
    // The parent's own write ends must go, or the pipes would never reach their end and follow
    // would not return.
    close(out[1]);
    close(err[1]);
    Stream outStream{out[0], run.out}, errStream{err[0], run.err};
    // Drained before the wait: a child blocked on a full pipe would never exit.
    follow(outStream, errStream, child, watch);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.exitedAtUs = engine::monotonicMicroseconds();
    // A child killed by signal 9 gives 137, as in a shell.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peakRssKiB = usage.ru_maxrss;
    return run;
}

Resident resident(int pid) {
    Resident now;
    // The keys keep their colon to match the text cut from each line. "VmRSS:  1234 kB" sets
    // totalKiB to 1234, as atol skips the blanks and stops at the unit.
    const std::map<std::string, long Resident::*> fields{{"VmRSS:", &Resident::totalKiB}, {"RssAnon:", &Resident::anonymousKiB},
                                                         {"RssFile:", &Resident::fileKiB}, {"RssShmem:", &Resident::sharedKiB}};
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        auto field = fields.find(line.substr(0, colon + 1));
        if (field != fields.end()) now.*(field->second) = std::atol(line.c_str() + colon + 1);
    }
    return now;
}

// Stops at the first thing that is not a number; a missing file gives an empty list.
std::vector<std::int64_t> readFrameLog(const std::string& file) {
    std::vector<std::int64_t> times;
    std::ifstream in(file);
    for (std::int64_t t; in >> t;) times.push_back(t);
    return times;
}

std::string gameBinary() { return HAYLOFT_BENCH_GAME; }

std::string bareBinary() { return HAYLOFT_BENCH_BARE; }

std::filesystem::path scratchFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
}

}  // namespace bench
