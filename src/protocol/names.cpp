#include "protocol/names.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"

namespace protocol {
namespace {

// With the Unicode line and paragraph separators, which break a line as well.
bool is_control(char32_t c) {
    return c < U' ' || (c >= U'\x7F' && c <= U'\x9F') || c == U'\u2028' || c == U'\u2029';
}

}  // namespace

std::string clean_name(std::string_view name) {
    std::u32string characters = base::decode_utf8(name);
    std::erase_if(characters, is_control);
    characters.erase(0, characters.find_first_not_of(U' '));
    characters.erase(characters.find_last_not_of(U' ') + 1);
    base::replace(characters, U':', U'：');
    base::replace(characters, U',', U'，');
    base::replace(characters, U' ', U'\u3000');
    return base::encode_utf8(characters);
}

}  // namespace protocol
