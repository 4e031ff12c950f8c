#include "tools/bench/server/replies.h"

#include <fmt/core.h>

#include <random>
#include <string>
#include <vector>

#include "tools/bench/server/client.h"

#include "base/list.h"
#include "base/text.h"
#include "protocol/result_texts.h"
#include "server/grades.h"
#include "server/store/store.h"
#include "tests/server/honest_diary.h"
#include "tests/server/over_http.h"
#include "tests/server/scratch_database.h"
#include "tests/server/scratch_folder.h"

namespace bench {
namespace {

using namespace server;
using namespace server::testing;

// Every list shows so many.
constexpr int ranked_rows = 99;

// The most days that a result may claim, and so the longest diary: of characters that each take three
// bytes in a reply.
constexpr int most_days = 100'000;

// What each row's diary is made of. Its digits are drawn afresh for each row, so that no two rows are alike,
// as no two players' diaries are, and compression finds what it would in theirs.
struct Rows {
    std::string name;
    std::string diary;
    int days = 0;

    std::string diary_of(std::mt19937& random) const {
        std::string made = diary;
        for (char& c : made) {
            if (c >= '0' && c <= '9') c = static_cast<char>('0' + random() % 10);
        }
        return made;
    }
};

struct Sizes {
    std::size_t load = 0, load_sent = 0, write = 0, write_sent = 0;
};

// Rows of as many accounts, each at the top of all four lists.
void fill(Store& store, const Rows& rows) {
    std::mt19937 random(1);
    store.transaction([&] {
        for (int i = 0; i < ranked_rows; ++i) {
            const Account account = store.add_account(base::cat("bounds", i));
            const int user = account.id;
            const int total = 150'000 - i;
            store.add_result({
                .run =
                    store.add_run({.user = user, .family_name = "浜野", .given_name = "なぎさ", .club = 1}),
                .user = user,
                .period = 1,
                .date = 20260301,
                .end_code = "1100001",
                .scores = {total, total / 2, total / 4, total / 4},
                .days = rows.days,
                .title = 1,
                .diary = rows.diary_of(random),
            });
            store.save(standing_of(user, 1, store.finishes_of(user)));
        }
    });
}

Sizes replies_with(const Rows& rows, const char* cluster) {
    const ScratchFolder folder;
    const ScratchDatabase database(cluster ? cluster : "");
    {
        Store store(folder.path(), database.parameters());
        fill(store, rows);
    }
    // The stand-alone server, which compresses its replies as the proxy in front of it would send them.
    std::vector<std::string> arguments = {"--listen", "127.0.0.1:0", "--data-dir", folder.path()};
    base::append(arguments, database.arguments());
    const ServerProcess server(arguments);
    Client client(server.read_url(), true);
    Player player;
    Sizes sizes;
    const auto post = [&](const protocol::Request& request, std::size_t& size, std::size_t& sent) {
        const std::string body = body_of(request);
        const std::string_view reply =
            client.post({protocol::script_name(request.verb), body,
                         protocol::needs_bearer(request.verb) ? player.device : ""});
        const std::string whole = client.was_compressed() ? inflated(reply) : std::string(reply);
        size = whole.size();
        sent = client.body_size();
        return protocol::Form::decode(whole);
    };
    const protocol::Form launched = post(player.load_request(), sizes.load, sizes.load_sent);
    player.user = launched["usr_id"];
    player.device = launched["device_id"];
    std::size_t ignored = 0;
    player.run = post(player.init_request(), ignored, ignored)["magic_no"];
    post(player.write_request(), sizes.write, sizes.write_sent);
    return sizes;
}

void print(const Rows& rows, const Sizes& sizes, const Sizes* against) {
    const auto ratio = [&](std::size_t size, std::size_t honest) {
        return against ? fmt::format(" ({:.2f}×)", static_cast<double>(size) / static_cast<double>(honest))
                       : "";
    };
    fmt::print("  {} ({} bytes, {} days): load {} KB{}, {} KB{} as sent; write {} KB{}, {} KB{} as sent\n",
               rows.name, rows.diary.size(), rows.days, sizes.load / 1024,
               ratio(sizes.load, against ? against->load : 1), sizes.load_sent / 1024,
               ratio(sizes.load_sent, against ? against->load_sent : 1), sizes.write / 1024,
               ratio(sizes.write, against ? against->write : 1), sizes.write_sent / 1024,
               ratio(sizes.write_sent, against ? against->write_sent : 1));
}

}  // namespace

void measure_replies(const char* cluster) {
    const std::size_t longest = protocol::longest_diary(most_days);
    const Rows honest{"the longest honest diaries", std::string(honest_diary), honest_days};
    const Rows cases[] = {
        {"at the bound, shaped as a diary",
         base::repeat("a#di#a_id2#di_co#w#3#時間帯id#2#g#5#d#100001#t#23#h#144002879 ", 20)
             .substr(0, longest),
         most_days},
        // As many of the characters that a reply escapes as a diary may have: the keys of kanji, and "#"s.
        {"at the bound, the most escaped",
         base::repeat("時間帯id#1#地点#1#量#1#a#x#g#1#d#1#t#1#h#1#w#1#e#1#b#1#r#1 ", 20).substr(0, longest),
         most_days},
    };
    std::vector<const char*> clusters = {nullptr};
    if (cluster) clusters.push_back(cluster);
    for (const Rows& rows : cases) {
        if (!protocol::is_diary(rows.diary, rows.days)) throw std::runtime_error(rows.name + ": not a diary");
    }
    for (const char* where : clusters) {
        fmt::print("{} ranked rows of as many accounts, {}:\n", ranked_rows, where ? "PostgreSQL" : "SQLite");
        const Sizes base = replies_with(honest, where);
        print(honest, base, nullptr);
        for (const Rows& rows : cases) print(rows, replies_with(rows, where), &base);
    }
}

}  // namespace bench
