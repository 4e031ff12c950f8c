// The game on a desktop: reads the command line, puts the platform together and starts the game on it.

#include <CLI/CLI.hpp>
#include <QApplication>
#include <QStandardPaths>

#include "desktop/database.h"
#include "desktop/http.h"
#include "desktop/installation.h"
#include "desktop/key_store.h"
#include "desktop/music.h"
#include "desktop/system.h"
#include "desktop/window.h"
#include "game/core/game_root.h"
#include "game/core/startup.h"
#include "platform/clip_ads.h"
#include "platform/stepped.h"

namespace {

using namespace desktop;

// Runs before there is a QApplication, so it takes the generic location, which does not depend on
// an application name, and adds the folder itself.
std::string standard_data_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/shiokaze";
}

// One variable that is not empty will do. Qt ends the process itself when it finds no display,
// which would bypass the handler in main.
void require_display() {
    for (const char* const variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) return;
    }
    throw std::runtime_error("there is no display to open a window on");
}

// The order of these objects matters: each is given only ones declared above it, and they are
// destroyed in reverse, the game first and time last.
int play(const Installation& installation) {
    const DataFolder& folder = installation.folder();
    RealTime time;
    TextLayout text_layout;
    stage::Stage stage(bundled::layouts(), text_layout);
    Window window(stage, text_layout, time);

    SeededRandom random(std::random_device{}());
    Database database(folder.path(), time);
    KeyringKeyStore key_store(folder.path(), time);
    Http client;
    platform::SteppedHttp http(client, time);
    Music music;
    platform::ClipAds ads(stage, time);
    Shell shell(folder, time);
    shell.keeping([&] { window.let_go(); });
    shell.keeping([&] { text_layout.let_go(); });

    GameRoot g(stage, {time, random, database, key_store, http, music, ads, shell, installation.settings()});
    time.after(0, [&] { core::start_up(g); });
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App cli("しおかぜ日記 (Shiokaze): survive on a desert island, and find a way home.", "shiokaze");
    std::string data_dir;
    std::string settings_file;
    std::string server_url;
    cli.set_version_flag("--version", "shiokaze " SHIOKAZE_VERSION);
    cli.add_option("--data-dir", data_dir, "Keep saves and accounts here")->type_name("DIR");
    cli.add_option("--settings", settings_file, "A TOML file that overrides settings")->type_name("FILE");
    cli.add_option("--server", server_url, "Play on this server, not the built-in one")->type_name("URL");
    cli.failure_message(
        [](auto*, const CLI::Error& error) { return "shiokaze: " + std::string(error.what()) + "\n"; });
    // Returns from main for --help, --version and a bad option, so nothing below runs then.
    CLI11_PARSE(cli, argc, argv);

    settings::Settings settings =
        settings_file.empty() ? settings::defaults() : settings::load(settings_file);
    // Comes after the file is loaded, so that the command line wins over it.
    if (!server_url.empty()) settings.server_url = server_url;
    // Declared before the application, so that a built-in server outlives the window and the whole
    // of play.
    const Installation installation({data_dir.empty() ? standard_data_folder() : data_dir, settings});

    require_display();
    // Only the program's name is passed on, so that Qt does not read the options as its own.
    // QApplication keeps a reference to the count, which therefore has to be a variable that
    // outlives it.
    int no_arguments = 1;
    const QApplication application(no_arguments, argv);
    quit_on_signals();
    return play(installation);
} catch (const std::exception& error) {
    std::cerr << "shiokaze: " << error.what() << "\n";
    return 1;
}
