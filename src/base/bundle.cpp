/*
 * Looks up a bundled file by binary search, so the bundle's order by path must hold.
 */
#include "base/bundle.h"

#include "base/list.h"

namespace base {

std::optional<std::string_view> find_file(Bundle bundle, std::string_view path) {
    const auto found = base::lower_bound(bundle, path, {}, &BundledFile::path);
    if (found == bundle.end() || found->path != path) return std::nullopt;
    return found->bytes;
}

}  // namespace base
