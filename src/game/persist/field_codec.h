// Turns the game's state into structured values and back, by the FIELDS lists of its structs.
// Private to save_record.cpp: the JSON library is slow to compile.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "base/fields.h"
#include "base/number.h"

namespace persist::codec {

using Value = nlohmann::json;

// A stored value is not of the kind that its field holds.
struct Mismatch : std::runtime_error {
    explicit Mismatch(const Value& value)
        : std::runtime_error(std::string("unexpected ") + value.type_name()) {}
};

// How one type is written, and read into a value that already has its defaults.
template <class T>
struct Codec;

template <class T>
Value write(const T& value) {
    return Codec<T>::write(value);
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
    static void read(const Value& stored, bool& value) { value = number(stored) != 0; }
};

template <class T>
    requires std::is_enum_v<T> || std::is_same_v<T, int>
struct Codec<T> {
    static Value write(T value) { return static_cast<int>(value); }
    static void read(const Value& stored, T& value) { value = static_cast<T>(base::to_int(number(stored))); }
};

template <>
struct Codec<double> {
    static Value write(double value) { return value; }
    static void read(const Value& stored, double& value) {
        value = stored.is_null() ? std::numeric_limits<double>::quiet_NaN() : number(stored);
    }
};

template <>
struct Codec<std::string> {
    static Value write(const std::string& value) { return value; }
    static void read(const Value& stored, std::string& value) {
        value = expect(stored, stored.is_string()).get<std::string>();
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Value write(const std::optional<T>& value) { return value ? codec::write(*value) : Value(); }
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

// Vectors and sets.
template <class List>
struct GrowingCodec {
    static Value write(const List& list) { return write_list(list); }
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
    static void read(const Value& stored, T& record) {
        expect(stored, stored.is_object());
        record.visit_fields([&](std::string_view name, auto& value) {
            if (const auto found = stored.find(name); found != stored.end()) codec::read(*found, value);
        });
    }
};

}  // namespace persist::codec
