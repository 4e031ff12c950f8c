#include "playtest/gallery.h"

namespace playtest {

const std::string_view gallery_plan = R"(
tour title
title
= title
)";

}  // namespace playtest
