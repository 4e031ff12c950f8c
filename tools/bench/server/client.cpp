/*
 * Sends one HTTP/1.1 request per connection over a blocking IPv4 socket and checks the reply as it
 * comes in. The constructor splits the address once, and post() then builds the request, sends it,
 * reads until the announced length has come and hands the body to one of two `err` checks, plain
 * or gzip. Request and reply live in members that keep their memory between posts, so one client
 * serves one thread at a time. inflated() stands apart, for callers that want the whole text.
 */
#include "tools/bench/server/client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "base/number.h"
#include "base/text.h"

namespace bench {
namespace {

constexpr std::size_t read_size = 1 << 20;

class Socket {
public:
    Socket() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (fd_ < 0) throw std::runtime_error("cannot make a socket");
    }
    // A copy would close the same descriptor twice.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(fd_); }
    int fd() const { return fd_; }

private:
    int fd_;
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// `err` is the own part's, which comes before the shared ones: the first at the start or after an "&".
std::optional<std::string_view> err_of(std::string_view body) {
    // In "a=1&err=0&b=2" the match is at 3, the "=" after it at 7, and the value runs from 8 to
    // the "&" at 9, giving "0".
    std::size_t at = body.starts_with("err=") ? 0 : body.find("&err=");
    if (at == std::string_view::npos) return std::nullopt;
    at = body.find('=', at) + 1;
    const std::size_t end = body.find('&', at);
    // Also keeps a half-inflated head from being misread: a value whose "&" has not come yet may
    // still have more digits.
    if (end == std::string_view::npos) return std::nullopt;  // the shared parts follow
    return body.substr(at, end - at);
}

void require_no_error(std::string_view body) {
    const std::optional<std::string_view> err = err_of(body);
    // An empty optional is unequal to "0" too, so a body without `err` is refused as well.
    if (err != "0") throw std::runtime_error(base::cat("refused: ", body.substr(0, 80)));
}

// Inflates only as far as `err`, which the server puts in the first few kilobytes, a few at a time.
void require_no_error_compressed(std::string_view gzip) {
    constexpr std::size_t step = 4096;
    constexpr std::size_t most = 1 << 16;
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    inflateInit2(&stream, MAX_WBITS + 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    std::string head;
    int result = Z_OK;
    while (result == Z_OK && head.size() < most && !err_of(head)) {
        // Grows by a step, then gives back what inflate left unfilled: from empty, 4096 bytes with
        // 1000 left over make a head of 3096, and the next step continues there.
        head.resize(head.size() + step);
        stream.next_out = reinterpret_cast<Bytef*>(head.data() + head.size() - step);
        stream.avail_out = step;
        result = inflate(&stream, Z_SYNC_FLUSH);
        head.resize(head.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    // Z_OK is the usual end here, as the loop stops early once `err` is found. Input that runs out
    // first ends in Z_BUF_ERROR and is refused.
    if (result != Z_OK && result != Z_STREAM_END) throw std::runtime_error("a reply that is not gzip");
    require_no_error(head);
}

}  // namespace

Client::Client(const std::string& url, bool takes_gzip) : takes_gzip_(takes_gzip), buffer_(read_size) {
    const std::string_view scheme = "http://";
    const std::size_t colon = url.rfind(':');
    // Without a port the last colon is the scheme's own, at 4, which is below 7 and so refused.
    if (!url.starts_with(scheme) || colon < scheme.size()) throw std::runtime_error("not an address: " + url);
    host_ = url.substr(scheme.size(), colon - scheme.size());
    port_ = base::parse_int(std::string_view(url).substr(colon + 1, url.size() - colon - 2)).value_or(0);
}

std::string_view Client::post(const server::Post& post) {
    request_ = base::cat(
        "POST /", post.script, " HTTP/1.1\r\nHost: ", host_, ":", port_,
        "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: ", post.body.size(), "\r\n");
    if (!post.bearer.empty()) request_ += base::cat("Authorization: Bearer ", post.bearer, "\r\n");
    // As a browser's fetch asks.
    if (takes_gzip_) request_ += "Accept-Encoding: gzip, deflate, br\r\n";
    request_ += "Connection: close\r\n\r\n";
    request_ += post.body;

    const Socket socket;
    const int yes = 1;
    // Lets a small last segment go out at once instead of waiting for an acknowledgement, which
    // would be counted in the latency.
    setsockopt(socket.fd(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    // Takes a numeric IPv4 address only; names are not resolved.
    inet_pton(AF_INET, host_.c_str(), &address.sin_addr);
    if (connect(socket.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect");
    for (std::size_t sent = 0; sent < request_.size();) {
        // May take only part of the request, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the server into an error here rather than a SIGPIPE that ends the process.
        const ssize_t n = send(socket.fd(), request_.data() + sent, request_.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) throw std::runtime_error("cannot send");
        sent += static_cast<std::size_t>(n);
    }

    std::size_t received = 0;
    std::size_t header_end = std::string_view::npos;
    // The largest value until the header tells the real one, so that the loop goes on.
    std::size_t whole = std::string_view::npos;
    while (received < whole) {
        // Keeps at least 512 KB free for each read. Resizing may move the bytes, so no view into
        // the buffer outlives one turn of the loop.
        if (buffer_.size() - received < read_size / 2) buffer_.resize(buffer_.size() * 2);
        const ssize_t n = recv(socket.fd(), buffer_.data() + received, buffer_.size() - received, 0);
        if (n <= 0) throw std::runtime_error("a reply cut short");
        const std::size_t before = received;
        received += static_cast<std::size_t>(n);
        if (header_end != std::string_view::npos) continue;

        const std::string_view so_far(buffer_.data(), received);
        // Steps back three bytes, since the blank line may be split between two reads: with 100
        // bytes before, the search starts at 97.
        header_end = so_far.find("\r\n\r\n", before < 3 ? 0 : before - 3);
        if (header_end == std::string_view::npos) continue;
        header_end += 4;
        const std::vector<std::string> lines = base::split(so_far.substr(0, header_end - 4), "\r\n");
        if (!lines[0].starts_with("HTTP/1.1 200 ")) throw std::runtime_error("status: " + lines[0]);
        std::optional<int> length;
        was_compressed_ = false;
        for (const std::string& line : lines) {
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            const std::string_view name = std::string_view(line).substr(0, colon);
            const std::string_view value = trimmed(std::string_view(line).substr(colon + 1));
            if (equal_ignoring_case(name, "Content-Length")) length = base::parse_int(value);
            if (equal_ignoring_case(name, "Content-Encoding")) {
                if (value != "gzip" || !takes_gzip_) throw std::runtime_error(base::cat("coded in ", value));
                was_compressed_ = true;
            }
        }
        if (!length) throw std::runtime_error("a reply without its length");
        // With a header of 200 bytes and a length of 5000, reading ends at 5200.
        whole = header_end + static_cast<std::size_t>(*length);
        if (buffer_.size() < whole) buffer_.resize(whole);
    }
    // The loop ends at or beyond `whole`, so only surplus bytes can fail this.
    if (received != whole) throw std::runtime_error("a reply longer than it says");
    const std::string_view body(buffer_.data() + header_end, whole - header_end);
    body_size_ = body.size();
    if (was_compressed_) {
        require_no_error_compressed(body);
    } else {
        require_no_error(body);
    }
    return body;
}

std::string inflated(std::string_view gzip) {
    z_stream stream{};
    inflateInit2(&stream, MAX_WBITS + 16);
    // The extra 1024 keeps the size above zero even for empty input, as doubling zero would never
    // make room.
    std::string text(gzip.size() * 4 + 1024, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    int result = Z_OK;
    while (result == Z_OK) {
        if (stream.total_out == text.size()) text.resize(text.size() * 2);
        // Worked out anew each turn, because the resize may have moved the text.
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(text.size() - stream.total_out);
        result = inflate(&stream, Z_NO_FLUSH);
    }
    text.resize(stream.total_out);
    // zlib reports the stream's end only after the trailer's checksum and length have matched;
    // input left over means that something follows.
    const bool is_whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!is_whole) throw std::runtime_error("a compressed reply that does not inflate whole");
    return text;
}

}  // namespace bench
