// The list of her containers on `mc_list`, from which she picks one to drink from or to wash with.
#pragma once

#include <string_view>

struct GameRoot;

namespace body {

// Sorts `水入れ容器` for good, the best water first, so a row's index is its container's.
void open_container_list(GameRoot& g, std::string_view mode, std::string_view title,
                         std::string_view caption);

void my水入れ容器データ表示(GameRoot& g, int page);

// Clears the rows and gives back the buttons that empty containers had hidden.
void close_container_list(GameRoot& g);

}  // namespace body
