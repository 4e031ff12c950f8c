// Small helpers for lists, in the `int` that the rules count with.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>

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

// The standard algorithms over a whole list, with a projection that picks what each entry is compared
// by: base::find(rows, id, &Row::id), base::stable_sort(rows, std::greater{}, &Row::score). They stand
// in for the standard library's range algorithms, which the web build's library lacks.

// Compares two entries by what the projection picks of them.
template <class Compare, class Project>
constexpr auto compared_by(Compare& compare, Project& project) {
    return [&](const auto& a, const auto& b) {
        return std::invoke(compare, std::invoke(project, a), std::invoke(project, b));
    };
}

template <class List, class Test, class Project = std::identity>
constexpr auto find_if(List& list, Test test, Project project = {}) {
    return std::find_if(std::begin(list), std::end(list),
                        [&](const auto& entry) { return std::invoke(test, std::invoke(project, entry)); });
}

template <class List, class Value, class Project = std::identity>
constexpr auto find(List& list, const Value& value, Project project = {}) {
    return std::find_if(std::begin(list), std::end(list),
                        [&](const auto& entry) { return std::invoke(project, entry) == value; });
}

// The first entry of the list that is one of `wanted`.
template <class List, class Wanted>
constexpr auto find_first_of(List& list, const Wanted& wanted) {
    return std::find_first_of(std::begin(list), std::end(list), std::begin(wanted), std::end(wanted));
}

template <class List, class Test, class Project = std::identity>
constexpr bool any_of(const List& list, Test test, Project project = {}) {
    return find_if(list, test, project) != std::end(list);
}

template <class List, class Test, class Project = std::identity>
constexpr bool all_of(const List& list, Test test, Project project = {}) {
    return !any_of(list, std::not_fn(test), project);
}

template <class List, class Test, class Project = std::identity>
constexpr bool none_of(const List& list, Test test, Project project = {}) {
    return !any_of(list, test, project);
}

// How many entries hold `value`.
template <class List, class Value, class Project = std::identity>
constexpr int count(const List& list, const Value& value, Project project = {}) {
    return static_cast<int>(std::count_if(std::begin(list), std::end(list), [&](const auto& entry) {
        return std::invoke(project, entry) == value;
    }));
}

template <class List, class Compare = std::ranges::less, class Project = std::identity>
void sort(List& list, Compare compare = {}, Project project = {}) {
    std::sort(std::begin(list), std::end(list), compared_by(compare, project));
}

template <class List, class Compare = std::ranges::less, class Project = std::identity>
void stable_sort(List& list, Compare compare = {}, Project project = {}) {
    std::stable_sort(std::begin(list), std::end(list), compared_by(compare, project));
}

// The first entry that is not before `value`, in a list sorted by the projection.
template <class List, class Value, class Compare = std::ranges::less, class Project = std::identity>
constexpr auto lower_bound(List& list, const Value& value, Compare compare = {}, Project project = {}) {
    return std::partition_point(std::begin(list), std::end(list), [&](const auto& entry) {
        return std::invoke(compare, std::invoke(project, entry), value);
    });
}

// The first of the greatest entries, or the end of an empty list.
template <class List, class Compare = std::ranges::less, class Project = std::identity>
constexpr auto max_element(List& list, Compare compare = {}, Project project = {}) {
    return std::max_element(std::begin(list), std::end(list), compared_by(compare, project));
}

// The first of the least entries, or the end of an empty list.
template <class List, class Compare = std::ranges::less, class Project = std::identity>
constexpr auto min_element(List& list, Compare compare = {}, Project project = {}) {
    return std::min_element(std::begin(list), std::end(list), compared_by(compare, project));
}

// The first of the greatest entries of a list that is not empty.
template <class List, class Compare = std::ranges::less, class Project = std::identity>
constexpr auto max(const List& list, Compare compare = {}, Project project = {}) {
    return *max_element(list, compare, project);
}

template <class Value>
struct MinMax {
    Value min;
    Value max;
};

// The first of the least and the last of the greatest entries of a list that is not empty.
template <class List, class Compare = std::ranges::less, class Project = std::identity>
constexpr auto minmax(const List& list, Compare compare = {}, Project project = {}) {
    const auto [least, greatest] =
        std::minmax_element(std::begin(list), std::end(list), compared_by(compare, project));
    return MinMax<std::decay_t<decltype(*least)>>{*least, *greatest};
}

// The first of two neighbours that are the same, or the end.
template <class List, class Same = std::ranges::equal_to, class Project = std::identity>
constexpr auto adjacent_find(List& list, Same same = {}, Project project = {}) {
    return std::adjacent_find(std::begin(list), std::end(list), compared_by(same, project));
}

template <class List, class Value>
constexpr void replace(List& list, const Value& old_value, const Value& new_value) {
    std::replace(std::begin(list), std::end(list), old_value, new_value);
}

template <class List>
constexpr void reverse(List& list) {
    std::reverse(std::begin(list), std::end(list));
}

// The list from its end to its start, for a range-for.
template <class List>
struct Reversed {
    List& list;
    auto begin() const { return std::rbegin(list); }
    auto end() const { return std::rend(list); }
};

template <class List>
Reversed<List> reversed(List& list) {
    return {list};
}

}  // namespace base
