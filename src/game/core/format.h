// The forms in which numbers, dates and versions are shown and compared.
#pragma once

#include <string>
#include <string_view>

namespace core {

// Rounds to two decimals; an exact half goes towards positive infinity.
double sg2(double x);

// Pads with zeros to `width` characters, and never cuts.
std::string 桁変換2(int number, int width);

// "20240105..." becomes "2024.1.5".
std::string date変換(std::string_view date);

// "2.10" becomes 210, and anything that is not of that form 0.
int ver数値化(std::string_view version);

}  // namespace core
