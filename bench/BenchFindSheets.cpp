// FindSheets per call over a fixed spread of points, with every heap allocation
// counted: an accepted call may allocate only for those of its seven texts that do
// not fit a string's own buffer, a rejected call not at all.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <unistd.h>
#include <string>
#include <variant>
#include <vector>

#include "finder/FindSheets.h"
#include "finder/Projection.h"

#ifdef VELVRA_HAVE_PROJ
#include <proj.h>
#endif

// ---------------------------------------------------------------- counting operator new

namespace {
std::atomic<long long> gAllocations{0};

void* Allocate(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

// ---------------------------------------------------------------- the points

struct Point {
    std::string y, x;      // as typed
    double yGrid, xGrid;   // metres with the zone digit
};

// A fixed pseudo-random spread over the accepted ranges, two decimals as people type.
std::vector<Point> AcceptedPoints() {
    std::vector<Point> points;
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    auto next = [&] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    char y[32], x[32];
    for (int i = 0; i < 1024; ++i) {
        const double ty = 380700 + std::floor(next() * 18680000) / 100;
        const double tx = 30000 + std::floor(next() * 14500000) / 100;
        std::snprintf(y, sizeof y, "%.2f", ty);
        std::snprintf(x, sizeof x, "%.2f", tx);
        points.push_back({y, x, ty + 5000000, tx + 5000000});
    }
    return points;
}

std::vector<Point> RejectedPoints() {
    std::vector<Point> points;
    for (const char* y : {"380699.99", "567500.01", "", "abc", "5460000", "nan", "-460000", "1e400"})
        points.push_back({y, "100000", 0, 0});
    for (const char* x : {"29999.99", "175000.01", "", "abc", "5100000", "inf", "-100000", "0x186A0"})
        points.push_back({"460000", x, 0, 0});
    return points;
}

long long LongTexts(const SheetResult& r) {
    const std::size_t own = std::string().capacity();
    long long n = 0;
    for (const std::string* t : {&r.xText, &r.yText, &r.ttn5, &r.tk25Name, &r.tk25Code, &r.atlasPage, &r.atlasName})
        n += t->size() > own ? 1 : 0;
    return n;
}

// One untimed pass: no call may allocate more than its long texts need.
bool AllocationsWithinTheTexts(const std::vector<Point>& points, benchmark::State& state) {
    for (const Point& p : points) {
        const long long before = gAllocations.load();
        const auto answer = FindSheets(p.y, p.x);
        const long long used = gAllocations.load() - before;
        const auto* r = std::get_if<SheetResult>(&answer);
        const long long allowed = r ? LongTexts(*r) : 0;
        if (used > allowed) {
            const std::string message = "Y " + p.y + ", X " + p.x + ": " + std::to_string(used) +
                                        " heap allocations, the texts need " + std::to_string(allowed);
            state.SkipWithError(message.c_str());
            return false;
        }
    }
    return true;
}

void RunFindSheets(benchmark::State& state, const std::vector<Point>& points) {
    if (!AllocationsWithinTheTexts(points, state)) return;
    std::size_t i = 0;
    const long long before = gAllocations.load();
    for (auto _ : state) {
        const Point& p = points[i];
        auto answer = FindSheets(p.y, p.x);
        benchmark::DoNotOptimize(answer);
        if (++i == points.size()) i = 0;
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_FindSheets_Accepted(benchmark::State& state) {
    static const std::vector<Point> points = AcceptedPoints();
    RunFindSheets(state, points);
}
BENCHMARK(BM_FindSheets_Accepted);

void BM_FindSheets_Rejected(benchmark::State& state) {
    static const std::vector<Point> points = RejectedPoints();
    RunFindSheets(state, points);
}
BENCHMARK(BM_FindSheets_Rejected);

// Three accepted calls to one rejected, as a session of typing might go.
void BM_FindSheets_Mixed(benchmark::State& state) {
    static const std::vector<Point> points = [] {
        const std::vector<Point> accepted = AcceptedPoints(), rejected = RejectedPoints();
        std::vector<Point> mixed;
        for (std::size_t i = 0; i < accepted.size(); ++i) {
            mixed.push_back(accepted[i]);
            if (i % 3 == 2) mixed.push_back(rejected[i / 3 % rejected.size()]);
        }
        return mixed;
    }();
    RunFindSheets(state, points);
}
BENCHMARK(BM_FindSheets_Mixed);

// ---------------------------------------------------------------- the projection alone

void BM_InverseGaussKruger(benchmark::State& state) {
    static const std::vector<Point> points = AcceptedPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const Point& p = points[i];
        auto g = finder::InverseGaussKruger(p.yGrid, p.xGrid);
        benchmark::DoNotOptimize(g);
        if (++i == points.size()) i = 0;
    }
}
BENCHMARK(BM_InverseGaussKruger);

#ifdef VELVRA_HAVE_PROJ
// The same grid as an exact transverse Mercator. Its false northing of -5 000 000
// takes off the 5 000 000 that X carries, so both coordinates go in as typed.
void BM_ProjTrans(benchmark::State& state) {
    static const std::vector<Point> points = AcceptedPoints();
    PJ_CONTEXT* ctx = proj_context_create();
    PJ* pj = proj_create(ctx, "+proj=tmerc +lat_0=0 +lon_0=15 +k=0.9999 +x_0=500000 +y_0=-5000000 +ellps=bessel +units=m");
    if (pj == nullptr) {
        state.SkipWithError("proj_create failed");
        proj_context_destroy(ctx);
        return;
    }
    // Both must give the same points: the footpoint iteration's 1 mm tolerance is
    // about 3e-5 arc seconds.
    for (const Point& p : points) {
        const PJ_COORD c = proj_trans(pj, PJ_INV, proj_coord(p.yGrid - 5000000, p.xGrid - 5000000, 0, 0));
        const finder::Geographic g = finder::InverseGaussKruger(p.yGrid, p.xGrid);
        const double rad = 180 / M_PI * 3600;
        if (std::fabs(c.lp.phi * rad - g.latitudeSeconds) > 1e-4 || std::fabs(c.lp.lam * rad - g.longitudeSeconds) > 1e-4) {
            state.SkipWithError("proj_trans and InverseGaussKruger disagree");
            break;
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const Point& p = points[i];
        PJ_COORD c = proj_trans(pj, PJ_INV, proj_coord(p.yGrid - 5000000, p.xGrid - 5000000, 0, 0));
        benchmark::DoNotOptimize(c);
        if (++i == points.size()) i = 0;
    }
    proj_destroy(pj);
    proj_context_destroy(ctx);
}
BENCHMARK(BM_ProjTrans);
#endif

// Keeps each benchmark's time per call so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark.
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed_ = true;
                continue;
            }
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto ours = times_.find("BM_InverseGaussKruger"), proj = times_.find("BM_ProjTrans");
        if (ours != times_.end() && proj != times_.end())
            std::printf("InverseGaussKruger / proj_trans time per point: %.2f\n", ours->second / proj->second);
    }

    // A benchmark that stopped on an error (too many allocations, disagreeing with
    // PROJ) fails the whole run, so that scripts and CI notice.
    bool failed() const { return failed_; }

private:
    std::map<std::string, double> times_;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
