/*
 * Builds one table row per verb from the requests' definitions, and lets that table drive both
 * directions of the envelope. Sealing checks the number of fields, digests the signed ones with
 * the salt that the verb's row selects, and puts the excerpt after the payload. Opening unwraps
 * the text, finds the row by the verb's name, uses it to divide the pieces into fields, and tests
 * the excerpt against a digest computed afresh from those fields.
 */
#include "protocol/envelope.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "protocol/requests.h"

namespace protocol {
namespace {

using settings::Salts;

// Positions count the fields after the verb, from 0; the verb itself is `verb_position`.
constexpr int verb_position = -1;

// One verb's row. `salt` is a pointer to member, so the table holds no salt itself: the caller's
// Salts supplies it for each digest. `signed_fields` and `free_text` are positions in
// Request::fields, except that `signed_fields` may also hold `verb_position`.
struct Shape {
    std::string_view name;
    std::string_view script;
    std::string Salts::*salt;
    int field_count;
    std::vector<int> signed_fields;
    std::optional<int> free_text;
    bool bearer = false;
};

// A definition that signs a field it does not have throws here, while the table is being built,
// and not when a request is sealed.
int position_of(const std::vector<std::string>& names, std::string_view name) {
    if (name == "verb") return verb_position;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) throw std::logic_error(base::cat("no field ", name));
    return static_cast<int>(found - names.begin());
}

template <IsRequest Message>
Shape shape_from() {
    const Framing& framing = Message::framing;
    const std::vector<std::string>& names = field_names<Message>();
    Shape shape{framing.name, framing.script, framing.salt,  base::count(names),
                {},           std::nullopt,   framing.bearer};
    for (const std::string_view name : base::field_names(framing.check)) {
        shape.signed_fields.push_back(position_of(names, name));
    }
    if (!framing.free_text.empty()) shape.free_text = position_of(names, framing.free_text);
    return shape;
}

template <IsRequest... Messages>
std::vector<Shape> shapes_of() {
    std::vector<Shape> table{shape_from<Messages>()...};
    int index = 0;
    // The fold compares from left to right, so the first message must have code 0, the next 1, and
    // so on. shape_of() and verb_named() convert between verb and index without a search key, so a
    // new verb needs its request at the same place in this list.
    if (!((base::code(Messages::verb) == index++) && ...)) throw std::logic_error("requests out of order");
    return table;
}

// In the order of `Verb`.
const std::vector<Shape>& shapes() {
    static const std::vector<Shape> table =
        shapes_of<Load, Init, Write, Saikai, Restart, Move, Voice, CheckDat, Reward>();
    return table;
}

const Shape& shape_of(Verb verb) {
    return shapes().at(base::code(verb));
}

std::optional<Verb> verb_named(std::string_view name) {
    const auto found = base::find(shapes(), name, &Shape::name);
    if (found == shapes().end()) return std::nullopt;
    return static_cast<Verb>(found - shapes().begin());
}

std::string digest_of(const Request& request, const Salts& salts) {
    const Shape& shape = shape_of(request.verb);
    std::vector<std::string_view> check;
    for (const int position : shape.signed_fields) {
        // The signed values keep the order of the framing's `check`. at() relies on the full
        // number of fields, which seal() and open() both establish before they come here.
        check.push_back(position == verb_position ? shape.name
                                                  : std::string_view(request.fields.at(position)));
    }
    return natto(base::join(check, ","), salts.*shape.salt);
}

// The fixed fields are taken from both ends; the pieces in between are the free text.
std::optional<std::vector<std::string>> fields_of(const Shape& shape, std::span<const std::string> pieces) {
    // With field_count 3, free_text 1 and pieces a, b, c, d, e, the surplus is 2: "a" is kept, the
    // next 2 + 1 pieces become "b:c:d", and "e" follows.
    const int surplus = base::count(pieces) - shape.field_count;
    if (surplus == 0) return std::vector(pieces.begin(), pieces.end());
    if (surplus < 0 || !shape.free_text) return std::nullopt;

    std::vector fields(pieces.begin(), pieces.begin() + *shape.free_text);
    fields.push_back(base::join(pieces.subspan(*shape.free_text, surplus + 1), ":"));
    base::append(fields, pieces.subspan(*shape.free_text + surplus + 1));
    return fields;
}

}  // namespace

std::string_view verb_name(Verb verb) {
    return shape_of(verb).name;
}

std::string_view script_name(Verb verb) {
    return shape_of(verb).script;
}

bool needs_bearer(Verb verb) {
    return shape_of(verb).bearer;
}

std::string seal(const Request& request, const Salts& salts, const Draw& draw) {
    const Shape& shape = shape_of(request.verb);
    if (base::count(request.fields) != shape.field_count) {
        throw std::invalid_argument(base::cat(shape.name, " takes ", shape.field_count, " fields"));
    }
    const Excerpt excerpt = make_str(digest_of(request, salts), draw);
    const std::string payload = base::cat(shape.name, ":", base::join(request.fields, ":"));
    // Before `::` only a namespace or type is looked up, so `base::cat` means the namespace
    // although the bare `base` is a function here.
    return base(base::cat(payload, ":", excerpt.plus_num, ":", excerpt.text), draw);
}

std::optional<Request> open(std::string_view dat, const Salts& salts) {
    const auto text = unbase(dat);
    if (!text || !base::is_valid_utf8(*text)) return std::nullopt;

    constexpr std::size_t framing = 3;  // the verb, the offset and the excerpt
    const std::vector<std::string> pieces = base::split(*text, ":");
    // Also keeps the unsigned subtractions below from wrapping round. Offset and excerpt are
    // counted from the end, so a ":" in the free text does not shift them.
    if (pieces.size() < framing) return std::nullopt;
    const auto verb = verb_named(pieces.front());
    const auto offset = base::parse_int(pieces[pieces.size() - 2]);
    if (!verb || !offset) return std::nullopt;

    auto fields = fields_of(shape_of(*verb), std::span(pieces).subspan(1, pieces.size() - framing));
    if (!fields) return std::nullopt;
    Request request{*verb, std::move(*fields)};
    if (!is_excerpt_of({*offset, pieces.back()}, digest_of(request, salts))) return std::nullopt;
    return request;
}

}  // namespace protocol
