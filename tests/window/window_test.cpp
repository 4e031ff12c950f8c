// The real game in its real window, on a virtual X server, driven by real mouse clicks from outside:
// the first launch, a new game, one exploration, saving and ending, resuming, and closing the window.
//
// The game is started as a program of its own, with a random seed, so the test cannot know every word
// it shows. It knows where things are and how they look: the test driver plays the same way beside it,
// and a button is clicked once it looks in the window as it does there. Whether the resumed game is the
// one that was saved is judged by the strip of day, clock and gauges, which must come back as it was.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "base/text.h"
#include "tools/playtest/moves.h"

// Last, because its macros clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int stage_width = 410;
constexpr int stage_height = 730;
// A little antialiasing may differ between the window's buffer and an image; a different screen does not.
constexpr double same_look = 6;

fs::path program(const char* name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

bool on_path(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Starts a program with exactly this environment, its output going to `log`.
pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const fs::path& log, int keep_fd = -1) {
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (keep_fd >= 0) posix_spawn_file_actions_adddup2(&actions, keep_fd, keep_fd);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Gives the exit status once the process has ended, or nothing if it is still running after `patience`.
std::optional<int> wait_for_exit(pid_t pid, std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    do {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(20ms);
    } while (Clock::now() < deadline);
    return std::nullopt;
}

void stop(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

// A virtual X server of our own, on the first free display.
class VirtualScreen {
public:
    VirtualScreen(const fs::path& folder) {
        int ends[2];
        if (::pipe(ends) != 0) return;
        pid_ = spawn(
            {"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "640x800x24", "-nolisten", "tcp"},
            {}, folder / "xvfb.log", ends[1]);
        ::close(ends[1]);
        std::string number;
        pollfd ready{.fd = ends[0], .events = POLLIN, .revents = 0};
        char c = 0;
        while (pid_ > 0 && ::poll(&ready, 1, 10'000) > 0 && ::read(ends[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(ends[0]);
        if (number.empty()) return;
        name_ = ":" + number;
        display_ = XOpenDisplay(name_.c_str());
    }
    ~VirtualScreen() {
        if (display_) XCloseDisplay(display_);
        stop(pid_);
    }

    Display* display() const { return display_; }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

std::vector<Window> windows_named(Display* display, Window under, const std::string& title) {
    std::vector<Window> found;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count)) return found;
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom net_name = XInternAtom(display, "_NET_WM_NAME", False);
    for (unsigned index = 0; index < count; ++index) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* name = nullptr;
        XWindowAttributes attributes;
        if (XGetWindowProperty(display, children[index], net_name, 0, 256, False, utf8, &type, &format,
                               &items, &after, &name) == Success &&
            name) {
            if (title == reinterpret_cast<const char*>(name) &&
                XGetWindowAttributes(display, children[index], &attributes) &&
                attributes.map_state == IsViewable)
                found.push_back(children[index]);
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

// The game as a player starts it, on the virtual screen.
class Game {
public:
    Game(const VirtualScreen& screen, const fs::path& data, const fs::path& log)
        : display_(screen.display()) {
        // No keyring is reachable, so the key goes to its file and the user's keyring is never touched.
        pid_ = spawn({program("shiokaze"), "--data-dir", data.string()},
                     {"DISPLAY=" + screen.name(), "HOME=" + data.string(), "XDG_RUNTIME_DIR=" + data.string(),
                      "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent", "SDL_AUDIODRIVER=dummy",
                      "PATH=/usr/bin:/bin"},
                     log);
    }
    ~Game() { stop(pid_); }

    bool running() const { return pid_ > 0; }

    // Waits for the window, then sizes it to one pixel a unit.
    bool find_window() {
        const auto deadline = Clock::now() + 20s;
        while (Clock::now() < deadline) {
            const auto found = windows_named(display_, DefaultRootWindow(display_), "しおかぜ日記");
            if (!found.empty()) {
                window_ = found.front();
                XMoveResizeWindow(display_, window_, 0, 0, stage_width, stage_height);
                XSync(display_, False);
                return true;
            }
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    QImage grab() {
        XSync(display_, False);
        XImage* image = XGetImage(display_, window_, 0, 0, stage_width, stage_height, AllPlanes, ZPixmap);
        if (!image) return {};
        QImage copy(stage_width, stage_height, QImage::Format_RGB32);
        for (int y = 0; y < stage_height; ++y) {
            for (int x = 0; x < stage_width; ++x)
                copy.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)));
        }
        XDestroyImage(image);
        return copy;
    }

    // A press and release of the first button, through the server's input, as a mouse makes it.
    void click(QPoint point) {
        const std::string command =
            base::cat("DISPLAY=", DisplayString(display_), " xdotool mousemove --window ", window_, " ",
                      point.x(), " ", point.y(), " click 1");
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // As the close button of a window manager asks.
    void close() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window_, False, NoEventMask, &event);
        XFlush(display_);
    }

    std::optional<int> exit_status(std::chrono::milliseconds patience) {
        const auto status = wait_for_exit(pid_, patience);
        if (status) pid_ = -1;
        return status;
    }

private:
    Display* display_;
    pid_t pid_ = -1;
    Window window_ = 0;
};

// How many pixels differ plainly, as a changed digit or gauge would.
int changed_pixels(const QImage& a, const QImage& b) {
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            if (most > 48) ++changed;
        }
    }
    return changed;
}

double difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!on_path("Xvfb"))
            GTEST_SKIP() << "no X server can be started here: Xvfb is missing (package xvfb)";
        screen.emplace(folder);
        if (!screen->display()) GTEST_SKIP() << "no X server can be started here: Xvfb did not come up";
        ASSERT_TRUE(on_path("xdotool")) << "the clicks need xdotool (package xdotool)";
    }

    void TearDown() override {
        if (HasFailure()) {
            std::ifstream log(folder / "game.log");
            std::cerr << "the game said:\n" << log.rdbuf() << "pictures are in " << folder << "\n";
            return;
        }
        game.reset();
        reference.reset();
        screen.reset();
        fs::remove_all(folder);
    }

    // Starts the game and the driver beside it, and confirms the launch messages up to the title.
    void launch() {
        game.emplace(*screen, folder / "data", folder / "game.log");
        ASSERT_TRUE(game->running()) << "cannot start " << program("shiokaze");
        ASSERT_TRUE(game->find_window()) << "no window appeared";
        reference.reset();
        reference.emplace(playtest::Options{.data_dir = (folder / "reference").string()});
        reference->launch();
        for (reference->settle(); reference->can_tap("win_dialog.btn_decide"); reference->settle()) {
            click("win_dialog.btn_decide");
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(reference->can_tap("win_title.mc_title.btn_start"));
    }

    QRect box_of(std::string_view path) {
        const stage::Element& element = reference->element(path);
        const stage::Rect bounds = element.bounds();
        const stage::Point a = element.to_stage({bounds.x, bounds.y});
        const stage::Point b = element.to_stage({bounds.x + bounds.width, bounds.y + bounds.height});
        return QRect(QPoint(static_cast<int>(a.x), static_cast<int>(a.y)),
                     QPoint(static_cast<int>(b.x) - 1, static_cast<int>(b.y) - 1))
            .intersected({0, 0, stage_width, stage_height});
    }

    QImage reference_shot() {
        const fs::path file = folder / "reference.png";
        reference->shot(file.string());
        return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
    }

    // Waits until the element looks in the window as it looks in the driver now. While it does not,
    // `meanwhile` may click on, as a player would who reads the messages.
    bool wait_until_shown(std::string_view path, const std::function<void()>& meanwhile = {}) {
        const QRect box = box_of(path);
        const QImage wanted = reference_shot().copy(box);
        const auto deadline = Clock::now() + 30s;
        while (Clock::now() < deadline) {
            last_grab = game->grab();
            if (difference(last_grab.copy(box), wanted) < same_look) return true;
            if (meanwhile) meanwhile();
            std::this_thread::sleep_for(150ms);
        }
        last_grab.save(QString::fromStdString((folder / "window.png").string()));
        wanted.save(QString::fromStdString((folder / "wanted.png").string()));
        ADD_FAILURE() << path << " never looked as it should";
        return false;
    }

    // Clicks on the element in the window once it shows, and taps it in the driver.
    void click(std::string_view path) {
        ASSERT_TRUE(wait_until_shown(path));
        game->click(box_of(path).center());
        reference->tap(path);
        reference->settle();
    }

    // Reads the messages in the window until the command bar is back. An animal met on the way is fled from:
    // the driver beside it cannot meet the same one, so that button is known by its look alone.
    void read_to_the_command_bar() {
        playtest::read_messages(*reference);
        const QPoint message = box_of("win_main.mc_msg").center();
        const QRect flee = box_of("win_main.mc_bat_cmdbtn.btn_2");
        const QImage flee_look = battle_choice().copy(flee);
        ASSERT_TRUE(wait_until_shown("win_main.mc_cmdbtn1.btn_1", [&] {
            game->click(difference(last_grab.copy(flee), flee_look) < same_look ? flee.center() : message);
        }));
    }

    // The stage of the driver, with the choice between fighting and fleeing in place of the command bar.
    QImage battle_choice() {
        stage::Element& commands = reference->element("win_main.mc_cmdbtn1");
        stage::Element& choice = reference->element("win_main.mc_bat_cmdbtn");
        const bool showing = commands.visible();
        commands.hide();
        choice.show();
        const QImage shot = reference_shot();
        choice.hide();
        if (showing) commands.show();
        return shot;
    }

    // The card of day, clock, weather and mood, and the gauges, without the scene that moves behind them.
    QImage status() {
        const QRect card(12, 10, 366, 52), gauges(0, 506, 400, 82);
        QImage both(gauges.width(), card.height() + gauges.height(), QImage::Format_RGB32);
        both.fill(Qt::black);
        QPainter painter(&both);
        painter.drawImage(QPoint(card.x(), 0), last_grab.copy(card));
        painter.drawImage(QPoint(0, card.height()), last_grab.copy(gauges));
        return both;
    }

    fs::path folder = [] {
        char name[] = "/tmp/shiokaze-window-XXXXXX";
        return fs::path(::mkdtemp(name));
    }();
    std::optional<VirtualScreen> screen;
    std::optional<Game> game;
    std::optional<playtest::Driver> reference;
    QImage last_grab;
};

TEST_F(WindowTest, PlaysSavesQuitsAndResumesByClicks) {
    // The first launch: the opening plays, then the launch messages ask to be confirmed.
    launch();
    if (HasFatalFailure()) return;

    // A new game, through the wizard with the first club.
    click("win_title.mc_title.btn_start");
    for (int step = 0; step < 50 && !HasFailure(); ++step) {
        if (reference->can_tap("win_title.mc_difficulty.mc_01.btn_tapable_b"))
            click("win_title.mc_difficulty.mc_01.btn_tapable_b");
        if (reference->can_tap("win_dialog.btn_decide"))
            click("win_dialog.btn_decide");
        else if (reference->can_tap("win_title.btn_next"))
            click("win_title.btn_next");
        else
            break;
    }
    read_to_the_command_bar();
    if (HasFailure()) return;
    const QImage at_the_start = status();

    // Exploring moves the clock on.
    click("win_main.mc_cmdbtn1.btn_1");
    read_to_the_command_bar();
    if (HasFailure()) return;
    const QImage explored = status();
    EXPECT_GT(changed_pixels(explored, at_the_start), 20) << "exploring changed nothing on the screen";

    // Save and end, then close the window.
    click("win_main.mc_cmdbtn1.btn_save");
    click("win_dialog.btn_2");
    ASSERT_TRUE(wait_until_shown("win_dialog.btn_decide"));
    EXPECT_NE(reference->text("win_dialog.tf_mes").find("セーブが完了しました"), std::string::npos);
    click("win_dialog.btn_decide");
    ASSERT_TRUE(reference->shell.has_quit);
    EXPECT_EQ(game->exit_status(10s), 0) << "the game did not end cleanly after saving";
    ASSERT_TRUE(fs::exists(folder / "data" / "local" / "jk.db"));

    // The second launch resumes where she was saved, as the driver does beside it.
    launch();
    if (HasFatalFailure()) return;
    click("win_title.mc_title.btn_start");
    read_to_the_command_bar();
    if (HasFailure()) return;
    const QImage resumed = status();
    EXPECT_EQ(changed_pixels(resumed, explored), 0) << "the resumed game is not the one saved";
    if (HasFailure()) {
        explored.save(QString::fromStdString((folder / "saved.png").string()));
        resumed.save(QString::fromStdString((folder / "resumed.png").string()));
    }

    // Closing the window ends the game too.
    game->close();
    EXPECT_EQ(game->exit_status(10s), 0) << "closing the window did not end the game cleanly";
}

}  // namespace
