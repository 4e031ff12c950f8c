// Files that the build compiles into the binary, so that it runs from any folder.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace base {

struct BundledFile {
    std::string_view path;  // relative to the bundled folder
    std::string_view bytes;
};

// Sorted by path.
using Bundle = std::span<const BundledFile>;

std::optional<std::string_view> find_file(Bundle bundle, std::string_view path);

// The content of a zlib stream, or nothing when it is damaged. Not in the web build, which has no zlib.
std::optional<std::string> inflate(std::string_view stream);

}  // namespace base

namespace bundled {

base::Bundle layouts();   // assets/layout/
base::Bundle pictures();  // assets/pictures/, each a zlib stream
base::Bundle music();     // the Ogg files of assets/music/
base::Bundle content();   // content/
base::Bundle settings();  // settings.toml

}  // namespace bundled
