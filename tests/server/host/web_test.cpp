// The web build's files, served beside the game's requests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "server/host/listener.h"
#include "server/host/stores.h"
#include "server/host/web_files.h"
#include "server/service.h"
#include "tests/server/over_http.h"
#include "tests/server/scratch_folder.h"

namespace server::testing {
namespace {

namespace fs = std::filesystem;

// The repeated paragraph takes 13 bytes, so the page has over 1300 and is long enough for the
// server to compress it.
const std::string page = "<!doctype html><title>しおかぜ日記</title>" + base::repeat("<p>なみ</p>", 100);

// Runs a real listener on the loopback address over a scratch web folder. Tests put files there
// while it runs and look at the replies as they come over HTTP.
class WebServer : public ::testing::Test {
protected:
    // The body runs after all the members are made, so the listener is already up while the folder
    // is still empty. The tests therefore rely on files being found when they are asked for, not
    // when `WebFiles` is made.
    WebServer() {
        fs::create_directory(web + "/sub");
        put("index.html", page);
    }

    // Returns the path it was given, so that a member's initialiser can create the folder before
    // the members after it use it.
    static std::string made(const std::string& path) {
        fs::create_directory(path);
        return path;
    }

    // Replaces a file that is already there. The stream is a temporary, closed at the end of the
    // statement, so the content is written out before the next request. A folder in the name must
    // exist, or nothing is written and no error is raised.
    void put(const std::string& name, const std::string& content) const {
        std::ofstream(web + "/" + name, std::ios::binary) << content;
    }

    // Moves a file's time of change by `seconds`.
    void age(const std::string& name, int seconds) const {
        // A negative number makes the file older: -10 sets a compressed copy behind its source.
        const fs::path path = web + "/" + name;
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
    }

    // The reply as sent, not decompressed.
    httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) const {
        // Decompression is off so that a test sees the coded bytes and their header. Encoding of
        // the path is off so that "/%2e%2e/" reaches the server as written, rather than with its
        // percent signs encoded again.
        httplib::Client client = client_for(listener.url());
        client.set_decompress(false);
        client.set_url_encode(false);
        return client.Get(path, headers);
    }

