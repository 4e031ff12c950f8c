#include "server/host/web_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "base/text.h"
#include "server/host/gzip.h"

namespace server {
namespace {

constexpr int partial_content = 206;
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

// Whether an If-None-Match header names `tag`, compared weakly as for a GET.
bool names(std::string_view header, std::string_view tag) {
    for (const std::string& item : base::split(header, ",")) {
        std::string_view candidate = base::trimmed(item);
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

// Digits only, as a range gives them.
std::optional<std::int64_t> count_in(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size())
        return {};
    return value;
}

// The bytes that a Range header asks for, first and last, inside `size` bytes; nothing when they are not
// all inside, or when it asks for more than one range: browsers ask for one at most, and many in one
// request would make a small request cost a large reply.
std::optional<std::pair<std::size_t, std::size_t>> range_in(std::string_view header, std::size_t size) {
    constexpr std::string_view unit = "bytes=";
    if (!header.starts_with(unit)) return {};
    const std::string_view asked = base::trimmed(header.substr(unit.size()));
    const std::size_t dash = asked.find('-');
    if (dash == std::string_view::npos || asked.find(',') != std::string_view::npos) return {};
    const std::optional<std::int64_t> first = count_in(base::trimmed(asked.substr(0, dash)));
    const std::optional<std::int64_t> last = count_in(base::trimmed(asked.substr(dash + 1)));
    const auto length = static_cast<std::int64_t>(size);
    if (!first) {
        // The last bytes, as many as there are up to `last`.
        if (!last || *last <= 0 || dash != 0 || length == 0) return {};
        return std::pair(static_cast<std::size_t>(length - std::min(*last, length)), size - 1);
    }
    const std::int64_t end = asked.substr(dash + 1).empty() ? length - 1 : last.value_or(-1);
    if (*first < 0 || *first >= length || end < *first || end >= length) return {};
    return std::pair(static_cast<std::size_t>(*first), static_cast<std::size_t>(end));
}

// Decodes the few references that an attribute's value may hold.
std::string unescaped(std::string_view text) {
    constexpr std::array<std::pair<std::string_view, char>, 6> references{
        {{"&quot;", '"'}, {"&#39;", '\''}, {"&apos;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}}};
    std::string plain;
    while (!text.empty()) {
        const auto* found =
            std::ranges::find_if(references, [&](const auto& r) { return text.starts_with(r.first); });
        if (found != references.end()) {
            plain += found->second;
            text.remove_prefix(found->first.size());
            continue;
        }
        // A header's value holds no control character, whatever the page has.
        plain += static_cast<unsigned char>(text.front()) < 0x20 ? ' ' : text.front();
        text.remove_prefix(1);
    }
    return plain;
}

std::string lower(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return lowered;
}

bool is_space(char c) {
    return c == ' ' || c == '\t';
}

// The value of an attribute of a tag's text, "<meta a=\"1\" b='2' c=3", or nothing.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    const std::string lowered = lower(tag);
    for (std::size_t at = lowered.find(name); at != std::string::npos; at = lowered.find(name, at + 1)) {
        const bool starts = at > 0 && (is_space(lowered[at - 1]) || lowered[at - 1] == '\n');
        std::size_t next = at + name.size();
        while (next < tag.size() && is_space(tag[next])) ++next;
        if (!starts || next >= tag.size() || tag[next] != '=') continue;
        ++next;
        while (next < tag.size() && is_space(tag[next])) ++next;
        if (next >= tag.size()) return {};
        const char quote = tag[next];
        if (quote == '"' || quote == '\'') {
            const std::size_t end = tag.find(quote, next + 1);
            if (end == std::string_view::npos) return {};
            return unescaped(tag.substr(next + 1, end - next - 1));
        }
        const std::size_t end = tag.find_first_of(" \t\n>", next);
        return unescaped(tag.substr(next, end == std::string_view::npos ? end : end - next));
    }
    return {};
}

// The policy that an HTML page gives itself in a <meta http-equiv="Content-Security-Policy">, with
// frame-ancestors added, or that rule alone for a page without one.
std::string policy_of(std::string_view page) {
    constexpr std::string_view framing = "frame-ancestors 'none'";
    const std::string lowered = lower(page);
    for (std::size_t at = lowered.find("<meta"); at != std::string::npos;
         at = lowered.find("<meta", at + 1)) {
        const std::size_t end = page.find('>', at);
        const std::string_view tag = page.substr(at, end == std::string_view::npos ? end : end - at);
        if (lower(attribute(tag, "http-equiv").value_or("")) != "content-security-policy") continue;
        std::string policy = attribute(tag, "content").value_or("");
        while (!policy.empty() && (is_space(policy.back()) || policy.back() == ';')) policy.pop_back();
        return policy.empty() ? std::string(framing) : base::cat(policy, "; ", framing);
    }
    return std::string(framing);
}

Pieces pieces_of(std::shared_ptr<const std::string> content, std::size_t first, std::size_t length) {
    Pieces pieces;
    pieces.views.emplace_back(std::string_view(*content).substr(first, length));
    pieces.holders.push_back(std::move(content));
    return pieces;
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

Answer WebFiles::answer(const FileRequest& request) const {
    Answer answer;
    const std::optional<std::string> relative = relative_path(request.path);
    std::optional<Found> file = relative ? find_inside(root_, *relative) : std::nullopt;
    if (!file && relative == "server.json") {
        // The page asks which server it plays on. Served by this one, it plays here, unless the folder
        // names another; without this file it would run a server of its own inside itself.
        answer.set("Cache-Control", "no-cache").set("Content-Type", "application/json");
        answer.body =
            pieces_of(std::make_shared<const std::string>("{\"server\": \"./\"}\n"), 0, std::string::npos);
        return answer;
    }
    if (!file) {
        answer.status = not_found;
        return answer;
    }
    const Type& type = type_of(*relative);
    const bool gzips = type.compresses && file->status.st_size >= smallest_to_compress &&
                       accepts(request.accepted_codings, "gzip");
    const Body body = precompressed(root_, *relative, *file, std::string(request.accepted_codings))
                          .value_or(Body{*file, gzips ? "gzip" : "", gzips});
    const std::string tag = body.tag();

    const std::string_view base_name = std::string_view(*relative).substr(relative->rfind('/') + 1);
    answer.set("Cache-Control",
               names_its_content(base_name) ? "public, max-age=31536000, immutable" : "no-cache");
    answer.set("ETag", tag);
    if (type.compresses) answer.set("Vary", "Accept-Encoding");
    if (names(request.if_none_match, tag)) {
        answer.status = not_modified;
        return answer;
    }

    std::optional<std::string> content = read_whole(body.file);
    if (!content) {
        answer = {.status = not_found};
        return answer;
    }
    if (type.extension == "html") {
        const std::optional<std::string> page = body.coding.empty() ? content : read_whole(*file);
        answer.set("Content-Security-Policy", policy_of(page.value_or("")));
    }
    auto shared = std::make_shared<const std::string>(std::move(*content));
    if (body.gzips_here) shared = gzipped(file->path, tag, *shared);
    const std::size_t size = shared->size();
    const auto range = range_in(request.range, size);
    if (!range && !request.range.empty()) {
        answer.status = range_not_satisfiable;
        answer.set("Content-Range", base::cat("bytes */", size));
        return answer;
    }
    if (!body.coding.empty()) answer.set("Content-Encoding", body.coding);
    answer.set("Content-Type", std::string(type.name));
    if (!range) {
        answer.body = pieces_of(std::move(shared), 0, size);
        return answer;
    }
    answer.status = partial_content;
    answer.set("Content-Range", base::cat("bytes ", range->first, "-", range->second, "/", size));
    answer.body = pieces_of(std::move(shared), range->first, range->second + 1 - range->first);
    return answer;
}

}  // namespace server
