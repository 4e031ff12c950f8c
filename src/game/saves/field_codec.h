// Turns the game's state into structured values and back, by the FIELDS lists of its structs. A save
// writes its CBOR straight from the game's values, in the very bytes that the library would give for the
// tree of those values, so that no tree is built for it.
// Private to save_record.cpp: the JSON library is slow to compile.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/fields.h"
#include "base/list.h"
#include "base/number.h"

namespace saves::codec {

using Value = nlohmann::json;

// The bits of a number, as std::bit_cast reads them (which the web build's library lacks).
template <class Bits, class Number>
Bits bits_of(Number number) {
    static_assert(sizeof(Bits) == sizeof(Number));
    Bits bits;
    std::memcpy(&bits, &number, sizeof bits);
    return bits;
}

// A stored value is not of the kind that its field holds.
struct Mismatch : std::runtime_error {
    explicit Mismatch(const Value& value)
        : std::runtime_error(std::string("unexpected ") + value.type_name()) {}
};

// Appends CBOR as `Value::to_cbor` writes it: every length and integer in its shortest head, a number
// as a 32-bit float when that holds it exactly, not-a-number and the infinities as half floats. The
// keys of a map must come in the order of their bytes, as the library keeps them.
//
// A record is some ten thousand small items, so each is written through a cursor into room that the
// string already has, not by the string's own appends: the string is sized to its capacity (doubled
// when full) while writing, and `finish`, or the writer's end, cuts it to what was written. Reserve what
// a long text will need before writing it.
class CborWriter {
public:
    explicit CborWriter(std::string& out) : out_(out), used_(out.size()) {
        out_.resize(std::max(out_.capacity(), used_ + smallest_room));
    }
    ~CborWriter() { finish(); }
    CborWriter(const CborWriter&) = delete;
    CborWriter& operator=(const CborWriter&) = delete;

    void finish() { out_.resize(used_); }

    void null() { byte(0xF6); }
    void boolean(bool value) { byte(value ? 0xF5 : 0xF4); }
    void integer(std::int64_t value) {
        if (value >= 0) return head(0, static_cast<std::uint64_t>(value));
        head(1, static_cast<std::uint64_t>(-1 - value));
    }
    void real(double value) {
        if (std::isnan(value)) return bytes({0xF9, 0x7E, 0x00});
        if (std::isinf(value))
            return bytes({0xF9, value > 0 ? std::uint8_t{0x7C} : std::uint8_t{0xFC}, 0x00});
        const bool fits_float = value >= std::numeric_limits<float>::lowest() &&
                                value <= std::numeric_limits<float>::max() &&
                                bits_of<std::uint64_t>(static_cast<double>(static_cast<float>(value))) ==
                                    bits_of<std::uint64_t>(value);
        if (fits_float) {
            tagged(0xFA, bits_of<std::uint32_t>(static_cast<float>(value)), 4);
        } else {
            tagged(0xFB, bits_of<std::uint64_t>(value), 8);
        }
    }
    void text(std::string_view value) {
        head(3, value.size());
        encoded(value);
    }
    void array(std::size_t size) { head(4, size); }
    void map(std::size_t size) { head(5, size); }
    // A value that is already CBOR.
    void encoded(std::string_view cbor) {
        if (!cbor.empty()) std::memcpy(room(cbor.size()), cbor.data(), cbor.size());
    }

private:
    static constexpr std::size_t smallest_room = 16;

    // `size` bytes to write at once, after those written.
    char* room(std::size_t size) {
        if (out_.size() - used_ < size) out_.resize(std::max(2 * out_.size(), used_ + size));
        char* const at = out_.data() + used_;
        used_ += size;
        return at;
    }
    void byte(std::uint8_t value) { *room(1) = static_cast<char>(value); }
    void bytes(std::initializer_list<std::uint8_t> values) {
        char* at = room(values.size());
        for (const std::uint8_t value : values) *at++ = static_cast<char>(value);
    }
    // A first byte and `size` bytes of the value, big-endian.
    void tagged(std::uint8_t first, std::uint64_t value, int size) {
        char* const at = room(static_cast<std::size_t>(size) + 1);
        at[0] = static_cast<char>(first);
        for (int i = size; i > 0; --i, value >>= 8) at[i] = static_cast<char>(value & 0xFF);
    }
    // A major type and a count or number, in the fewest bytes: up to 23 in the first byte, else 24 to 27
    // there for 1, 2, 4 or 8 bytes that follow.
    void head(int major, std::uint64_t value) {
        const auto type = static_cast<std::uint8_t>(major << 5);
        if (value <= 0x17) return byte(static_cast<std::uint8_t>(type | value));
        constexpr std::array<std::uint64_t, 3> largest{0xFF, 0xFFFF, 0xFFFFFFFF};
        std::size_t wider = 0;
        while (wider < largest.size() && value > largest[wider]) ++wider;
        tagged(static_cast<std::uint8_t>(type | (0x18 + wider)), value, 1 << wider);
    }

