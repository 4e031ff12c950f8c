#include "server/web_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>

#include "base/text.h"
#include "server/gzip.h"

namespace server {
namespace {

constexpr int not_modified = 304;
constexpr int not_found = 404;
constexpr int range_not_satisfiable = 416;

// Smaller files go as they are: compressing them would save a few bytes, if any.
constexpr off_t smallest_to_compress = 256;

struct Type {
    std::string_view extension;
    std::string_view name;
    bool compresses = true;  // false for the formats that are compressed already
};

constexpr std::array types{
    Type{"html", "text/html; charset=utf-8"},
    Type{"js", "text/javascript; charset=utf-8"},
    Type{"mjs", "text/javascript; charset=utf-8"},
    Type{"wasm", "application/wasm"},
    Type{"css", "text/css; charset=utf-8"},
    Type{"json", "application/json"},
    Type{"webmanifest", "application/manifest+json"},
    Type{"svg", "image/svg+xml"},
    Type{"txt", "text/plain; charset=utf-8"},
    Type{"ico", "image/x-icon"},
    Type{"png", "image/png", false},
    Type{"ogg", "audio/ogg", false},
    Type{"opus", "audio/ogg", false},
    Type{"m4a", "audio/mp4", false},
    Type{"woff2", "font/woff2", false},
};
constexpr Type unknown_type{"", "application/octet-stream", false};

const Type& type_of(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return unknown_type;
    std::string extension(name.substr(dot + 1));
    std::ranges::transform(extension, extension.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    const auto* found = std::ranges::find(types, extension, &Type::extension);
    return found == types.end() ? unknown_type : *found;
}

bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Whether a part of the name, between dots or hyphens, is a hash of the content: 8 or more lower-case
// hexadecimal digits, as in "main.3f9a1c0b.js" or "font-3f9a1c0b27.woff2".
bool names_its_content(std::string_view name) {
    const std::string_view stem = name.substr(0, name.rfind('.'));
    for (const std::string& dotted : base::split(stem, ".")) {
        for (const std::string& part : base::split(dotted, "-")) {
            if (part.size() >= 8 && std::ranges::all_of(part, is_hex_digit)) return true;
        }
    }
    return false;
}

// The file that a path names, relative to the folder. A path that ends in "/" names the index.html
// there. Nothing that could climb out, name a hidden file or hold a control character.
std::optional<std::string> relative_path(std::string_view path) {
    if (!path.starts_with('/')) return {};
    std::string relative(path.substr(1));
    if (relative.empty() || relative.ends_with('/')) relative += "index.html";
    for (const std::string& part : base::split(relative, "/")) {
        const bool has_control = std::ranges::any_of(
            part, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
        if (part.empty() || part.starts_with('.') || has_control) return {};
    }
    return relative;
}

class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

struct Found {
    std::string path;  // with no link in it
    struct stat status {};

    // Names this version of the file, in the form that `coding` gives it.
    std::string tag(std::string_view coding) const {
        const std::string tag = fmt::format("\"{:x}-{:x}-{:x}.{:x}", status.st_ino, status.st_size,
                                            status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
        return coding.empty() ? tag + "\"" : base::cat(tag, "-", coding, "\"");
    }
};

// A regular file inside the folder, whatever links lead there.
std::optional<Found> find_inside(const std::filesystem::path& root, const std::string& relative) {
    std::error_code error;
    Found found{std::filesystem::canonical(root / relative, error).native()};
    if (error || !found.path.starts_with(root.native() + "/")) return {};
    // Without O_NONBLOCK opening a named pipe would wait for a writer.
    const OpenFile file(open(found.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (file.descriptor() < 0 || fstat(file.descriptor(), &found.status) != 0 ||
        !S_ISREG(found.status.st_mode))
        return {};
    return found;
}

std::optional<std::string> read_whole(const Found& found) {
    const OpenFile file(open(found.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (file.descriptor() < 0) return {};
    std::string content;
    char buffer[1 << 16];
    for (ssize_t got = 0; (got = read(file.descriptor(), buffer, sizeof buffer)) != 0;) {
        if (got < 0) return {};
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

bool is_space(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

// Whether an If-None-Match header names `tag`, compared weakly as for a GET.
bool names(std::string_view header, std::string_view tag) {
    for (const std::string& item : base::split(header, ",")) {
        std::string_view candidate = trimmed(item);
        if (candidate.starts_with("W/")) candidate.remove_prefix(2);
        if (candidate == "*" || candidate == tag) return true;
    }
    return false;
}

// What goes out: the file as it is, a compressed copy that the build made, or the file gzipped here.
struct Body {
    Found file;          // what is read
    std::string coding;  // for Content-Encoding; empty for the file as it is
    bool gzips_here = false;

    std::string tag() const { return file.tag(coding); }
};

// A copy "NAME.br" or "NAME.gz" that the build made beside the file, unless it is older than the file.
std::optional<Body> precompressed(const std::filesystem::path& root, const std::string& relative,
                                  const Found& file, const std::string& accepted) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 2> copies{
        {{"br", ".br"}, {"gzip", ".gz"}}};
    for (const auto& [coding, suffix] : copies) {
        if (!accepts(accepted, coding)) continue;
        std::optional<Found> copy = find_inside(root, base::cat(relative, suffix));
        const auto age = [](const Found& found) {
            return std::pair(found.status.st_mtim.tv_sec, found.status.st_mtim.tv_nsec);
        };
        if (copy && age(*copy) >= age(file)) return Body{std::move(*copy), std::string(coding)};
    }
    return {};
}

// Whether the library can cut the range asked for, if any, out of `size` bytes. It would take an end beyond
// the file, or a start at or after it, as they stand, and send what is not there. Browsers ask for one
// range at most, and many in one request would make a small request cost a large reply.
bool can_cut(const httplib::Ranges& ranges, std::size_t size) {
    if (ranges.empty()) return true;
    const auto [first, last] = ranges.front();
    if (ranges.size() > 1) return false;
    if (first < 0) return last > 0;  // the last bytes, as many as there are up to `last`
    const auto length = static_cast<ssize_t>(size);
    return first < length && (last < 0 || (first <= last && last < length));
}

void send(std::shared_ptr<const std::string> content, std::string_view type, httplib::Response& response) {
    const std::size_t size = content->size();
    const auto write_from = [content = std::move(content)](std::size_t offset, std::size_t length,
                                                           httplib::DataSink& sink) {
        return offset < content->size() &&
               sink.write(content->data() + offset, std::min(length, content->size() - offset));
    };
    // Given with its length, the library sends it as it is, never compressing it once more.
    response.set_content_provider(size, std::string(type), write_from);
}

}  // namespace

struct WebFiles::Gzipped {
    std::string tag;  // of the file that it was made from
    std::shared_ptr<const std::string> content;
};

WebFiles::WebFiles(const std::string& folder) {
    std::error_code error;
    root_ = std::filesystem::canonical(folder, error);
    if (error || !std::filesystem::is_directory(root_))
        throw std::runtime_error(base::cat("the web build's folder ", folder, " is not a folder"));
}

std::shared_ptr<const std::string> WebFiles::gzipped(const std::string& path, const std::string& tag,
                                                     const std::string& content) const {
    {
        const std::lock_guard lock(mutex_);
        const auto kept = gzipped_.find(path);
        if (kept != gzipped_.end() && kept->second->tag == tag) return kept->second->content;
    }
    auto made = std::make_shared<const Gzipped>(tag, std::make_shared<const std::string>(gzip(content)));
    const std::lock_guard lock(mutex_);
    gzipped_.insert_or_assign(path, made);
    return made->content;
}

void WebFiles::answer(const httplib::Request& request, httplib::Response& response) const {
    const std::optional<std::string> relative = relative_path(request.path);
    std::optional<Found> file = relative ? find_inside(root_, *relative) : std::nullopt;
    if (!file && relative == "server.json") {
        // The page asks which server it plays on. Served by this one, it plays here, unless the folder
        // names another; without this file it would run a server of its own inside itself.
        response.set_header("Cache-Control", "no-cache");
        response.set_header("X-Content-Type-Options", "nosniff");
        response.set_content("{\"server\": \"./\"}\n", "application/json");
        return;
    }
    if (!file) {
        response.status = not_found;
        return;
    }
    const Type& type = type_of(*relative);
    const std::string accepted = request.get_header_value("Accept-Encoding");
    const bool gzips =
        type.compresses && file->status.st_size >= smallest_to_compress && accepts(accepted, "gzip");
    const Body body =
        precompressed(root_, *relative, *file, accepted).value_or(Body{*file, gzips ? "gzip" : "", gzips});
    const std::string tag = body.tag();

    const std::string_view base_name = std::string_view(*relative).substr(relative->rfind('/') + 1);
    response.set_header("Cache-Control",
                        names_its_content(base_name) ? "public, max-age=31536000, immutable" : "no-cache");
    response.set_header("ETag", tag);
    response.set_header("X-Content-Type-Options", "nosniff");
    if (type.compresses) response.set_header("Vary", "Accept-Encoding");
    if (names(request.get_header_value("If-None-Match"), tag)) {
        response.status = not_modified;
        return;
    }

    std::optional<std::string> content = read_whole(body.file);
    if (!content) {
        response.status = not_found;
        return;
    }
    auto shared = std::make_shared<const std::string>(std::move(*content));
    if (body.gzips_here) shared = gzipped(file->path, tag, *shared);
    if (!can_cut(request.ranges, shared->size())) {
        response.status = range_not_satisfiable;
        response.set_header("Content-Range", base::cat("bytes */", shared->size()));
        return;
    }
    if (!body.coding.empty()) response.set_header("Content-Encoding", body.coding);
    send(std::move(shared), type.name, response);
}

}  // namespace server
