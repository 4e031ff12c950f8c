// The TOML files of content/, read with suspicion. A value that is missing, of the wrong type or out
// of range is reported with its file and line and a harmless one is returned in its place, so one
// run finds every mistake. Keys that nobody asked for are reported at the end.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bundle.h"
#include "server/content/problem.h"

namespace server::content {

struct Node {
    enum class Type { table, list, text, number, flag, other };

    Type type = Type::table;
    std::string key;
    Place place;
    std::string text;
    double number = 0;
    std::vector<Node> children;  // in the order of the file
    bool asked_for = false;
};

struct Range {
    int low = 0;
    int high = 0;
};

// The words that a key accepts. A word's position is its code, and an empty word is a gap.
using Words = std::span<const std::string_view>;

// One value of a file, or the absence of one.
class Value {
public:
    Value(Node* node, std::string_view key, Place place, Problems& problems)
        : node_(node), key_(key), place_(place), problems_(&problems) {}

    explicit operator bool() const { return node_ != nullptr; }
    bool is_list() const { return node_ && node_->type == Node::Type::list; }
    std::string_view key() const { return key_; }
    Place place() const { return place_; }

    Value operator[](std::string_view key) const;
    std::vector<Value> entries() const;   // of a table; none when absent
    std::vector<Value> elements() const;  // of a list; a single value counts as a list of one

    int integer(Range range) const;
    int integer_or(int fallback, Range range) const { return node_ ? integer(range) : fallback; }
    double real() const;
    bool flag() const;  // false when absent
    int word(Words words) const;
    int word_or(int fallback, Words words) const { return node_ ? word(words) : fallback; }

    // Texts that the player reads, refused when they would break a reply or a message script.
    std::string text() const;
    std::string text_or(std::string_view fallback) const { return node_ ? text() : std::string(fallback); }
    std::string key_as_text() const;

    void refuse(std::string reason) const;

private:
    bool expect(Node::Type type, std::string_view what) const;
    Value child(Node& node) const;
    std::string checked_text(std::string_view text) const;

    Node* node_;
    std::string_view key_;
    Place place_;
    Problems* problems_;
};

class Source {
public:
    Source(base::Bundle files, Problems& problems);

    Value file(std::string_view path);
    void refuse_unknown_keys() const;

private:
    std::deque<Node> files_;
    Problems& problems_;
};

}  // namespace server::content
