#include "web/server_folders.h"

#include <gtest/gtest.h>

namespace web {
namespace {

// The earlier names are those that the page gave these servers' folders until now: a player's database is
// there, and must still be found.
TEST(ServerFolders, KeepTheNameThatThePageGaveEachServerBefore) {
    struct Case {
        std::string url;
        std::string named;
        std::string earlier;
    };
    const Case cases[] = {
        {"https://game.example/", "game.example-7b60541595ed/", "game.example-7b60541595ed/"},
        {"https://Game.Example:8443/shio/", "game.example-e96a8007474a/", "Game.Example8443-e96a8007474a/"},
        {"http://127.0.0.1:8080/", "127.0.0.1-0bc3c2f13ccd/", "127.0.0.18080-0bc3c2f13ccd/"},
    };
    for (const Case& each : cases) {
        const ServerFolders folders = server_folders(each.url);
        EXPECT_EQ(folders.named, each.named) << each.url;
        EXPECT_EQ(folders.earlier, each.earlier) << each.url;
    }
}

}  // namespace
}  // namespace web
