// startup_watch: starts a program on the X display and reports, without polling, when its
// N-th top-level window is mapped and when that window is first drawn on, then the program's
// peak memory at that moment, and stops it.
//
//   startup_watch [--window N] [--timeout SECONDS] -- program [arguments...]
//
// It watches the root window for new top-level windows and asks the DAMAGE extension about
// each one as it is created, so the first drawing into a window reaches it as an event from the
// X server: the moment the program's first frame is on the screen. The peak memory is the
// program's VmHWM (/proc/<pid>/status), read once that frame is there. Output, one line:
//
//   map_ms=<ms> paint_ms=<ms> vmhwm_kb=<kB> vmrss_kb=<kB>
//
// with times counted from just before the program is started. Meant for a bare X server with no
// window manager (bench/startup.sh), where every top-level window is a child of the root.

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

xcb_extension_t damageExtension = {"DAMAGE", 0};

// The few DAMAGE requests needed, laid out by the protocol (damageproto).
struct DamageQueryVersionRequest
{
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint32_t clientMajor;
    std::uint32_t clientMinor;
};

struct DamageCreateRequest
{
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint32_t damage;
    std::uint32_t drawable;
    std::uint8_t level;
    std::uint8_t pad[3];
};

constexpr std::uint8_t DamageQueryVersion = 0;
constexpr std::uint8_t DamageCreate = 1;
constexpr std::uint8_t ReportNonEmpty = 3; // one event when the window's damage becomes non-empty

struct DamageNotifyEvent
{
    std::uint8_t responseType;
    std::uint8_t level;
    std::uint16_t sequence;
    std::uint32_t drawable;
    std::uint32_t damage;
};

unsigned sendRequest(xcb_connection_t *connection, std::uint8_t minor, void *request,
                     std::size_t size, bool hasReply)
{
    struct iovec parts[4];
    parts[2].iov_base = request;
    parts[2].iov_len = size;
    parts[3].iov_base = nullptr;
    parts[3].iov_len = 0;
    xcb_protocol_request_t protocol = {2, &damageExtension, minor, !hasReply};
    return xcb_send_request(connection, 0, parts + 2, &protocol);
}

double millisecondsSince(const timespec &start)
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1e3 + (now.tv_nsec - start.tv_nsec) / 1e6;
}

long statusField(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    }
    return -1;
}

[[noreturn]] void fail(const char *message, pid_t child)
{
    std::fprintf(stderr, "startup_watch: %s\n", message);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(EXIT_FAILURE);
}

void stop(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        usleep(20000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char **argv)
{
    int wanted = 1;
    double timeoutSeconds = 60;
    int first = 1;
    for (; first < argc; ++first) {
        if (!std::strcmp(argv[first], "--window") && first + 1 < argc)
            wanted = std::atoi(argv[++first]);
        else if (!std::strcmp(argv[first], "--timeout") && first + 1 < argc)
            timeoutSeconds = std::atof(argv[++first]);
        else if (!std::strcmp(argv[first], "--")) {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc || wanted < 1) {
        std::fprintf(stderr, "usage: startup_watch [--window N] [--timeout SECONDS] -- program "
                             "[arguments...]\n");
        return 2;
    }

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection))
        fail("cannot connect to the X display", 0);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection,
                                                                       &damageExtension);
    if (!damage || !damage->present)
        fail("the X server has no DAMAGE extension", 0);
    DamageQueryVersionRequest version = {0, DamageQueryVersion, 3, 1, 1};
    const unsigned versionCookie = sendRequest(connection, DamageQueryVersion, &version,
                                               sizeof version, true);
    xcb_generic_error_t *error = nullptr;
    std::free(xcb_wait_for_reply(connection, versionCookie, &error));
    if (error)
        fail("the DAMAGE extension refused its version", 0);

    const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_flush(connection);

    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child < 0)
        fail("cannot fork", 0);
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "startup_watch: cannot run %s\n", argv[first]);
        _exit(127);
    }

    std::set<xcb_window_t> watched;
    xcb_window_t target = XCB_NONE;
    int mapped = 0;
    double mapMs = -1;
    const auto watch = [&](xcb_window_t window) {
        if (!watched.insert(window).second)
            return;
        const std::uint32_t damageId = xcb_generate_id(connection);
        DamageCreateRequest create = {0, DamageCreate, 4, damageId, window, ReportNonEmpty, {}};
        sendRequest(connection, DamageCreate, &create, sizeof create, false);
        xcb_flush(connection);
    };

    pollfd descriptor = {xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                fail("lost the X display", child);
            if (waitpid(child, nullptr, WNOHANG) == child)
                fail("the program ended before its window was drawn", 0);
            const double left = timeoutSeconds * 1e3 - millisecondsSince(start);
            if (left <= 0)
                fail("timed out waiting for the window to be drawn", child);
            // Wakes up for the X server's next event, or at the latest every 100 ms to notice
            // a program that died.
            poll(&descriptor, 1, left < 100 ? int(left) + 1 : 100);
            continue;
        }
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (created->parent == root)
                watch(created->window);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (map->event == root && target == XCB_NONE && ++mapped == wanted) {
                target = map->window;
                mapMs = millisecondsSince(start);
                watch(target);
            }
        } else if (type == damage->first_event) {
            const auto *notify = reinterpret_cast<DamageNotifyEvent *>(event);
            if (target != XCB_NONE && notify->drawable == target) {
                const double paintMs = millisecondsSince(start);
                const long hwm = statusField(child, "VmHWM");
                const long rss = statusField(child, "VmRSS");
                std::free(event);
                stop(child);
                std::printf("map_ms=%.1f paint_ms=%.1f vmhwm_kb=%ld vmrss_kb=%ld\n", mapMs, paintMs,
                            hwm, rss);
                xcb_disconnect(connection);
                return hwm > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
            }
        }
        std::free(event);
    }
}
