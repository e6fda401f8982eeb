// Starts a window program and clocks it from the X server's side, by the
// server's own events rather than by polling, so the figures have the
// resolution of the clock: the time from just before the start until the
// server maps the program's window with the given title, and the time until
// its first complete picture, the last damage to the screen inside that
// window before a quiet spell (the X Damage extension reports each rectangle
// drawn). At both it reads the CPU time the program has used so far, which a
// busy machine disturbs less than the time on the clock. A moment after the
// picture it reads the program's peak resident memory and, if asked, the CPU
// time the program uses while it sits idle; then it ends the program.
//
// Usage: startup_probe [--idle-seconds N] <window title> <program> [arguments...]
// Prints one line:
//   <ms to map> <peak resident kB> <CPU ms to map> <ms to picture> <CPU ms to picture>
//   [<idle CPU ticks>]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// What the program may take to show its window, and then to paint it, before
// the probe gives up.
constexpr auto kMapTimeout = std::chrono::milliseconds(20000);
constexpr auto kPaintTimeout = std::chrono::milliseconds(20000);
// A window that has not drawn for this long has finished its first picture.
constexpr auto kQuietAfterPicture = std::chrono::milliseconds(150);
// Time after the first complete picture for whatever the program does right
// after it, before the peak memory is read.
constexpr auto kSettleTime = std::chrono::milliseconds(300);
// A virtual X server shared with other sessions may turn a connection away
// for a moment; the probe tries again before it gives up.
constexpr int kConnectAttempts = 20;
constexpr auto kConnectRetryDelay = std::chrono::milliseconds(100);

[[noreturn]] void Fail(const std::string &why)
{
    std::fprintf(stderr, "startup_probe: %s\n", why.c_str());
    std::exit(1);
}

struct Moment
{
    Clock::time_point at;
    double cpuMs = 0;
};

// A rectangle on the screen, in the root window's coordinates.
struct ScreenArea
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Overlaps(const ScreenArea &other) const
    {
        return left < other.left + other.width && other.left < left + width
            && top < other.top + other.height && other.top < top + height;
    }
};

// The X server's view of the screen: map events of every window on the
// root, and every rectangle drawn anywhere on it.
class ScreenWatch
{
public:
    ScreenWatch()
        : connection(Connect())
        , root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        netWmName = Atom("_NET_WM_NAME");
        WatchDamage();
        // The round trip makes sure the server watches before the program starts.
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    ~ScreenWatch() { xcb_disconnect(connection); }

    ScreenWatch(const ScreenWatch &) = delete;
    ScreenWatch &operator=(const ScreenWatch &) = delete;

    // Waits until a window titled `title` is mapped; tells when the event
    // arrived, or false if the time ran out. `cpuMs` is read at that moment.
    bool WaitForMap(const std::string &title, const std::function<double()> &cpuMs, Moment &mapped)
    {
        const auto deadline = Clock::now() + kMapTimeout;
        Clock::time_point arrived;
        while (auto *event = NextEvent(deadline, arrived)) {
            const bool isMap = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window
                = isMap ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
            free(event);
            if (isMap && Title(window) == title) {
                mapped = {arrived, cpuMs()};
                shown = Area(window);
                return true;
            }
        }
        return false;
    }

