// Starts a window program on the current X display and reports when its
// first frame appears and how much memory the process has used by then.
//
//   tavrolen_first_frame [--enter] PROGRAM [ARGUMENT...]
//
// Prints one line of the form
//   frame_ms=231.4 hwm_kib=31288 rss_kib=30992 cpu_ms=180.2 [calc_ms=12.8]
// and ends the program. frame_ms counts from just before the program is
// started to its first drawing into a mapped top-level window (XDamage sees
// the program's own pixels; the server draws no background, since Qt's
// windows have none). hwm_kib and rss_kib are the process's VmHWM and VmRSS
// at that moment, cpu_ms the processor time its threads have used by then.
// A mapped window gets the keyboard focus, as a window
// manager would give it. With --enter, Enter is pressed (XTest) as soon as
// the first frame is there, and calc_ms is the time from the key press to
// the last large drawing (at least kReportArea pixels, so a button's pressed
// look or a blinking cursor does not count) that has no other one within
// kQuietMs after it: the report box drawn with the report. Exits with 1 and a
// message when the program ends or shows nothing within the time limit.
// FF_DEBUG set prints every drawing seen.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

namespace {

constexpr double kLimitMs = 60000;
// A drawing after Enter at least this large is the report (the report box is
// several hundred pixels each way; a button is a few thousand).
constexpr long kReportArea = 40000;
// The report is drawn when no large drawing has followed for this long.
constexpr double kQuietMs = 500;

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long StatusKib(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
        }
    }
    return -1;
}

// The processor time of all threads of `pid` so far, from the scheduler's
// counters: steadier than the time on the clock on a busy machine.
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') {
                continue;
            }
            std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
            double ns = 0;
            if (schedstat >> ns) {
                total += ns / 1e6;
            }
        }
        closedir(dir);
    }
    return total;
}

[[noreturn]] void Fail(const char* message, pid_t child) {
    std::fprintf(stderr, "first_frame: %s\n", message);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

// Waits for the next X event until `deadline`; false when the time is up.
bool NextEvent(Display* display, XEvent& event, double deadline) {
    while (XPending(display) == 0) {
        const double left = deadline - NowMs();
        if (left <= 0) {
            return false;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
    XNextEvent(display, &event);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    const bool enter = argc > 1 && std::strcmp(argv[1], "--enter") == 0;
    if (enter) {
        ++first;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--enter] PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        Fail("no X display", 0);
    }
    int damage_event = 0;
    int damage_error = 0;
    int xtest[4];
    if (!XDamageQueryExtension(display, &damage_event, &damage_error) ||
        !XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        Fail("the X server lacks DAMAGE or XTEST", 0);
    }
    // Qt's input-only windows take no damage object; windows may go away
    // before their events are read.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0) {
        Fail("fork failed", 0);
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "first_frame: cannot start %s: %s\n", argv[first],
                     std::strerror(errno));
        _exit(127);
    }

    std::set<Window> mapped;
    double frame = -1;
    double pressed = -1;
    double report = -1;
    long hwm = -1;
    long rss = -1;
    double cpu = -1;
    const double deadline = start + kLimitMs;
    XEvent event;
    while (frame < 0 || (enter && (report < 0 || NowMs() < report + kQuietMs))) {
        if (!NextEvent(display, event, report < 0 ? deadline : report + kQuietMs)) {
            if (report >= 0) {
                break;
            }
            Fail(frame < 0 ? "no frame within the time limit" : "no report within the time limit",
                 child);
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            Fail("the program ended before its frame", -1);
        }
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (event.type == MapNotify) {
            mapped.insert(event.xmap.window);
            // As a window manager would: the new window gets the keyboard.
            if (!event.xmap.override_redirect) {
                XSetInputFocus(display, event.xmap.window, RevertToParent, CurrentTime);
            }
        } else if (event.type == damage_event + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (mapped.count(damage.drawable) == 0) {
                continue;
            }
            const double now = NowMs();
            if (std::getenv("FF_DEBUG")) {
                std::fprintf(stderr, "%.1f damage %lx %d,%d %dx%d\n", now - start, damage.drawable,
                             damage.area.x, damage.area.y, damage.area.width, damage.area.height);
            }
            if (frame < 0) {
                frame = now;
                hwm = StatusKib(child, "VmHWM");
                rss = StatusKib(child, "VmRSS");
                cpu = CpuMs(child);
                if (enter) {
                    const KeyCode key = XKeysymToKeycode(display, XK_Return);
                    XTestFakeKeyEvent(display, key, True, CurrentTime);
                    XTestFakeKeyEvent(display, key, False, CurrentTime);
                    XFlush(display);
                    pressed = NowMs();
                }
            } else if (pressed >= 0 &&
                       static_cast<long>(damage.area.width) * damage.area.height >= kReportArea) {
                report = now;
            }
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);

    std::printf("frame_ms=%.1f hwm_kib=%ld rss_kib=%ld cpu_ms=%.1f", frame - start, hwm, rss, cpu);
    if (enter) {
        std::printf(" calc_ms=%.1f", report - pressed);
    }
    std::printf("\n");
    return 0;
}