    std::string& out_;
    std::size_t used_;  // the bytes of out_ written; the rest is room
};

// How one type is written as a value or as CBOR, and read into a value that already has its defaults.
template <class T>
struct Codec;

template <class T>
Value write(const T& value) {
    return Codec<T>::write(value);
}

template <class T>
void emit(CborWriter& out, const T& value) {
    Codec<T>::emit(out, value);
}

template <class T>
void read(const Value& stored, T& value) {
    Codec<T>::read(stored, value);
}

inline const Value& expect(const Value& stored, bool is_right_kind) {
    if (!is_right_kind) throw Mismatch(stored);
    return stored;
}

inline double number(const Value& stored) {
    if (stored.is_boolean()) return stored.get<bool>();
    return expect(stored, stored.is_number()).get<double>();
}

template <>
struct Codec<bool> {
    static Value write(bool value) { return value; }
    static void emit(CborWriter& out, bool value) { out.boolean(value); }
    static void read(const Value& stored, bool& value) { value = number(stored) != 0; }
};

template <class T>
    requires std::is_enum_v<T> || std::is_same_v<T, int>
struct Codec<T> {
    static Value write(T value) { return static_cast<int>(value); }
    static void emit(CborWriter& out, T value) { out.integer(static_cast<int>(value)); }
    static void read(const Value& stored, T& value) { value = static_cast<T>(base::to_int(number(stored))); }
};

template <>
struct Codec<double> {
    static Value write(double value) { return value; }
    static void emit(CborWriter& out, double value) { out.real(value); }
    static void read(const Value& stored, double& value) {
        value = stored.is_null() ? std::numeric_limits<double>::quiet_NaN() : number(stored);
    }
};

template <>
struct Codec<std::string> {
    static Value write(const std::string& value) { return value; }
    static void emit(CborWriter& out, const std::string& value) { out.text(value); }
    static void read(const Value& stored, std::string& value) {
        value = expect(stored, stored.is_string()).get<std::string>();
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Value write(const std::optional<T>& value) { return value ? codec::write(*value) : Value(); }
    static void emit(CborWriter& out, const std::optional<T>& value) {
        value ? codec::emit(out, *value) : out.null();
    }
    static void read(const Value& stored, std::optional<T>& value) {
        value.reset();
        if (!stored.is_null()) codec::read(stored, value.emplace());
    }
};

template <class List>
Value write_list(const List& list) {
    Value stored = Value::array();
    for (const auto& element : list) stored.push_back(write(element));
    return stored;
}

template <class List>
void emit_list(CborWriter& out, const List& list) {
    out.array(list.size());
    for (const auto& element : list) emit(out, element);
}

// Vectors and sets.
template <class List>
struct GrowingCodec {
    static Value write(const List& list) { return write_list(list); }
    static void emit(CborWriter& out, const List& list) { emit_list(out, list); }
    static void read(const Value& stored, List& list) {
        list.clear();
        for (const Value& each : expect(stored, stored.is_array())) {
            typename List::value_type element{};
            codec::read(each, element);
            list.insert(list.end(), std::move(element));
        }
    }
};

template <class T>
struct Codec<std::vector<T>> : GrowingCodec<std::vector<T>> {};

template <class T>
struct Codec<std::set<T>> : GrowingCodec<std::set<T>> {};

// A shorter list leaves the last elements at their defaults.
template <class T, std::size_t size>
struct Codec<std::array<T, size>> {
    static Value write(const std::array<T, size>& list) { return write_list(list); }
    static void emit(CborWriter& out, const std::array<T, size>& list) { emit_list(out, list); }
    static void read(const Value& stored, std::array<T, size>& list) {
        expect(stored, stored.is_array() && stored.size() <= size);
        for (std::size_t i = 0; i < stored.size(); ++i) codec::read(stored[i], list[i]);
    }
};

// Keys are texts; a number or a code is written in decimal.
template <class Key, class T>
struct Codec<std::map<Key, T>> {
    static Value write(const std::map<Key, T>& map) {
        Value stored = Value::object();
        for (const auto& [key, value] : map) stored[key_text(key)] = codec::write(value);
        return stored;
    }
    static void emit(CborWriter& out, const std::map<Key, T>& map) {
        out.map(map.size());
        if constexpr (by_text) {
            for (const auto& [key, value] : map) {
                out.text(key);
                codec::emit(out, value);
            }
        } else {
            // "10" comes before "9".
            std::vector<std::pair<std::string, const T*>> entries;
            entries.reserve(map.size());
            for (const auto& [key, value] : map) entries.emplace_back(key_text(key), &value);
            base::sort(entries, {}, &std::pair<std::string, const T*>::first);
            for (const auto& [key, value] : entries) {
                out.text(key);
                codec::emit(out, *value);
            }
        }
    }
    static void read(const Value& stored, std::map<Key, T>& map) {
        map.clear();
        for (const auto& entry : expect(stored, stored.is_object()).items()) {
            codec::read(entry.value(), map[key_of(entry.key())]);
        }
    }

private:
    static constexpr bool by_text = std::is_same_v<Key, std::string>;

