// What the compiler says about bad content: where it stands and why it is refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server::content {

struct Place {
    std::string_view file;  // the path as the compiled bundle holds it
    int line = 0;
};

struct Problem {
    Place place;
    std::string reason;
};

using Problems = std::vector<Problem>;

// One "content/file:line: reason" a line.
std::string describe(const Problems& problems);

}  // namespace server::content
