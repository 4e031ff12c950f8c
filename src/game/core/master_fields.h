// Reads the fields of a master's text strictly, so that nothing out of range gets into the game.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/masters.h"

namespace core {

// Says what is wrong. Thrown out of a `MasterRow`, it also names the record and the field.
struct MalformedField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Far above any honest value, and low enough for sums and products of them to stay in 32 bits.
inline constexpr int largest_integer = 10'000'000;

// Each of these throws MalformedField. An empty token is 0.
double real_token(std::string_view token);
int int_token(std::string_view token);
int int_token(std::string_view token, int lowest, int highest);

// The blank-separated tokens of a text, which must come in whole groups of `group_size`.
Tokens tokens_of(std::string_view text, int group_size = 1);

// The "/" parts of a text, of which there must be `count`.
std::vector<std::string> parts_of(std::string_view text, int count);

// One record of a master's text.
class MasterRow {
public:
    MasterRow(std::string_view master, int id, std::vector<std::string> fields);

    int id() const { return id_; }
    bool is_hole() const { return text(1) == "x"; }

    const std::string& text(int field) const { return fields_.at(field); }
    bool has(int field) const { return !text(field).empty(); }
    double real(int field) const;
    int integer(int field) const;
    int integer(int field, int lowest, int highest) const;

    // Exactly `count` integers, or that many zeros for an empty field.
    std::vector<int> integers(int field, int count) const;
    // The same, but those missing at the end are 0.
    std::vector<int> leading_integers(int field, int count) const;

    // 0 for an ordinary record, or the one special terrain where it is met.
    SpecialTerrain special_terrain(int field) const;
    Toxins toxins(int field) const;

    // Enters the record into the rarity buckets of `count` places by the classes in the field.
    template <class BucketsAt>
    void enter_by_class(int field, int count, BucketsAt buckets_at) const {
        int place = 0;
        for (const int rarity : rarity_classes(field, count)) {
            if (rarity > 0) buckets_at(place).at(rarity - 1).push_back(id_);
            ++place;
        }
    }

    // Hands the field's text to `parse`, and adds the place to whatever it finds wrong.
    template <class Parse>
    auto read(int field, Parse parse) const {
        try {
            return parse(text(field));
        } catch (const MalformedField& fault) {
            fail(field, fault.what());
        }
    }

    [[noreturn]] void fail(int field, std::string_view problem) const;

private:
    std::vector<int> rarity_classes(int field, int count) const;

    std::string_view master_;
    int id_;
    std::vector<std::string> fields_;
};

// Cuts a master's text into its records, holes included.
std::vector<MasterRow> rows_of(std::string_view master, std::string_view text, std::string_view separator,
                               int record_size);

}  // namespace core
