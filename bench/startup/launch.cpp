// Notes CLOCK_MONOTONIC and execs the program under test with the probe preloaded, so
// that the probe measures from this exec on.
//   startup_launch <probe.so> <program> [args...]

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <probe.so> <program> [args...]\n", argv[0]);
        return 2;
    }
    setenv("LD_PRELOAD", argv[1], 1);
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    const long long ns = static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
    setenv("STARTUP_PROBE_T0_NS", std::to_string(ns).c_str(), 1);
    execv(argv[2], argv + 2);
    std::perror(argv[2]);
    return 127;
}
