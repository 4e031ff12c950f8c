/*
 * Fixes the folder name that each server address gets and the order in which folders under earlier
 * names are looked for. Both functions are checked by plain tables, and the second asks a callback
 * which folders hold something, so no disk is touched.
 */
#include "platform/server_folder.h"

#include <gmock/gmock.h>

#include <set>

namespace {

// What the desktop has named these folders until now, as Qt read the addresses: players' data is there.
TEST(ServerFolder, NamesEachServerAsTheDesktopAlwaysHas) {
    // The host appears in lower case and without its port or user, but these still count: user@
    // changes the suffix after the dash. Colons of an IPv6 host are written as %3A.
    const std::pair<std::string, std::string> cases[] = {
        {"", "local"},
        {"https://game.example/", "game.example-7b60541595ed"},
        {"https://Game.Example:8443/shio/", "game.example-e96a8007474a"},
        {"https://user@game.example/", "game.example-13754597839a"},
        {"http://127.0.0.1:8080/", "127.0.0.1-0bc3c2f13ccd"},
        {"http://localhost:3000/", "localhost-f960fc983a2b"},
        {"http://[::1]:8080/", "%3A%3A1-8022836441d5"},
    };
    for (const auto& [url, folder] : cases) EXPECT_EQ(platform::server_folder(url), folder) << url;
}

TEST(ServerFolder, FindsWhatAnEarlierNameHoldsUntilTheFolderOfItsOwnHoldsSomething) {
    struct Case {
        std::set<std::string> holding;
        std::string found;
    };
    // The new folder wins whenever it holds something, then the earlier names in the order given.
    // If none does, the answer is the new one.
    const Case cases[] = {
        {{}, "new"},          {{"new"}, "new"},          {{"old"}, "old"},
        {{"older"}, "older"}, {{"old", "older"}, "old"}, {{"new", "old"}, "new"},
    };
    for (const Case& each : cases) {
        const auto holds = [&](const std::string& folder) { return each.holding.contains(folder); };
        EXPECT_EQ(platform::found_folder("new", {"old", "older"}, holds), each.found) << each.found;
    }
}

}  // namespace