    // The order of the members matters: each is initialised from those above it, and they are
    // destroyed from the last to the first. The listener holds a reference to the service and a
    // bare pointer to the files, so it has to stay the last.
    const ScratchFolder folder;
    const std::string web = made(folder.path() + "/web");
    const std::string data = made(folder.path() + "/data");
    const Options options{.data_dir = data, .settings = settings::defaults()};
    Service service{options, open_stores(options)};
    std::unique_ptr<WebFiles> files = std::make_unique<WebFiles>(web);
    // Port 0 lets the system pick a free port, so tests have to ask the listener for its URL.
    Listener listener{service, "127.0.0.1", 0, {.web = files.get()}};
};

TEST_F(WebServer, SendsEachFileWithItsTypeAndCaching) {
    constexpr const char* page_rule = "no-cache";
    // The age is a year in seconds, 365 * 86'400. It is expected only for names that carry a hash,
    // where new content would come under a new name; the rest must be checked again at each use.
    constexpr const char* forever = "public, max-age=31536000, immutable";
    struct Case {
        std::string path;
        std::string file;
        std::string type;
        std::string caching;
    };
    // A name counts as hashed with a part of at least eight hexadecimal digits before its
    // extension: "3f9a1c0b" is one, "3f9a1c0" has only seven digits and "3f9a1c0g" ends in a
    // letter that is not one. A path that ends in a slash stands for the folder's index.html, and
    // NOTES.TXT shows that the case of an extension does not matter.
    const std::vector<Case> cases{
        {"/", "index.html", "text/html; charset=utf-8", page_rule},
        {"/sub/", "sub/index.html", "text/html; charset=utf-8", page_rule},
        {"/app.js", "app.js", "text/javascript; charset=utf-8", page_rule},
        {"/app.3f9a1c0b.mjs", "app.3f9a1c0b.mjs", "text/javascript; charset=utf-8", forever},
        {"/game-0123456789abcdef.wasm", "game-0123456789abcdef.wasm", "application/wasm", forever},
        {"/look.css", "look.css", "text/css; charset=utf-8", page_rule},
        {"/sub/data.json", "sub/data.json", "application/json", page_rule},
        {"/app.webmanifest", "app.webmanifest", "application/manifest+json", page_rule},
        {"/icon.svg", "icon.svg", "image/svg+xml", page_rule},
        {"/icon.png", "icon.png", "image/png", page_rule},
        {"/music.ogg", "music.ogg", "audio/ogg", page_rule},
        {"/music.opus", "music.opus", "audio/ogg", page_rule},
        {"/music.m4a", "music.m4a", "audio/mp4", page_rule},
        {"/Round.1a2b3c4d5e.woff2", "Round.1a2b3c4d5e.woff2", "font/woff2", forever},
        {"/NOTES.TXT", "NOTES.TXT", "text/plain; charset=utf-8", page_rule},
        {"/pack.data", "pack.data", "application/octet-stream", page_rule},
        // Too short, or not only hexadecimal digits, to be a hash of the content.
        {"/app.3f9a1c0.js", "app.3f9a1c0.js", "text/javascript; charset=utf-8", page_rule},
        {"/app.3f9a1c0g.js", "app.3f9a1c0g.js", "text/javascript; charset=utf-8", page_rule},
    };
    for (const Case& c : cases) {
        const std::string content = "content of " + c.file;
        // The index at the top keeps the page from the fixture, while "sub/index.html" is written
        // here like the others.
        if (c.file != "index.html") put(c.file, content);
        const httplib::Result reply = get(c.path);
        ASSERT_TRUE(reply) << c.path;
        EXPECT_EQ(reply->status, 200) << c.path;
        EXPECT_EQ(reply->body, c.file == "index.html" ? page : content) << c.path;
        EXPECT_EQ(reply->get_header_value("Content-Type"), c.type) << c.path;
        EXPECT_EQ(reply->get_header_value("Cache-Control"), c.caching) << c.path;
        EXPECT_EQ(reply->get_header_value("X-Content-Type-Options"), "nosniff") << c.path;
        EXPECT_FALSE(reply->has_header("Content-Encoding")) << c.path;
    }
}

TEST_F(WebServer, CompressesByWhatTheBrowserAcceptsButNeverInBrotliItself) {
    // 29 bytes a line and 40 lines make 1160 bytes, so a compressed reply has to stay below 290 to
    // pass the check on its size.
    const std::string script = base::repeat("console.log('しおかぜ');\n", 40);
    put("app.js", script);
    put("page.js", script);
    // The ready-made copies hold plain words instead of compressed data, so the body tells which
    // file was sent.
    put("page.js.br", "brotli of page.js");
    put("page.js.gz", "gzip of page.js");
    put("stale.js", script);
    put("stale.js.br", "an older brotli of stale.js");
    // A copy older than its source no longer matches it, so the server has to pass it over and
    // send the script as it is.
    age("stale.js.br", -10);
    put("tiny.js", "f();");
    // The content would compress well, so only the type in the name can keep it from being
    // compressed.
    put("icon.png", script);
    struct Case {
        std::string path;
        std::string accepted;
        std::string coding;  // empty for none
        std::string body;    // empty for gzip of `script`
    };
    // A ready brotli copy goes before a gzip one when both are accepted, and "*" accepts both. A
    // weight of zero refuses a coding however it is written, as in "q=0.000", and the names of
    // codings match in either case. With no ready copy, "br" alone gets the plain script.
    const std::vector<Case> cases{
        {"/app.js", "gzip, deflate, br", "gzip", ""},
        {"/app.js", "br", "", script},
        {"/app.js", "", "", script},
        {"/app.js", "gzip;q=0, br", "", script},
        {"/page.js", "gzip, deflate, br", "br", "brotli of page.js"},
        {"/page.js", "*", "br", "brotli of page.js"},
        {"/page.js", "gzip", "gzip", "gzip of page.js"},
        {"/page.js", "br;q=0.000, GZIP;q=0.5", "gzip", "gzip of page.js"},
        {"/page.js", "br;q=0, gzip;q=0", "", script},
        {"/page.js", "*;q=0", "", script},
        {"/stale.js", "br", "", script},
        {"/tiny.js", "gzip", "", "f();"},
        {"/icon.png", "gzip, br", "", script},
    };
    httplib::Client decompressing = client_for(listener.url());
    for (const Case& c : cases) {
        const std::string what = c.path + " for " + c.accepted;
        const httplib::Result reply = get(c.path, {{"Accept-Encoding", c.accepted}});
        ASSERT_TRUE(reply) << what;
        EXPECT_EQ(reply->get_header_value("Content-Encoding"), c.coding) << what;
        // A script's reply names the header even when it goes out plain, because another browser
        // may get other bytes from the same address and a cache must keep them apart. An image is
        // the same for everyone.
        EXPECT_EQ(reply->get_header_value("Vary"), c.path.ends_with(".png") ? "" : "Accept-Encoding") << what;
        // Only a reply that the server compressed itself goes on to be decompressed; the
        // ready-made copies are not valid data for that.
        if (!c.body.empty()) {
            EXPECT_EQ(reply->body, c.body) << what;
            continue;
        }
        EXPECT_LT(reply->body.size(), script.size() / 4) << what;
        const httplib::Result decompressed = decompressing.Get(c.path, {{"Accept-Encoding", c.accepted}});
        ASSERT_TRUE(decompressed) << what;
        EXPECT_EQ(decompressed->body, script) << what;
    }
}

TEST_F(WebServer, SendsNothingOutsideTheFolderNorAnythingButARegularFile) {
    // The secrets lie in the scratch folder beside the web folder, so one step up, or one link
    // out, would reach them.
    std::ofstream(folder.path() + "/secret.txt") << "the operator's";
    fs::create_directories(folder.path() + "/outside");
    std::ofstream(folder.path() + "/outside/secret.txt") << "the operator's";
    put(".hidden.txt", "hidden");
    put("app.js", "f();");
    fs::create_symlink(folder.path() + "/secret.txt", web + "/link-out.txt");
    fs::create_symlink("../secret.txt", web + "/relative-out.txt");
    fs::create_symlink(folder.path() + "/outside", web + "/folder-out");
    // This link and the next one stay inside the folder, and so they are followed. The next leads
    // back to the top: "/sub/loop/app.js" is the same file as "/app.js".
    fs::create_symlink("app.js", web + "/alias.js");
    fs::create_symlink(web, web + "/sub/loop");
    // Opening a FIFO to read normally waits for a writer, and none comes here, so a server that
    // opened it like a file could hang instead of answering.
    ASSERT_EQ(mkfifo((web + "/pipe.txt").c_str(), 0600), 0);

    // The paths climb out with plain, encoded and mixed dots and slashes, go through links that
    // lead outside, or name something other than a regular file. Some would reach an existing file
    // if they were tidied up first, such as "/./app.js", and are still refused.
    for (const std::string path : {
             "/../secret.txt",
             "/%2e%2e/secret.txt",
             "/sub/../../secret.txt",
             "/sub/%2E%2E/%2e%2e/secret.txt",
             "/..%2fsecret.txt",
             "/%2fetc/passwd",
             "//etc/passwd",
             "/.hidden.txt",
             "/./app.js",
             "/sub//",
             "/link-out.txt",
             "/relative-out.txt",
             "/folder-out/secret.txt",
             "/pipe.txt",
             "/sub",
             "/missing.js",
             "/app.js%00.txt",
             "/app.js/",
             "app.js",
             "/qor_load.php",
         }) {
        const httplib::Result reply = get(path);
        ASSERT_TRUE(reply) << path;
        // A forbidden path and a missing one get the same empty reply, so it does not tell what
        // exists outside the folder.
        EXPECT_EQ(reply->status, 404) << path;
        EXPECT_EQ(reply->body, "") << path;
    }
    for (const std::string path : {"/alias.js", "/sub/loop/app.js"}) {
        const httplib::Result reply = get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 200) << path;
        EXPECT_EQ(reply->body, "f();") << path;
    }
}

