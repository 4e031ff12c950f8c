// The built-in content against the compiler's checks. Run this after every edit of content/.
#include <gmock/gmock.h>

#include <cstdio>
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
