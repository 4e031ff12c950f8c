// The compiler against bad content: the built-in files, each time with one mistake.
#include <gmock/gmock.h>

#include "base/text.h"
#include "server/content/checks.h"
#include "server/content/compiler.h"
#include "tests/server/content/draft.h"

namespace server::content {
namespace {

using testing::HasSubstr;

// Feeds the compiler content with a known mistake and looks for the complaint that it must draw.
// The two tests with tables edit a fresh Draft for each row and pass it to complaints(), which
// reads the files and runs check_island only if reading found nothing, so a mistake in reading
// hides whatever the later checks would say. The last two tests skip the draft: one alters an
// Island already read, the other checks the glyphs of a small file of its own, and both compare
// the full list of problems.
std::string complaints(const Draft& draft) {
    Problems problems;
    const Island island = read_island(draft.files(), problems);
    if (problems.empty()) check_island(island, problems);
    return describe(problems);
}

// The complaint is matched together with its file and line, so a row fails if the right reason is
// given at the wrong place.
struct Addition {
    std::string file;
    std::string keys;  // of a new entry, after its name and id
    int line;          // among the keys, from 1; 0 is the entry's own
    std::string reason;
};

TEST(ContentRefusals, ABadEntryIsNamedWithItsFileAndLine) {
    const std::string text = "text = '説明'\n";
    const std::string recipe = text + "skill = 1\nminutes = 10\n";
    // Enough for an animal to be read, but with no place to live. The rows that add drops
    // therefore still lack a home and look only for their own complaint.
    const std::string beast = "stats = [9, 9, 9]\nattack = 'かんだ。'\nkilling = 'かまれて'\n";
    const std::vector<Addition> additions{
        {"items/materials.toml", text + "colour = 3", 2, "unknown key 'colour'"},
        {"items/materials.toml", text + "found = { desert = 1 }", 2, "unknown key 'desert'"},
        {"items/materials.toml", text + "stamina = 3", 2, "unknown key 'stamina'"},
        {"items/materials.toml", "text = ", 1, "Error while parsing"},
        {"items/materials.toml", "text = 7", 1, "'text' must be a text"},
        {"items/materials.toml", "text = '右|左'", 1, "'右|左' holds a separator"},
        {"items/materials.toml", "text = '*復活'", 1, "'*復活' is empty or would be taken for a command"},
        {"items/materials.toml", "", 0, "'text' is missing"},
        {"items/materials.toml", text, 0, "新顔 has no source"},
        {"items/materials.toml", text + "found = { beach = 1 }\nnear = 'geyser'", 0, "新顔 has no source"},
        {"items/materials.toml", text + "found = { beach = 1 }", 0, "no recipe needs 新顔"},
        {"items/foods.toml",
         text + "stamina = 5\nkeeps = 9\nrat_proof = true\nthrown = { type = 'club', attack = 3 }", 5,
         "a food that rats leave alone cannot be thrown"},
        {"items/foods.toml", text + "stamina = 5\nkeeps = 9\nraises = { strength = { chance = 5, by = 0 } }",
         4, "'by' must not be 0"},
        {"items/facilities.toml", text + "kind = 'bed'\nlevel = 4", 3,
         "'level' must be a whole number from 1 to 3"},
        {"items/tools.toml", recipe + "needs = { '霞' = 1 }", 4, "unknown item '霞'"},
        {"items/tools.toml", recipe + "needs = { '新顔' = 1 }", 0,
         "新顔 can never be made: 新顔 cannot be had"},
        {"items/tools.toml", recipe + "water = 9\ndurability = 9\nuses = { '新顔' = 1 }", 0,
         "新顔 can never be made"},
        {"items/tools.toml", recipe + "water = 9\nafter = { crafted = '新顔' }", 0, "新顔 can never be made"},
        {"items/tools.toml", recipe + "water = 9\nafter = { held = { 'バナナ' = 1 } }", 0,
         "バナナ is not a counted item"},
        {"items/tools.toml", recipe + "water = 9\nafter = { collected = { '石' = 1 } }", 0,
         "石 is never noticed when it is collected"},
        {"items/tools.toml", recipe + "water = 9\nafter = { collected = { '部品Y' = 1 } }", 0,
         "部品Y is never noticed when it is collected"},
        {"items/tools.toml", recipe + "needs = { 'たる' = 1 }", 0, "たる cannot be an ingredient"},
        {"items/tools.toml", recipe + "water = 9\nuses = { '石' = 1 }", 0, "石 cannot be used as a tool"},
        {"items/tools.toml",
         recipe + "needs = { '石' = 1, '砂' = 1, '骨' = 1 }\nuses = { '刃物' = 1, '斧' = 1, '火' = 1 }", 0,
         "新顔 needs 17 lines"},
        {"items/tools.toml", text + "wayfinding = 1\nfound = { beach = 2 }", 0,
         "新顔 works only when it is crafted"},
        {"animals/wildlife.toml", beast, 0, "新顔 lives nowhere"},
        {"animals/wildlife.toml", beast + "drops = { 'たき火' = 50 }", 0, "たき火 cannot be dropped"},
        {"animals/wildlife.toml", beast + "drops = { '部品X' = 50 }", 0,
         "部品X may only be given by its story"},
    };
    for (const auto& [file, keys, line, reason] : additions) {
        // A new draft for each row, or the entries called 新顔 would pile up and clash with one
        // another.
        Draft draft;
        const int first = draft.append(file, "['新顔']\nid = 900\n" + keys + "\n");
        const int expected_line = line == 0 ? first : first + 1 + line;
        EXPECT_THAT(complaints(draft),
                    HasSubstr(base::cat("content/", file, ":", expected_line, ": ", reason)));
    }
}

// The text in from must occur in the file, and only its first occurrence is replaced. No line is
// given, so these rows survive edits that shift the built-in entries.
struct Edit {
    std::string file;
    std::string from;
    std::string to;
    std::string reason;
};

TEST(ContentRefusals, AnEditThatBreaksTheWholeIsRefused) {
    // The ids end in a line break so that 14 does not match 140. The last row needs no knowledge
    // of the present share: it sets nothing to 0 and leaves the old number to a key called was, so
    // the sum no longer comes to 100.
    const std::vector<Edit> edits{
        {"items/foods.toml", "id = 86\n", "id = 1\n", "id 1 already belongs to 木の枝"},
        {"items/foods.toml", "[\"カロリーブロック\"]", "[\"石\"]", "there is already an item called 石"},
        {"items/tools.toml", "id = 14\n", "id = 900\n", "the game needs item 14 to be a container"},
        {"items/weapons.toml", "id = 27\n", "id = 27\nsafety_only = true\n",
         "item 27 to be a weapon that rivals"},
        {"animals/story.toml", "id = 48\n", "id = 48\nday = { ruins = 5 }\n", "ライオン belongs to a story"},
        {"stickers.toml", "id = 2\n", "id = 40\n", "sticker ids must run 1, 2, 3"},
        {"stickers.toml", "collect = \"木の枝\"", "collect = \"木炭\"", "asks for what is never counted"},
        {"starting_items.toml", "[\"たき火\"]", "[\"かご罠\"]", "かご罠 cannot be a starting item"},
        {"encounters.toml", "nothing = ", "nothing = 0, was = ", "must add up to 100"},
    };
    for (const auto& [file, from, to, reason] : edits) {
        Draft draft;
        // If the text is not found, replace() records a failure and returns, and the loop goes on
        // with unedited content.
        draft.replace(file, from, to);
        EXPECT_THAT(complaints(draft), HasSubstr(reason));
    }
}

// Entries are moved to another class, not removed, so that just the wanted buckets run dry. The
// first index is the level counted from 0, and the value is the class.
TEST(ContentRefusals, ABucketThatADrawNeedsMustNotRunOut) {
    constexpr std::size_t forest = 2, ruins = 5;
    Problems problems;
    Island island = read_island(bundled::content(), problems);
    for (auto& [id, item] : island.items) {
        // Level 2 of the forest loses its food of class 1 to class 2; finds that are not edible
        // stay where they are.
        if (item.edible() && item.found[1][forest] == 1) item.found[1][forest] = 2;
        if (item.limit == 0 && item.fished[2] == 1) item.fished[2] = 2;
        // Items with a limit are put into the emptied class, yet the complaint is still expected:
        // what can run out does not fill a bucket.
        if (item.limit > 0) item.fished[2] = 1;
    }
    for (auto& [id, animal] : island.animals) {
        // Level 1 of the ruins by night loses its class 2 to class 3.
        if (animal.night[0][ruins] == 2) animal.night[0][ruins] = 3;
    }
    // Called alone, since the moves above could upset other checks of the island and add to the
    // list.
    check_buckets(island, problems);
    EXPECT_EQ(describe(problems),
              "content/items/foods.toml:1: nothing of class 1 to find: forest, level 2\n"
              "content/animals/wildlife.toml:1: no animal of class 2: ruins, level 1, night\n"
              "content/items/foods.toml:1: nothing of class 1 for a rod of level 3\n");
}

TEST(ContentRefusals, AMissingGlyphIsNamedWithItsLine) {
    const std::array files{base::BundledFile{"names.toml", "names = [\n'髙橋 花']\n"}};
    Problems problems;
    // The predicate stands in for the fonts, so no font need be installed. It receives whole
    // characters, not bytes, and refuses just one, so the others in the file must pass without a
    // complaint.
    check_glyphs(
        files, [](char32_t character) { return character != U'髙'; }, problems);
    EXPECT_EQ(describe(problems), "content/names.toml:2: the fonts lack 髙\n");
}

}  // namespace
}  // namespace server::content
