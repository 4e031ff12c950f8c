// Lets a struct name its saved fields once. That one list drives both saving and restoring:
//
//     struct Tool {
//         int id = 0;
//         int 耐久 = 0;
//         FIELDS(id, 耐久)
//     };
//     tool.visit_fields([](std::string_view name, auto& value) { ... });
#pragma once

#include <string_view>
#include <vector>

namespace base {

// Takes the first name off a list such as "id, 耐久".
std::string_view take_field_name(std::string_view& names);

// The names of a list such as "id, 耐久", in order.
std::vector<std::string_view> field_names(std::string_view names);

// Visits the values with their names, read once per struct rather than on every save.
template <class Visitor, class... Values>
void visit_named(Visitor& visit, const std::vector<std::string_view>& names, Values&... values) {
    std::size_t at = 0;
    (visit(names[at++], values), ...);
}

template <class T>
concept HasFields = requires { typename T::has_fields; };

}  // namespace base

#define FIELDS(...)                                                \
    using has_fields = void;                                       \
    static const std::vector<std::string_view>& field_names() {    \
        static const auto names = base::field_names(#__VA_ARGS__); \
        return names;                                              \
    }                                                              \
    template <class Visitor>                                       \
    void visit_fields(Visitor&& visit) {                           \
        base::visit_named(visit, field_names(), __VA_ARGS__);      \
    }                                                              \
    template <class Visitor>                                       \
    void visit_fields(Visitor&& visit) const {                     \
        base::visit_named(visit, field_names(), __VA_ARGS__);      \
    }