    // After WaitForMap: waits until the mapped window has been drawn into and
    // then left alone for kQuietAfterPicture; tells when the last drawing
    // before that quiet arrived, or false if nothing was drawn in time.
    // `cpuMs` is read at each drawing.
    bool WaitForCompletePicture(const std::function<double()> &cpuMs, Moment &picture)
    {
        const auto giveUp = Clock::now() + kPaintTimeout;
        bool painted = false;
        auto deadline = giveUp;
        Clock::time_point arrived;
        while (auto *event = NextEvent(deadline, arrived)) {
            const bool inWindow
                = event->response_type == damageNotify && DrawnArea(event).Overlaps(shown);
            free(event);
            if (inWindow) {
                painted = true;
                picture = {arrived, cpuMs()};
                deadline = std::min(arrived + kQuietAfterPicture, giveUp);
            }
        }
        return painted && deadline < giveUp;
    }

private:
    static xcb_connection_t *Connect()
    {
        int error = 0;
        for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
            xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
            error = xcb_connection_has_error(connection);
            if (error == 0)
                return connection;
            xcb_disconnect(connection);
            std::this_thread::sleep_for(kConnectRetryDelay);
        }
        Fail("no X display (xcb error " + std::to_string(error) + ")");
    }

    // Every rectangle drawn on the screen, each reported as it is drawn;
    // raw rectangles need no acknowledging.
    void WatchDamage()
    {
        const xcb_query_extension_reply_t *extension
            = xcb_get_extension_data(connection, &xcb_damage_id);
        if (!extension || !extension->present)
            Fail("the X server has no Damage extension");
        damageNotify = static_cast<uint8_t>(extension->first_event + XCB_DAMAGE_NOTIFY);
        free(xcb_damage_query_version_reply(connection,
                                            xcb_damage_query_version(connection,
                                                                     XCB_DAMAGE_MAJOR_VERSION,
                                                                     XCB_DAMAGE_MINOR_VERSION),
                                            nullptr));
        xcb_damage_create(connection, xcb_generate_id(connection), root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    }

    // The next event and the time it arrived, or nullptr once the clock
    // reaches `deadline`.
    xcb_generic_event_t *NextEvent(Clock::time_point deadline, Clock::time_point &arrived)
    {
        pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
        for (;;) {
            if (auto *event = xcb_poll_for_event(connection)) {
                arrived = Clock::now();
                return event;
            }
            if (xcb_connection_has_error(connection))
                Fail("lost the X display");
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return nullptr;
            poll(&watched, 1, static_cast<int>(left.count()));
        }
    }

    static ScreenArea DrawnArea(const xcb_generic_event_t *event)
    {
        const auto &area = reinterpret_cast<const xcb_damage_notify_event_t *>(event)->area;
        return {area.x, area.y, area.width, area.height};
    }

    xcb_atom_t Atom(const char *name)
    {
        auto *reply = xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }

    // The window's title as the window system shows it: the UTF-8 name,
    // else the old-style one.
    std::string Title(xcb_window_t window)
    {
        for (xcb_atom_t property : {netWmName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            auto *reply
                = xcb_get_property_reply(connection,
                                         xcb_get_property(connection, 0, window, property,
                                                          XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                         nullptr);
            std::string text;
            if (reply && reply->format == 8)
                text.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                            static_cast<size_t>(xcb_get_property_value_length(reply)));
            free(reply);
            if (!text.empty())
                return text;
        }
        return {};
    }

    // Where the window covers the screen, whichever window it was mapped in.
    ScreenArea Area(xcb_window_t window)
    {
        auto *geometry
            = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        auto *onRoot = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
        ScreenArea area;
        if (geometry && onRoot)
            area = {onRoot->dst_x, onRoot->dst_y, geometry->width, geometry->height};
        free(geometry);
        free(onRoot);
        return area;
    }

    xcb_connection_t *connection;
    xcb_window_t root;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    uint8_t damageNotify = 0;
    ScreenArea shown;
};

// The value of a "Name:   value kB" line of /proc/<pid>/status.
long StatusField(pid_t pid, const std::string &name)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) == 0)
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    }
    return -1;
}

// The time the process's threads have spent on a CPU, in milliseconds, to
// the nanosecond the scheduler counts, threads that have already ended
// included: the process's own CPU clock.
double CpuMilliseconds(pid_t pid)
{
    clockid_t clock{};
    timespec onCpu{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &onCpu) != 0)
        return -1;
    return static_cast<double>(onCpu.tv_sec) * 1e3 + static_cast<double>(onCpu.tv_nsec) / 1e6;
}

// User and system CPU time of the whole process, in clock ticks.
long CpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which may hold blanks, start after its ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14)
            utime = std::stol(field);
        if (index == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

pid_t Start(char **command)
{
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, command[0], &quiet, nullptr, command, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error != 0)
        Fail(std::string("cannot start ") + command[0] + ": " + std::strerror(error));
    return pid;
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    int idleSeconds = 0;
    if (argc > 2 && std::strcmp(argv[1], "--idle-seconds") == 0) {
        idleSeconds = std::atoi(argv[2]);
        first = 3;
    }
    if (argc - first < 2)
        Fail("usage: startup_probe [--idle-seconds N] <window title> <program> [arguments...]");
    const std::string title = argv[first];

    ScreenWatch watch;
    const auto started = Clock::now();
    const pid_t pid = Start(argv + first + 1);
    const auto cpuMs = [pid] { return CpuMilliseconds(pid); };
    Moment mapped;
    if (!watch.WaitForMap(title, cpuMs, mapped)) {
        Stop(pid);
        Fail("no window \"" + title + "\" was mapped");
    }
    Moment picture;
    if (!watch.WaitForCompletePicture(cpuMs, picture)) {
        Stop(pid);
        Fail("window \"" + title + "\" was not painted, or never stopped painting");
    }

    std::this_thread::sleep_until(picture.at + kSettleTime);
    const long peakKb = StatusField(pid, "VmHWM");
    std::string idle;
    if (idleSeconds > 0) {
        const long before = CpuTicks(pid);
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        idle = " " + std::to_string(CpuTicks(pid) - before);
    }
    Stop(pid);

    const auto since = [started](const Moment &moment) {
        return std::chrono::duration<double, std::milli>(moment.at - started).count();
    };
    std::printf("%.2f %ld %.2f %.2f %.2f%s\n", since(mapped), peakKb, mapped.cpuMs, since(picture),
                picture.cpuMs, idle.c_str());
    return 0;
}
