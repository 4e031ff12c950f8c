/*
 * Reads the stickers and the starting offers into the island. Each entry is taken apart through
 * Value, which reports a bad field and returns a usable one, so the loops carry on to the next
 * entry and one run reports many mistakes. Items and animals are looked up by name in the Reading,
 * so both must have been declared before read_rewards runs.
 */
#include <set>

#include "base/text.h"
#include "server/content/reading.h"

namespace server::content {
namespace {

// The first condition key found decides the kind, in the order of the tests below. A second one in
// the same entry is never fetched and so stays open to the report of unknown keys. The same goes
// for a `count` beside a kind that does not read it.
void read_sticker_condition(const Value& entry, const Reading& reading, Sticker& sticker) {
    using enum Sticker::Kind;
    constexpr std::array<std::string_view, 3> illnesses{"", "stomach_ache", "cold"};
    // "raft" at position 0 becomes 11 and "dolphin" at position 8 becomes 19.
    constexpr int first_ending = 11;
    constexpr std::array<std::string_view, 9> endings{"raft",        "rescue",     "sand_of_time",
                                                      "submarine",   "king",       "poachers_boat",
                                                      "pirate_ship", "helicopter", "dolphin"};
    const auto set = [&](Sticker::Kind kind, int subject) {
        sticker.kind = kind;
        sticker.subject = subject;
        if (kind == collect || kind == hunt || kind == illness)
            sticker.count = entry["count"].integer(positive);
    };
    if (const Value days = entry["survive"]) return set(survive, days.integer(positive));
    if (const Value item = entry["collect"]) return set(collect, reading.items.by_text(item));
    if (const Value count = entry["big_game"]) return set(big_game, count.integer(positive));
    if (const Value animal = entry["hunt"]) return set(hunt, reading.animals.by_text(animal));
    if (const Value kind = entry["illness"]) return set(illness, kind.word(illnesses));
    if (const Value days = entry["escape_within"]) return set(escape_within, days.integer(positive));
    if (const Value end = entry["ending"]) return set(ending, first_ending + end.word(endings));
    entry.refuse("a sticker needs a condition");
}

void read_stickers(const Value& file, Reading& reading) {
    std::vector<Sticker>& stickers = reading.island.stickers;
    for (const Value& entry : file.entries()) {
        Sticker sticker;
        sticker.id = entry["id"].integer({1, 999});
        sticker.place = entry.place();
        sticker.name = entry.key_as_text();
        sticker.secret = entry["secret"].flag();
        read_sticker_condition(entry, reading, sticker);
        // The size is taken before the push, so the third entry must have id 3. sticker_record()
        // works out page and cell from the id alone. A refused sticker is still added, so one
        // wrong id does not make the later ones fail too.
        if (sticker.id != std::ssize(stickers) + 1) entry.refuse("sticker ids must run 1, 2, 3 and so on");
        stickers.push_back(std::move(sticker));
    }
}

void read_offers(const Value& file, Reading& reading) {
    std::set<int> numbers;
    for (const Value& entry : file.entries()) {
        const Offer offer{.terms = {.number = entry["number"].integer(positive),
                                    .item = reading.items.by_key(entry),
                                    .cost = entry["cost"].integer({1, 99999}),
                                    .hidden = entry["hidden"].flag(),
                                    .safety_only = entry["safety_only"].flag()},
                          .place = entry.place(),
                          .text = entry["text"].text(),
                          .count = entry["count"].integer_or(1, {1, 99})};
        // The number is claimed even if the offer is dropped below.
        if (!numbers.insert(offer.terms.number).second) {
            entry.refuse(base::cat("number ", offer.terms.number, " is taken"));
        }
        // An unknown item gives 0 and has already been reported by by_key().
        if (offer.terms.item != 0) reading.island.offers.push_back(offer);
    }
}

}  // namespace

void read_rewards(Source& source, Reading& reading) {
    read_stickers(source.file("stickers.toml"), reading);
    read_offers(source.file("starting_items.toml"), reading);
}

}  // namespace server::content
