// Why a request is turned away. Throwing a Refusal undoes whatever the request had changed.
#pragma once

namespace server {

// The values of `err`.
enum class Err {
    none = 0,
    server_fault = 1,
    wrong_password = 2,
    daily_limit = 3,
    maintenance_until = 99,
    not_yours = 111,
    malformed = 112,
    maintenance = 998,
    update_required = 999,
};

struct Refusal {
    Err err;
};

inline void require(bool holds, Err otherwise = Err::malformed) {
    if (!holds) throw Refusal{otherwise};
}

}  // namespace server