// The page plays on the server that serves it, unless the folder's own server.json names another.
TEST_F(WebServer, TellsThePageThatItIsItsServer) {
    // No such file is in the folder yet, so the server makes this answer itself. It does so only
    // at the top: the same name under "/sub/" is not found.
    httplib::Result reply = get("/server.json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(reply->get_header_value("Cache-Control"), "no-cache");
    EXPECT_EQ(reply->body, "{\"server\": \"./\"}\n");
    ASSERT_EQ(get("/sub/server.json")->status, 404);

    // The folder's own file takes over at the next request, without a restart.
    put("server.json", R"({"server": "https://example.org/shiokaze/"})");
    reply = get("/server.json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, R"({"server": "https://example.org/shiokaze/"})");
}

TEST_F(WebServer, AnswersAnUnchangedFileByItsTagAndARangeOnlyWhenItIsInTheFile) {
    const httplib::Result first = get("/");
    const std::string tag = first->get_header_value("ETag");
    ASSERT_THAT(tag, ::testing::StartsWith("\""));
    // The tag matches with the weak prefix "W/", as the second of a list, and by "*", which stands
    // for whatever the server has.
    for (const std::string& asked : {tag, "W/" + tag, "\"other\", " + tag, std::string("*")}) {
        const httplib::Result again = get("/", {{"If-None-Match", asked}});
        EXPECT_EQ(again->status, 304) << asked;
        EXPECT_EQ(again->body, "") << asked;
        EXPECT_EQ(again->get_header_value("ETag"), tag);
        EXPECT_EQ(again->get_header_value("Cache-Control"), "no-cache");
    }
    // The compressed form has a tag of its own. The plain form's tag must not match it, or a
    // browser would be told to reuse bytes in another coding.
    const httplib::Result gzipped = get("/", {{"Accept-Encoding", "gzip"}, {"If-None-Match", tag}});
    EXPECT_EQ(gzipped->status, 200);
    EXPECT_NE(gzipped->get_header_value("ETag"), tag);

    put("index.html", page + "<p>つづき</p>");
    // Moved on by five seconds, the change does not depend on how finely the file system keeps
    // time.
    age("index.html", 5);
    const httplib::Result changed = get("/", {{"If-None-Match", tag}});
    EXPECT_EQ(changed->status, 200);
    EXPECT_EQ(changed->body, page + "<p>つづき</p>");
    EXPECT_NE(changed->get_header_value("ETag"), tag);
    // This page was already asked for in gzip before the change, so the check would catch a
    // compressed body kept from the old content. The client decompresses it by default.
    const httplib::Result gzipped_again = client_for(listener.url()).Get("/", {{"Accept-Encoding", "gzip"}});
    EXPECT_EQ(gzipped_again->get_header_value("Content-Encoding"), "gzip");
    EXPECT_EQ(gzipped_again->body, changed->body);

    const std::string whole = changed->body;
    const std::string size = std::to_string(whole.size());
    struct Case {
        std::string range;
        int status;
        std::string body;
    };
    // Both ends of a range count, so "0-9" is ten bytes. The changed page has 1364 bytes, the last
    // of them number 1363, so "0-1364" goes one past the end and is refused. A suffix longer than
    // the file, "-100000", gives the whole of it, still with 206. An empty suffix and a list of
    // two ranges are refused.
    const std::vector<Case> cases{
        {"bytes=0-9", 206, whole.substr(0, 10)},
        {"bytes=10-", 206, whole.substr(10)},
        {"bytes=-7", 206, whole.substr(whole.size() - 7)},
        {"bytes=-100000", 206, whole},
        {"bytes=0-" + size, 416, ""},
        {"bytes=" + size + "-", 416, ""},
        {"bytes=999999-", 416, ""},
        {"bytes=-0", 416, ""},
        {"bytes=0-1,5-6", 416, ""},
    };
    for (const Case& c : cases) {
        const httplib::Result reply = get("/", {{"Range", c.range}});
        ASSERT_TRUE(reply) << c.range;
        EXPECT_EQ(reply->status, c.status) << c.range;
        EXPECT_EQ(reply->body, c.body) << c.range;
        if (c.status == 416) {
            EXPECT_EQ(reply->get_header_value("Content-Range"), "bytes */" + size);
        }
    }

    const httplib::Result head = client_for(listener.url()).Head("/");
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->get_header_value("Content-Length"), size);
    EXPECT_EQ(head->body, "");
}

// A page's policy is written once, in its <meta>, and sent as a header too, with the rule that only a
// header can carry: no site may frame the page.
TEST_F(WebServer, SendsEachPageItsOwnPolicyAndForbidsFramingIt) {
    // Written without a closing semicolon. The first page's <meta> does end in one, and the header
    // must not double it when the framing rule is added.
    const std::string policy =
        "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; img-src 'self' data:";
    struct Case {
        std::string file;
        std::string content;
        std::string header;  // empty for none
    };
    // The second page has its tag in capitals, its attributes in the other order, single quotes
    // and escaped apostrophes, and its policy must still be read. A <meta> for something else
    // gives no policy, and a script that merely contains such a tag is not a page and gets no
    // header.
    const std::vector<Case> cases = {
        {"index.html",
         "<!doctype html><meta charset=utf-8><meta http-equiv=\"Content-Security-Policy\" content=\"" +
             policy + ";\">" + page,
         policy + "; frame-ancestors 'none'"},
        {"sub/index.html",
         "<META content='connect-src &apos;self&apos;' HTTP-EQUIV='content-security-policy'>",
         "connect-src 'self'; frame-ancestors 'none'"},
        {"plain.html", page, "frame-ancestors 'none'"},
        {"other.html", "<meta http-equiv=\"refresh\" content=\"0; url=/\">", "frame-ancestors 'none'"},
        {"app.js", "document.write('<meta http-equiv=\"Content-Security-Policy\" content=\"\">')", ""},
    };
    for (const Case& c : cases) {
        put(c.file, c.content);
        for (const std::string coding : {"", "gzip"}) {
            const httplib::Result reply = get("/" + c.file, {{"Accept-Encoding", coding}});
            ASSERT_TRUE(reply) << c.file;
            EXPECT_EQ(reply->get_header_value("Content-Security-Policy"), c.header)
                << c.file << " " << coding;
            EXPECT_EQ(reply->get_header_value("X-Content-Type-Options"), "nosniff") << c.file;
        }
    }
    // A copy that the build compressed has the policy of the page that it was made from.
    put("index.html.br", "brotli of the page");
    // The copy's words hold no policy, so the header can only come from index.html itself.
    const httplib::Result reply = get("/", {{"Accept-Encoding", "br"}});
    EXPECT_EQ(reply->get_header_value("Content-Encoding"), "br");
    EXPECT_EQ(reply->get_header_value("Content-Security-Policy"), cases[0].header);
}

TEST_F(WebServer, LeavesTheGameItsRequests) {
    Player player = player_at(listener.url());
    EXPECT_TRUE(player.load().succeeded());
    EXPECT_TRUE(player.play().succeeded());
    httplib::Client client = client_for(listener.url());
    // The files answer no POST, even under the name of one that exists, and the game's own path
    // answers no GET.
    EXPECT_EQ(client.Post("/index.html", "a=1", "application/x-www-form-urlencoded")->status, 404);
    EXPECT_EQ(client.Get("/qor_load.php")->status, 404);
}

TEST(ServerProgram, ServesTheWebBuildOfItsOptionOrItsSettings) {
    const ScratchFolder folder;
    const std::string web = folder.path() + "/web";
    fs::create_directories(web);
    std::ofstream(web + "/index.html") << page;
    const std::string settings = folder.path() + "/settings.toml";
    std::ofstream(settings) << "[server]\nweb = \"" << web << "\"\n";

    // Both runs use the same data folder, so the second server starts on what the first left, and
    // the first has to have stopped by then.
    for (const std::vector<std::string>& how : {
             std::vector<std::string>{"--web", web},
             std::vector<std::string>{"--settings", settings},
         }) {
        std::vector<std::string> arguments{"--listen", "127.0.0.1:0", "--data-dir", folder.path() + "/data"};
        arguments.insert(arguments.end(), how.begin(), how.end());
        ServerProcess server(arguments);
        const httplib::Result reply = client_for(server.read_url()).Get("/");
        ASSERT_TRUE(reply) << how.front();
        EXPECT_EQ(reply->body, page);
        // The program must end by itself with code 0 on SIGTERM, not be killed by the signal.
        EXPECT_EQ(server.stop(SIGTERM), 0);
    }
    // A web folder that does not exist ends the program at the start with code 1, rather than
    // leaving a server that finds no page.
    ServerProcess missing(
        {"--listen", "127.0.0.1:0", "--data-dir", folder.path(), "--web", web + "/missing"});
    EXPECT_EQ(missing.wait(), 1);
}

}  // namespace
}  // namespace server::testing
