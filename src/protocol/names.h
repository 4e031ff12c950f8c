// A typed name travels inside lists separated by ":", "," and blanks, in which nothing is escaped.
#pragma once

#include <string>
#include <string_view>

namespace protocol {

// Makes a family or given name safe to send: ":", "," and inner blanks become their full-width forms,
// and control characters and blanks at either end go. A clean name comes back unchanged.
std::string clean_name(std::string_view name);

}  // namespace protocol
