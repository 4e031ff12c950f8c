/*
 * Draws numbers and device ids, from a repeatable generator when given a seed and from the secure
 * source otherwise.
 */
#include "server/chance.h"

#include <stdexcept>
#include <string_view>

#include "crypto/secure.h"

namespace server {
namespace {

// Leaves out i, l, o, 0 and 1, which are easily misread.
constexpr std::string_view unambiguous = "abcdefghjkmnpqrstuvwxyz23456789";
constexpr int device_id_length = 14;

}  // namespace

Chance::Chance(std::optional<std::uint64_t> seed) {
    if (seed) seeded_.emplace(*seed);
}

int Chance::below(int count) {
    if (count <= 0) throw std::out_of_range("nothing to draw from");
    if (!seeded_) return static_cast<int>(crypto::secure_number() % count);
    // Each draw changes the generator's state, so threads must take turns.
    const std::lock_guard lock(mutex_);
    return static_cast<int>((*seeded_)() % count);
}

std::string Chance::device_id() {
    std::string id;
    while (base::count(id) < device_id_length) id += one_of(unambiguous);
    return id;
}

}  // namespace server
