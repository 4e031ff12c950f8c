// The built-in content against the compiler's checks. Run this after every edit of content/.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>

#include "base/text.h"
#include "server/content/checks.h"
#include "server/content/compiler.h"
#include "server/content/reach.h"

namespace server::content {
namespace {

// The characters of an installed font family. Fontconfig prints them as ranges: "20-7e a7".
std::set<char32_t> characters_of(std::string_view family) {
    const std::string command = base::cat("fc-list --format='%{charset} ' ", family);
    const std::unique_ptr<FILE, int (*)(FILE*)> listing(popen(command.c_str(), "r"), pclose);
    std::set<char32_t> characters;
    unsigned first = 0;
    unsigned last = 0;
    for (int read = 0; (read = std::fscanf(listing.get(), "%x-%x", &first, &last)) > 0;) {
        for (char32_t c = first; c <= (read == 2 ? last : first); ++c) characters.insert(c);
    }
    return characters;
}

class BuiltinIsland : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(problems.empty()) << describe(problems); }

    std::set<std::string> names_within(const Horizon& horizon) const {
        std::set<std::string> names;
        for (const int id : obtainable_items(island, horizon)) names.insert(island.items.at(id).name);
        return names;
    }

    Problems problems;
    const Island island = read_island(bundled::content(), problems);
};

// This also proves that whatever the nine escapes need can be had, since every item must have a source.
TEST_F(BuiltinIsland, PassesEveryCheck) {
    check_island(island, problems);
    EXPECT_TRUE(problems.empty()) << describe(problems);
}

TEST_F(BuiltinIsland, IsWrittenInCharactersOfTheMainFont) {
    const auto characters = characters_of("MotoyaLMaru");
    ASSERT_FALSE(characters.empty()) << "the font is not installed";
    check_glyphs(
        bundled::content(), [&](char32_t c) { return characters.contains(c); }, problems);
    EXPECT_TRUE(problems.empty()) << describe(problems);
}

// What each of the nine ways off the island asks her to make or own, beyond what its story hands over:
// the voyages need water and food for a month, the dolphin warm clothes, the story fights a strong weapon.
TEST_F(BuiltinIsland, EveryEscapeCanBeReached) {
    struct Need {
        std::string_view what;
        std::function<bool(const Item&)> fits;
    };
    const auto made = [&](int id) {
        return Need{island.items.at(id).name, [id](const Item& item) { return item.id == id; }};
    };
    const Need raft = made(137), radio = made(138), sand = made(139), sonar = made(276), rocket = made(279),
               old_radio = made(277), old_map = made(295);
    const Need bottle{"a water container", [](const Item& item) { return item.capacity > 0; }};
    const Need provisions{"food that keeps a month", [](const Item& item) { return item.food.keeps >= 30; }};
    const Need warm{"clothes warm enough for the sea",
                    [](const Item& item) { return item.gear.warmth >= 2; }};
    const Need weapon{"a weapon for the big fights", [](const Item& item) {
                          return item.kind == Item::Kind::weapon && item.gear.attack >= 60;
                      }};
    const std::vector<std::pair<std::string_view, std::vector<Need>>> escapes{
        {"raft", {raft, bottle, provisions}},
        {"rescue by radio", {radio}},
        {"sand of time", {sand}},
        {"submarine", {sonar, rocket, weapon}},
        {"king of the island", {weapon}},
        {"poachers' boat", {weapon, bottle, provisions}},
        {"pirate ship", {old_radio, weapon, bottle, provisions}},
        {"rescue helicopter", {radio, old_map, weapon}},
        {"dolphin", {warm, weapon}},
    };
    std::vector<const Item*> owned;
    for (const int id : obtainable_items(island)) owned.push_back(&island.items.at(id));
    for (const auto& [escape, needs] : escapes) {
        for (const Need& need : needs) {
            const auto found =
                std::ranges::find_if(owned, [&](const Item* item) { return need.fits(*item); });
            EXPECT_NE(found, owned.end()) << escape << " needs " << need.what;
        }
    }
}

TEST_F(BuiltinIsland, TheStartingCellLetsAnyClubMakeCamp) {
    constexpr std::size_t grassland = 1;
    const auto clumsiest = names_within({.only_terrain = grassland, .levels = 1, .skill = 1});
    EXPECT_THAT(clumsiest, testing::IsSupersetOf({"石", "木の棒", "たき火", "焼きいも", "野草サラダ"}));

    const auto first_days = names_within({.only_terrain = grassland, .levels = 1, .skill = 11});
    EXPECT_THAT(first_days, testing::IsSupersetOf({"物見の足場", "草のテント", "草のベッド", "穴のトイレ",
                                                   "かご罠", "竹の水筒", "土鍋", "石のやり"}));
    for (const char* far_off : {"ヤシの実", "塩", "アジ", "かまど"})
        EXPECT_FALSE(first_days.contains(far_off)) << far_off;
}

}  // namespace
}  // namespace server::content
