// Small helpers for lists, in the `int` that the rules count with.
#pragma once

#include <cstddef>

namespace base {

template <class List>
constexpr int count(const List& list) {
    return static_cast<int>(list.size());
}

// Whether `index` is a position in the list.
template <class List>
constexpr bool has_index(const List& list, int index) {
    return index >= 0 && index < count(list);
}

// The position of the first such value, or -1.
template <class List, class Value>
constexpr int index_of(const List& list, const Value& value) {
    int index = 0;
    for (const auto& entry : list) {
        if (entry == value) return index;
        ++index;
    }
    return -1;
}

template <class List, class Value>
constexpr bool contains(const List& list, const Value& value) {
    return index_of(list, value) >= 0;
}

template <class List>
void erase_at(List& list, int index) {
    list.erase(list.begin() + index);
}

template <class List, class More>
void append(List& list, const More& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// An array whose entries all hold one value.
template <class Array>
constexpr Array filled(const typename Array::value_type& value) {
    Array array{};
    array.fill(value);
    return array;
}

// is_one_of(g.天候, Weather::clear, Weather::sunny)
template <class Value, class... Choices>
constexpr bool is_one_of(const Value& value, const Choices&... choices) {
    return ((value == choices) || ...);
}

}  // namespace base
