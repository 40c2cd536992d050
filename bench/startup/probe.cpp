// Preloaded into the program under test: notes the moment the first frame goes to the
// X server, counted from the launcher's exec, then ends the process a little later so
// that a run can be repeated. Qt sends a painted backing store to a window with one
// of these three xcb calls; whichever comes first marks the first frame.
//   STARTUP_PROBE_T0_NS  CLOCK_MONOTONIC at exec, nanoseconds (set by startup_launch)
//   STARTUP_PROBE_OUT    file that receives "<wall ms> <process CPU ms> <call>"
//   STARTUP_PROBE_LINGER_MS  how long the process lives after its first frame (300)

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

// xcb's types as far as the calls need them; the layout is xcb's public ABI.
struct Cookie {
    unsigned int sequence;
};
struct Connection;

std::atomic<bool> seen{false};

std::int64_t NowNs(clockid_t clock = CLOCK_MONOTONIC) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void FirstFrame(const char* call) {
    const std::int64_t now = NowNs();
    const std::int64_t cpu = NowNs(CLOCK_PROCESS_CPUTIME_ID);
    if (seen.exchange(true)) return;
    const char* t0 = std::getenv("STARTUP_PROBE_T0_NS");
    const char* out = std::getenv("STARTUP_PROBE_OUT");
    if (t0 && out) {
        if (std::FILE* f = std::fopen(out, "w")) {
            std::fprintf(f, "%.3f %.3f %s\n", static_cast<double>(now - std::atoll(t0)) / 1e6,
                         static_cast<double>(cpu) / 1e6, call);
            std::fclose(f);
        }
    }
    const char* linger = std::getenv("STARTUP_PROBE_LINGER_MS");
    const int ms = linger ? std::atoi(linger) : 300;
    std::thread([ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        _exit(0);
    }).detach();
}

// Qt opens its xcb libraries with its platform plugin, outside the global scope that
// RTLD_NEXT searches, so look in the loaded library itself when that finds nothing.
template <class Fn>
Fn Next(const char* name, const char* library) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        if (void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD)) f = dlsym(handle, name);
    }
    if (!f) {
        std::fprintf(stderr, "startup_probe: %s not found\n", name);
        _exit(3);
    }
    return reinterpret_cast<Fn>(f);
}

}  // namespace

extern "C" {

Cookie xcb_copy_area(Connection* c, std::uint32_t src, std::uint32_t dst, std::uint32_t gc, std::int16_t sx,
                     std::int16_t sy, std::int16_t dx, std::int16_t dy, std::uint16_t w, std::uint16_t h) {
    using Fn = Cookie (*)(Connection*, std::uint32_t, std::uint32_t, std::uint32_t, std::int16_t,
                          std::int16_t, std::int16_t, std::int16_t, std::uint16_t, std::uint16_t);
    static const Fn next = Next<Fn>("xcb_copy_area", "libxcb.so.1");
    FirstFrame("xcb_copy_area");
    return next(c, src, dst, gc, sx, sy, dx, dy, w, h);
}

Cookie xcb_shm_put_image(Connection* c, std::uint32_t d, std::uint32_t gc, std::uint16_t tw, std::uint16_t th,
                         std::uint16_t sx, std::uint16_t sy, std::uint16_t sw, std::uint16_t sh,
                         std::int16_t dx, std::int16_t dy, std::uint8_t depth, std::uint8_t format,
                         std::uint8_t send, std::uint32_t seg, std::uint32_t offset) {
    using Fn =
        Cookie (*)(Connection*, std::uint32_t, std::uint32_t, std::uint16_t, std::uint16_t, std::uint16_t,
                   std::uint16_t, std::uint16_t, std::uint16_t, std::int16_t, std::int16_t, std::uint8_t,
                   std::uint8_t, std::uint8_t, std::uint32_t, std::uint32_t);
    static const Fn next = Next<Fn>("xcb_shm_put_image", "libxcb-shm.so.0");
    FirstFrame("xcb_shm_put_image");
    return next(c, d, gc, tw, th, sx, sy, sw, sh, dx, dy, depth, format, send, seg, offset);
}

Cookie xcb_put_image(Connection* c, std::uint8_t format, std::uint32_t d, std::uint32_t gc, std::uint16_t w,
                     std::uint16_t h, std::int16_t dx, std::int16_t dy, std::uint8_t pad, std::uint8_t depth,
                     std::uint32_t len, const std::uint8_t* data) {
    using Fn = Cookie (*)(Connection*, std::uint8_t, std::uint32_t, std::uint32_t, std::uint16_t,
                          std::uint16_t, std::int16_t, std::int16_t, std::uint8_t, std::uint8_t,
                          std::uint32_t, const std::uint8_t*);
    static const Fn next = Next<Fn>("xcb_put_image", "libxcb.so.1");
    FirstFrame("xcb_put_image");
    return next(c, format, d, gc, w, h, dx, dy, pad, depth, len, data);
}
}
