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

namespace base {

// Takes the first name off a list such as "id, 耐久".
std::string_view take_field_name(std::string_view& names);

template <class Visitor, class... Values>
void visit_named(Visitor& visit, std::string_view names, Values&... values) {
    (visit(take_field_name(names), values), ...);
}

template <class T>
concept HasFields = requires { typename T::has_fields; };

}  // namespace base

#define FIELDS(...)                                          \
    using has_fields = void;                                 \
    template <class Visitor>                                 \
    void visit_fields(Visitor&& visit) {                     \
        base::visit_named(visit, #__VA_ARGS__, __VA_ARGS__); \
    }                                                        \
    template <class Visitor>                                 \
    void visit_fields(Visitor&& visit) const {               \
        base::visit_named(visit, #__VA_ARGS__, __VA_ARGS__); \
    }
