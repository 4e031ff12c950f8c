// How a run's end and its title are put into words.
#pragma once

#include <string>
#include <string_view>

struct GameRoot;

namespace results {

std::string りざると変換(GameRoot& g, int day, std::string_view end_code);
std::string get_title(GameRoot& g, int title_number);

}  // namespace results
