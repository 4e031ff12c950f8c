// Measures the game from outside, as a player's machine sees it, on a virtual X server: the time from exec
// to the opening picture of a first launch, and then, on the screens given, the memory resident, the
// wake-ups of all its threads and the share of a core that it takes while it is left alone.
//
//   bench_window GAME [launches [PLAYTEST]]
//
// With the test driver, it saves a run first and then measures in play too, at one pixel a unit. With LOOKS
// set to a path prefix, it writes what the window showed; with THREADS set, it names the threads that woke.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

pid_t spawn(std::vector<std::string> arguments, std::vector<std::string> environment, int keep_fd = -1) {
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    for (std::string& variable : environment) envp.push_back(variable.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (keep_fd >= 0) posix_spawn_file_actions_adddup2(&actions, keep_fd, keep_fd);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

Window find_window(Display* display) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        char* name = nullptr;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            XFetchName(display, children[i], &name) && name) {
            if (std::strstr(name, "しおかぜ")) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

std::vector<unsigned long> grab(Display* display, Window window, int width, int height) {
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return pixels;
    // Every fourth pixel each way is enough to tell one picture from another.
    for (int y = 0; y < height; y += 4) {
        for (int x = 0; x < width; x += 4) pixels.push_back(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return pixels;
}

double share_differing(const std::vector<unsigned long>& a, const std::vector<unsigned long>& b, int from) {
    if (a.size() != b.size() || a.empty()) return 1;
    int differing = 0;
    // Waves and clouds drift a little; another screen differs plainly.
    const auto apart = [](unsigned long p, unsigned long q) {
        int most = 0;
        for (int shift = 0; shift < 24; shift += 8)
            most = std::max(
                most, std::abs(static_cast<int>(p >> shift & 0xFF) - static_cast<int>(q >> shift & 0xFF)));
        return most > 48;
    };
    for (std::size_t i = static_cast<std::size_t>(from); i < a.size(); ++i) differing += apart(a[i], b[i]);
    return static_cast<double>(differing) / static_cast<double>(a.size());
}

struct Usage {
    std::map<std::string, long> switches;  // voluntary and not, by thread
    long ticks = 0;                        // user and system
    long resident_kb = 0;
};

Usage usage_of(pid_t pid) {
    Usage usage;
    const fs::path tasks = fs::path("/proc") / std::to_string(pid) / "task";
    std::error_code error;
    for (const auto& task : fs::directory_iterator(tasks, error)) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.find("ctxt_switches:") != std::string::npos)
                usage.switches[task.path().filename()] += std::stol(line.substr(line.find(':') + 1));
        }
    }
    std::ifstream stat(fs::path("/proc") / std::to_string(pid) / "stat");
    std::string all((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string field;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14 || index == 15) usage.ticks += std::stol(field);
    }
    std::ifstream status(fs::path("/proc") / std::to_string(pid) / "status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) usage.resident_kb = std::stol(line.substr(6));
    }
    return usage;
}

// Writes the whole window as a picture, to show what was on screen while measuring.
void save_window(Display* display, Window window, const std::string& file) {
    XImage* image = XGetImage(display, window, 0, 0, 410, 730, AllPlanes, ZPixmap);
    if (!image) return;
    FILE* out = std::fopen(file.c_str(), "wb");
    std::fprintf(out, "P6 410 730 255\n");
    for (int y = 0; y < 730; ++y) {
        for (int x = 0; x < 410; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                          static_cast<unsigned char>(p >> 8), static_cast<unsigned char>(p)};
            std::fwrite(rgb, 1, 3, out);
        }
    }
    std::fclose(out);
    XDestroyImage(image);
}

