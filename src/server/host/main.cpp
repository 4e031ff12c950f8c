// shiokaze-server: the game server on its own, and the operator's commands.
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/number.h"
#include "server/host/listener.h"
#include "server/host/migrate.h"
#include "server/host/stores.h"
#include "server/host/web_files.h"
#include "server/inbox.h"
#include "server/service.h"

namespace {

// The options bind to these fields by reference, so one instance must outlive the parse, and the
// values set here are the defaults. An empty settings_file means the built-in settings; an empty
// database_file or web_dir defers to the settings.
struct Arguments {
    std::string address = "127.0.0.1:8080";
    std::string data_dir = "shiokaze-server-data";
    std::string settings_file;
    std::string database_file;
    std::string from;
    std::string web_dir;
    int report = 0;
    int mail = 0;
    std::string answer;
    int points = 0;
};

struct Address {
    std::string host;
    int port = 0;
};

// Splits at the last colon, so that "[::1]:8080" gives the host "::1" and the port 8080. A missing
// colon or an unreadable number becomes -1 and is refused along with ports above 65535; port 0
// passes.
Address parse_address(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    const int port = colon == std::string::npos ? -1 : base::parse_int(text.substr(colon + 1)).value_or(-1);
    if (colon == 0 || port < 0 || port > 65535) throw std::runtime_error("--listen takes HOST:PORT");
    const std::string host = text.substr(0, colon);
    const bool in_brackets = host.starts_with('[') && host.ends_with(']');
    return {in_brackets ? host.substr(1, host.size() - 2) : host, port};
}

// The connection parameters hold a password, so they come from a file that only the server's user may
// read, never from the command line; one that others may read is refused.
std::string connection_in(const std::string& file) {
    // No file named gives empty parameters, which the callers take to mean the data folder's own
    // database.
    if (file.empty()) return {};
    // Some systems let a folder be opened as a stream, so it is ruled out beforehand.
    if (std::filesystem::is_directory(file)) throw std::runtime_error(file + " is a folder, not a file");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Tells of a failed open. An empty file sets the failure on `text` instead and gets its own
    // message below.
    if (!in) throw std::runtime_error("cannot read " + file);
    using std::filesystem::perms;
    // One bit for the group or others is enough to refuse: 0640 fails, 0600 and 0400 pass.
    if ((std::filesystem::status(file).permissions() & (perms::group_all | perms::others_all)) !=
        perms::none) {
        throw std::runtime_error(
            file + " holds the database's password, so only its owner may read it: chmod 600 " + file);
    }
    std::string parameters = text.str();
    // Drops the newline that editors leave at the end. The cast matters because isspace is
    // undefined for negative char values.
    while (!parameters.empty() && std::isspace(static_cast<unsigned char>(parameters.back())))
        parameters.pop_back();
    // Returning nothing here would look like no database being named, and the data folder would be
    // used silently.
    if (parameters.empty()) throw std::runtime_error(file + " is empty");
    return parameters;
}

// Runs until SIGTERM or SIGINT, then returns normally so that destructors do the shutdown.
void serve_until_stopped(const Arguments& arguments, const settings::Settings& settings,
                         const std::string& database) {
    const Address address = parse_address(arguments.address);
    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    // Threads inherit this mask from the one that starts them. A signal that comes during startup
    // stays pending, and sigwait then takes it at once.
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    // The command line wins over the settings; with both empty, the listener gets a null `web`.
    const std::string& web_dir = arguments.web_dir.empty() ? settings.server.web : arguments.web_dir;
    const std::optional<server::WebFiles> web =
        web_dir.empty() ? std::nullopt : std::make_optional<server::WebFiles>(web_dir);
    if (database.empty()) std::filesystem::create_directories(arguments.data_dir);
    const server::Options options{.data_dir = arguments.data_dir, .settings = settings, .database = database};
    server::Service service(options, server::open_stores(options));
    // Declared last so that it is destroyed first: requests under way finish while the service and
    // the web files still exist.
    const server::Listener listener(service, address.host, address.port,
                                    {.web = web ? &*web : nullptr,
                                     .origins = {.others = settings.server.web_origins},
                                     .trusted_proxy = settings.server.trusted_proxy});
    fmt::print("listening on {}\n", listener.url());
    // Output to a pipe or file is held in a buffer, and the wait below would keep this line from
    // whoever reads it.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stop_signals, &received);
}

void describe(CLI::App& app, Arguments& arguments) {
    // Set before the subcommands are added, since they inherit it: "inbox --data-dir DIR" then
    // works as well as "--data-dir DIR inbox". Naming no subcommand is allowed and means serving.
    app.fallthrough()->require_subcommand(0, 1);
    app.add_option("--listen", arguments.address, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--data-dir", arguments.data_dir, "Where the database is kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--settings", arguments.settings_file, "Settings that differ from the defaults")
        ->type_name("FILE");
    app.add_option("--database", arguments.database_file,
                   "A file that holds the parameters of a PostgreSQL database, in place of the data folder")
        ->type_name("FILE");
    app.add_option("--web", arguments.web_dir, "Serve this web build at / too")->type_name("DIR");

    CLI::App& inbox = *app.add_subcommand("inbox", "List the feedback mails and problem reports");
    // Zero is refused here because run() takes it to mean that no report was asked for.
    inbox.add_option("--report", arguments.report, "Print this report whole")->check(CLI::PositiveNumber);

    CLI::App& answer = *app.add_subcommand("answer", "Answer a mail; the player reads it at the next launch");
    answer.add_option("mail", arguments.mail, "The mail's number")->required();
    answer.add_option("text", arguments.answer, "The answer")->required();
    answer.add_option("--points", arguments.points, "JK points to give with it")
        ->check(CLI::Range(0, 100'000));

    CLI::App& migrate =
        *app.add_subcommand("migrate", "Copy a data folder's database into an empty PostgreSQL one");
    migrate.add_option("--from", arguments.from, "The data folder")->type_name("DIR")->required();
}

// Settings load first, since they may name the database file when the command line doesn't.
void run(const CLI::App& app, const Arguments& arguments) {
    const settings::Settings settings =
        arguments.settings_file.empty() ? settings::defaults() : settings::load(arguments.settings_file);
    const std::string database =
        connection_in(arguments.database_file.empty() ? settings.server.database : arguments.database_file);
    if (app.get_subcommands().empty()) return serve_until_stopped(arguments, settings, database);
    // Handled ahead of the check for an existing database, as its source is --from and not
    // --data-dir.
    if (app.got_subcommand("migrate")) {
        if (database.empty()) throw std::runtime_error("migrate needs --database");
        return fmt::print("{}", server::migrate(arguments.from, database));
    }

    // Only serving creates the data folder; for the operator's commands a mistyped one is an
    // error.
    if (database.empty() && !server::Store::exists_in(arguments.data_dir))
        throw std::runtime_error("no database in " + arguments.data_dir);
    server::Store store(arguments.data_dir, database);
    if (app.got_subcommand("answer"))
        return server::answer_mail(store, arguments.mail, arguments.answer, arguments.points);
    // At most one subcommand is accepted, so what remains here is "inbox".
    fmt::print("{}", arguments.report != 0 ? server::whole_report(store, arguments.report)
                                           : server::list_inbox(store, settings.server));
}

}  // namespace

// The umask applies to the whole process and is set before anything is created: a folder asked for
// with 0777 gets 0700.
int main(int argc, char** argv) {
    // Players' mails are for the operator's eyes only.
    umask(S_IRWXG | S_IRWXO);
    server::open_as_many_as_allowed();
    CLI::App app("The game server of Shiokaze.", "shiokaze-server");
    Arguments arguments;
    describe(app, arguments);
    try {
        app.parse(argc, argv);
        run(app, arguments);
    } catch (const CLI::Success& help) {
        // Thrown for --help, which is no failure. It derives from std::exception, so this handler
        // has to come first.
        return app.exit(help);
    } catch (const std::exception& error) {
        // Bad arguments and failures in run() both end here, with one line on stderr and status 1.
        fmt::print(stderr, "shiokaze-server: {}\n", error.what());
        return 1;
    }
    return 0;
}
