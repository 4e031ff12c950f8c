/*
 * Defines a Builtin that ignores its options and gives a fixed URL.
 */
#include "server/builtin.h"

namespace server {
struct Builtin::Parts {};
Builtin::Builtin(BuiltinOptions) {}
Builtin::~Builtin() = default;
std::string Builtin::url() const {
    return "http://127.0.0.1:9/";
}
}  // namespace server