// How often the message's "next" mark, on the window's lower edge, came or went over two seconds.
int mark_changes(Display* display, Window window) {
    int changes = 0;
    unsigned long last = 0;
    for (int sample = 0; sample < 40; ++sample) {
        XImage* image = XGetImage(display, window, 376, 490, 9, 6, AllPlanes, ZPixmap);
        unsigned long sum = 0;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 9; ++x) sum += XGetPixel(image, x, y) & 0xFFFFFF;
        XDestroyImage(image);
        if (sample > 0 && sum != last) ++changes;
        last = sum;
        std::this_thread::sleep_for(50ms);
    }
    return changes;
}

void report_idle(const char* what, pid_t pid, std::chrono::seconds span) {
    const Usage before = usage_of(pid);
    std::this_thread::sleep_for(span);
    const Usage after = usage_of(pid);
    // Threads that came or went meanwhile are left out.
    long switches = 0;
    for (const auto& [thread, count] : after.switches) {
        if (!before.switches.contains(thread)) continue;
        switches += count - before.switches.at(thread);
        if (std::getenv("THREADS") && count > before.switches.at(thread)) {
            std::ifstream comm(fs::path("/proc") / std::to_string(pid) / "task" / thread / "comm");
            std::string name;
            std::getline(comm, name);
            std::printf("  thread %s (%s): %ld wake-ups\n", thread.c_str(), name.c_str(),
                        count - before.switches.at(thread));
        }
    }
    const double seconds = static_cast<double>(span.count());
    std::printf("%s: %.1f MB resident, %.1f wake-ups a second, %.2f %% of a core\n", what,
                static_cast<double>(after.resident_kb) / 1024, static_cast<double>(switches) / seconds,
                100.0 * static_cast<double>(after.ticks - before.ticks) /
                    static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_window GAME [launches]\n");
        return 2;
    }
    const std::string game = argv[1];
    const int launches = argc > 2 ? std::atoi(argv[2]) : 10;

    int ends[2];
    if (pipe(ends) != 0) return 1;
    const pid_t server = spawn(
        {"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "1200x1000x24", "-nolisten", "tcp"},
        {}, ends[1]);
    close(ends[1]);
    std::string number;
    char c = 0;
    while (read(ends[0], &c, 1) == 1 && c != '\n') number += c;
    const std::string display_name = ":" + number;
    Display* display = XOpenDisplay(display_name.c_str());
    if (!display) {
        std::fprintf(stderr, "bench_window: no X server\n");
        return 1;
    }

    std::vector<double> to_picture;
    for (int launch = 0; launch < launches; ++launch) {
        char folder[] = "/tmp/shiokaze-bench-XXXXXX";
        mkdtemp(folder);
        const auto start = Clock::now();
        const pid_t pid =
            spawn({game, "--data-dir", folder}, {"DISPLAY=" + display_name, std::string("HOME=") + folder,
                                                 "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"});
        // Every distinct look of the window, with the time it was first seen.
        std::vector<std::pair<double, std::vector<unsigned long>>> looks;
        Window window = 0;
        int width = 0, height = 0;
        while (Clock::now() - start < 4s) {
            if (!window) window = find_window(display);
            if (window && !width) {
                XWindowAttributes attributes;
                XGetWindowAttributes(display, window, &attributes);
                width = attributes.width;
                height = attributes.height;
            }
            if (window) {
                auto pixels = grab(display, window, width, height);
                if (looks.empty() || pixels != looks.back().second)
                    looks.emplace_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                        std::move(pixels));
            }
            std::this_thread::sleep_for(1ms);
        }
        // The opening has come with the first painted look that stays for half a second: the black of a
        // window not yet painted and the loading cover pass sooner.
        double seen = -1;
        for (std::size_t i = 1; i + 1 < looks.size(); ++i) {
            if (looks[i + 1].first - looks[i].first >= 500) {
                seen = looks[i].first;
                break;
            }
        }
        to_picture.push_back(seen);
        if (launch == 0) {
            for (std::size_t i = 0; i < std::min<std::size_t>(looks.size(), 8); ++i) {
                std::printf("  look %zu at %.0f ms, %.2f differing from the last\n", i, looks[i].first,
                            share_differing(looks[i].second, looks.back().second, 0));
                if (std::getenv("LOOKS")) {
                    FILE* out = std::fopen(
                        (std::string(std::getenv("LOOKS")) + std::to_string(i) + ".ppm").c_str(), "wb");
                    std::fprintf(out, "P6 %d %d 255\n", (width + 3) / 4, (height + 3) / 4);
                    for (unsigned long p : looks[i].second) {
                        const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                                      static_cast<unsigned char>(p >> 8),
                                                      static_cast<unsigned char>(p)};
                        std::fwrite(rgb, 1, 3, out);
                    }
                    std::fclose(out);
                }
            }
        }
        std::printf("launch %d: opening picture after %.0f ms (%zu looks seen)\n", launch + 1, seen,
                    looks.size());
        if (launch == launches - 1) {
            std::this_thread::sleep_for(12s);
            report_idle("on the opening, waiting for a tap", pid, 10s);
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        fs::remove_all(folder);
    }
    if (argc > 3) {
        // A saved run, made by the driver on a folder that the game then resumes.
        char folder[] = "/tmp/shiokaze-bench-XXXXXX";
        mkdtemp(folder);
        const std::string script = std::string(folder) + "/save.txt";
        std::ofstream(script)
            << "title\nstart\ntap win_main.mc_cmdbtn1.btn_save\nsettle\ntap win_dialog.btn_1\n"
               "settle\ntap win_dialog.btn_decide\nsettle\n";
        const pid_t saver =
            spawn({argv[3], "--data-dir", folder, "script", script}, {"HOME=" + std::string(folder)});
        int status = 0;
        waitpid(saver, &status, 0);
        const pid_t pid =
            spawn({game, "--data-dir", folder}, {"DISPLAY=" + display_name, std::string("HOME=") + folder,
                                                 "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"});
        Window window = 0;
        while (!(window = find_window(display))) std::this_thread::sleep_for(10ms);
        XMoveResizeWindow(display, window, 0, 0, 410, 730);
        XSync(display, False);
        const auto click = [&](int x, int y) {
            std::this_thread::sleep_for(3s);
            const std::string command = "DISPLAY=" + display_name + " xdotool mousemove --window " +
                                        std::to_string(window) + " " + std::to_string(x) + " " +
                                        std::to_string(y) + " click 1";
            if (std::system(command.c_str()) != 0) std::fprintf(stderr, "bench_window: xdotool failed\n");
        };
        // The first click after this launch goes unanswered (seen, not yet understood), so it is given twice.
        click(205, 470);  // つづきから
        click(205, 470);
        std::this_thread::sleep_for(5s);
        if (std::getenv("LOOKS")) save_window(display, window, std::string(std::getenv("LOOKS")) + "bar.ppm");
        report_idle("in play at 1x, on the command bar, the scene's ambient clips playing", pid, 10s);
        // Lying down starts a message that waits for a tap, with its mark blinking. (A message of 探索 on the
        // first day mostly fits one page: it ends at once and gives back the command bar, with nothing to
        // blink.)
        click(74, 627);   // 休憩
        click(330, 152);  // 眠る
        std::this_thread::sleep_for(1s);
        const int changes = mark_changes(display, window);
        std::printf("the next mark came or went %d times in 2 s\n", changes);
        if (std::getenv("LOOKS"))
            save_window(display, window, std::string(std::getenv("LOOKS")) + "message.ppm");
        if (changes == 0) std::fprintf(stderr, "bench_window: no message is waiting for a tap\n");
        report_idle("in play at 1x, a message waiting for a tap, its mark blinking", pid, 30s);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        fs::remove_all(folder);
    }

    std::sort(to_picture.begin(), to_picture.end());
    std::printf("exec to the opening picture: median %.0f ms, slowest %.0f ms\n",
                to_picture[to_picture.size() / 2], to_picture.back());

    XCloseDisplay(display);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return 0;
}