    static std::string key_text(const Key& key) {
        if constexpr (by_text) {
            return key;
        } else {
            return std::to_string(static_cast<int>(key));
        }
    }
    static Key key_of(const std::string& text) {
        if constexpr (by_text) {
            return text;
        } else {
            return static_cast<Key>(base::to_int(text));
        }
    }
};

// Fields in the order of their names' bytes, as the places of the fields in their list, each with its
// name as CBOR. Throws when two fields have one name.
struct KeyOrder {
    std::vector<std::size_t> fields;
    std::vector<std::string> keys;
};

inline KeyOrder order_of(const std::vector<std::string_view>& names) {
    KeyOrder sorted;
    sorted.fields.resize(names.size());
    for (std::size_t at = 0; at < names.size(); ++at) sorted.fields[at] = at;
    base::sort(sorted.fields, {}, [&names](std::size_t at) { return names[at]; });
    const auto twice = base::adjacent_find(
        sorted.fields, [&names](std::size_t a, std::size_t b) { return names[a] == names[b]; });
    if (twice != sorted.fields.end())
        throw std::logic_error("two fields are named " + std::string(names[*twice]));
    for (const std::size_t field : sorted.fields) {
        std::string& key = sorted.keys.emplace_back();
        CborWriter(key).text(names[field]);
    }
    return sorted;
}

// Found once for each struct.
template <class T>
const KeyOrder& key_order() {
    static const KeyOrder order = order_of(T::field_names());
    return order;
}

// A field of a struct, found by visiting it, to be written later in the order of the keys. Left
// uninitialised in the room for a struct's fields, which visiting fills.
struct FieldToEmit {
    const void* value;
    void (*emit)(CborWriter&, const void*);
};

template <class V>
void emit_erased(CborWriter& out, const void* value) {
    codec::emit(out, *static_cast<const V*>(value));
}

// A field that the stored struct lacks keeps its default, and a key that is no field is ignored.
template <base::HasFields T>
struct Codec<T> {
    static Value write(const T& record) {
        Value stored = Value::object();
        record.visit_fields([&](std::string_view name, const auto& value) {
            stored[std::string(name)] = codec::write(value);
        });
        return stored;
    }
    static void emit(CborWriter& out, const T& record) {
        const KeyOrder& order = key_order<T>();
        const std::size_t count = order.fields.size();
        std::array<FieldToEmit, 32> few;
        std::vector<FieldToEmit> many(count > few.size() ? count : 0);
        FieldToEmit* const fields = many.empty() ? few.data() : many.data();
        std::size_t at = 0;
        record.visit_fields([&](std::string_view, const auto& value) {
            fields[at++] = {&value, &emit_erased<std::decay_t<decltype(value)>>};
        });
        out.map(count);
        for (std::size_t i = 0; i < count; ++i) {
            const FieldToEmit& field = fields[order.fields[i]];
            out.encoded(order.keys[i]);
            field.emit(out, field.value);
        }
    }
    static void read(const Value& stored, T& record) {
        expect(stored, stored.is_object());
        record.visit_fields([&](std::string_view name, auto& value) {
            if (const auto found = stored.find(name); found != stored.end()) codec::read(*found, value);
        });
    }
};

}  // namespace saves::codec
