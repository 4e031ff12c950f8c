/*
 * Turns the TOML files into trees of Node and lets the readers walk them through Value. Source
 * converts the files when it is built; after that, each step down by key, entry or element marks
 * the node it reaches as asked for. Source and its Values add to the same list of problems.
 * refuse_unknown_keys() reports what was never marked, so it belongs after the last reader. Values
 * point into files_, so the Source must outlive them.
 */
#include "server/content/source.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"

namespace server::content {
namespace {

Node convert(const toml::node& from, std::string_view key, std::string_view file);

// toml++ keeps a table sorted by key, but a recipe lists its ingredients as its author wrote them.
std::vector<Node> convert_table(const toml::table& table, std::string_view file) {
    std::vector<std::pair<const toml::key*, const toml::node*>> entries;
    for (const auto& [key, node] : table) entries.emplace_back(&key, &node);
    // Positions compare by line and then by column, so the keys of an inline table on one line
    // also keep their written order.
    base::sort(entries, [](const auto& a, const auto& b) {
        return a.second->source().begin < b.second->source().begin;
    });
    std::vector<Node> children;
    children.reserve(entries.size());
    for (const auto& [key, node] : entries) children.push_back(convert(*node, key->str(), file));
    return children;
}

Node convert(const toml::node& from, std::string_view key, std::string_view file) {
    Node node;
    node.key = key;
    node.place = {file, static_cast<int>(from.source().begin.line)};
    if (const auto* table = from.as_table()) {
        node.children = convert_table(*table, file);
    } else if (const auto* list = from.as_array()) {
        node.type = Node::Type::list;
        // Elements inherit the key of their list, so a refusal of one can still name it.
        for (const auto& element : *list) node.children.push_back(convert(element, key, file));
    } else if (const auto* text = from.as_string()) {
        node.type = Node::Type::text;
        node.text = text->get();
    } else if (const auto* flag = from.as_boolean()) {
        node.type = Node::Type::flag;
        node.number = flag->get() ? 1 : 0;
    } else if (const auto number = from.value<double>(); number && std::isfinite(*number)) {
        node.type = Node::Type::number;
        node.number = *number;
    } else {
        node.type = Node::Type::other;
    }
    return node;
}

// Descends only into what was asked for, so an unknown table gives one report and not one for each
// key inside it. Unmarked list elements are passed over, as they have no key of their own to
// report.
void refuse_unasked(const Node& node, Problems& problems) {
    for (const Node& child : node.children) {
        if (child.asked_for) {
            refuse_unasked(child, problems);
        } else if (node.type == Node::Type::table) {
            problems.push_back({child.place, base::cat("unknown key '", child.key, "'")});
        }
    }
}

}  // namespace

Value Value::child(Node& node) const {
    node.asked_for = true;
    return {&node, node.key, node.place, *problems_};
}

Value Value::operator[](std::string_view key) const {
    if (node_ && expect(Node::Type::table, "a table")) {
        for (Node& node : node_->children) {
            if (node.key == key) return child(node);
        }
    }
    // The absent value takes the place of its parent, so a later "is missing" points to the table
    // that lacks the key. Nothing is reported here, because the key may be optional.
    return {nullptr, key, place_, *problems_};
}

std::vector<Value> Value::entries() const {
    if (!node_ || !expect(Node::Type::table, "a table")) return {};
    std::vector<Value> values;
    // Listing a table marks all its keys as known. Unknown keys can then only turn up inside the
    // entries.
    for (Node& node : node_->children) values.push_back(child(node));
    return values;
}

std::vector<Value> Value::elements() const {
    if (!node_) return {};
    if (!is_list()) return {*this};
    std::vector<Value> values;
    for (Node& node : node_->children) values.push_back(child(node));
    return values;
}

// With the range 1 to 99, 2.0 passes as 2, while 2.5 and 100 are refused and give 1. An absent
// value is refused as well, so optional numbers go through integer_or().
int Value::integer(Range range) const {
    if (!expect(Node::Type::number, "a number")) return range.low;
    const double number = node_->number;
    if (number == std::floor(number) && number >= range.low && number <= range.high) {
        return base::to_int(number);
    }
    refuse(base::cat("'", key_, "' must be a whole number from ", range.low, " to ", range.high));
    return range.low;
}

double Value::real() const {
    return expect(Node::Type::number, "a number") ? node_->number : 0;
}

bool Value::flag() const {
    return node_ && expect(Node::Type::flag, "true or false") && node_->number != 0;
}

int Value::word(Words words) const {
    if (!expect(Node::Type::text, "a text")) return 0;
    const auto found = base::find(words, node_->text);
    // The test for an empty word keeps "" in a file from matching a gap. With the words "",
    // "stomach_ache" and "cold", "cold" gives 2 and "" is refused. The 0 after a refusal may
    // itself be the code of a real word.
    if (found != words.end() && !found->empty()) return static_cast<int>(found - words.begin());
    std::vector<std::string_view> allowed(words.begin(), words.end());
    std::erase(allowed, "");
    refuse(base::cat("'", key_, "' must be one of: ", base::join(allowed, ", ")));
    return 0;
}

std::string Value::text() const {
    return expect(Node::Type::text, "a text") ? checked_text(node_->text) : "";
}

std::string Value::key_as_text() const {
    return checked_text(key_);
}

std::string Value::checked_text(std::string_view text) const {
    // These texts are later joined into records with such separators, where a stray one would
    // shift the fields behind it.
    if (text.find_first_of("|,:\n\r") != std::string_view::npos) {
        refuse(base::cat("'", text, "' holds a separator (a bar, comma, colon or line break)"));
    } else if (text.empty() || text == "@" || text == "x" || text[0] == '*' || text[0] == 't') {
        refuse(base::cat("'", text, "' is empty or would be taken for a command or a hole"));
    }
    return std::string(text);
}

void Value::refuse(std::string reason) const {
    problems_->push_back({place_, std::move(reason)});
}

bool Value::expect(Node::Type type, std::string_view what) const {
    if (node_ && node_->type == type) return true;
    refuse(node_ ? base::cat("'", key_, "' must be ", what) : base::cat("'", key_, "' is missing"));
    return false;
}

Source::Source(base::Bundle files, Problems& problems) : problems_(problems) {
    for (const auto& [path, bytes] : files) {
        // A syntax error costs only its own file. That file never enters files_, so asking for it
        // later also reports it as missing.
        try {
            files_.push_back(convert(toml::parse(bytes), path, path));
        } catch (const toml::parse_error& error) {
            const Place place{path, static_cast<int>(error.source().begin.line)};
            problems_.push_back({place, std::string(error.description())});
        }
    }
}

Value Source::file(std::string_view path) {
    for (Node& node : files_) {
        if (node.key != path) continue;
        node.asked_for = true;
        return {&node, path, node.place, problems_};
    }
    problems_.push_back({{path, 1}, "the file is missing"});
    return {nullptr, path, {path, 1}, problems_};
}

void Source::refuse_unknown_keys() const {
    for (const Node& node : files_) {
        if (node.asked_for) {
            // A file that was never asked for is reported once as a whole, without its keys.
            refuse_unasked(node, problems_);
        } else {
            problems_.push_back({node.place, "unknown file"});
        }
    }
}

}  // namespace server::content
