// Clicks the main window's buttons as a user would and measures, in this process:
// the time from the click to the first frame of the window it opens (painted and
// handed to the display), the peak resident memory with all six windows open, and
// the growth of resident memory over many openings and closings.
//   bench_maps_open [runs] [rounds]

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "mainwin/FrmVelvra.h"
#include "toolkit/Toolkit.h"

namespace {

struct Window {
    const char* button;
    const char* name;
};
constexpr Window kWindows[] = {{"cmdKartaTTN", "frmKartaTTN"},
                               {"cmdKartaTTN5", "frmKartaTTN5"},
                               {"cmdKarteTTN10", "frmKartaTTN10"},
                               {"cmdkartaTK", "frmKartaTK"},
                               {"cmdHelp", "frmHelp"}};

// Resident set size and its peak, in KiB, from /proc/self/status.
long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

// Notes when any widget of the window of the given name has been painted (a window
// covered by an opaque child gets no paint event itself).
class PaintWatch : public QObject {
public:
    QString name;
    bool painted = false;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window()->objectName() == name)
            painted = true;
        return false;
    }
};

QWidget* findOpen(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
}

void closeAndDelete(QWidget* w) {
    QPointer<QWidget> gone = w;
    w->close();
    while (gone) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Click to first frame, in milliseconds. The paint runs inside the expose handling,
// which flushes the frame before processEvents returns.
double openOnce(FrmVelvra& main, const Window& window, PaintWatch& watch) {
    auto* button = main.findChild<QPushButton*>(window.button);
    watch.name = QLatin1String(window.name);
    watch.painted = false;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    while (!watch.painted) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        if (clock.elapsed() > 10000) {
            std::fprintf(stderr, "%s: no frame within 10 s\n", window.name);
            std::exit(1);
        }
    }
    return clock.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    toolkit::installFonts();
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 200;

    FrmVelvra main;
    main.show();
    if (!QTest::qWaitForWindowExposed(&main)) return 1;
    QTest::qWait(200);
    PaintWatch watch;
    app.installEventFilter(&watch);

    std::printf("%-14s %10s %10s %10s\n", "window", "first ms", "median ms", "max ms");
    for (const Window& window : kWindows) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            times.push_back(openOnce(main, window, watch));
            closeAndDelete(findOpen(window.name));
            QTest::qWait(20);
        }
        const double first = times.front();
        times.erase(times.begin());
        std::printf("%-14s %10.1f %10.1f %10.1f\n", window.name, first, median(times),
                    *std::max_element(times.begin(), times.end()));
    }

    for (const Window& window : kWindows) openOnce(main, window, watch);
    QTest::qWait(200);
    std::printf("all six open: resident %ld KiB, peak %ld KiB\n", statusKiB("VmRSS"), statusKiB("VmHWM"));
    for (const Window& window : kWindows) closeAndDelete(findOpen(window.name));

    long afterFirst = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const Window& window : kWindows) {
            openOnce(main, window, watch);
            closeAndDelete(findOpen(window.name));
        }
        if (round == 1) afterFirst = statusKiB("VmRSS");
    }
    const long afterAll = statusKiB("VmRSS");
    std::printf("open/close all five x %d: resident after round 1 %ld KiB, after round %d %ld KiB, growth %ld KiB\n",
                rounds, afterFirst, rounds, afterAll, afterAll - afterFirst);
    std::printf("peak resident over the whole run: %ld KiB\n", statusKiB("VmHWM"));
    return 0;
}
