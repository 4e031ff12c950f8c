#include "server/host/listener.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <tuple>

#include "base/text.h"
#include "protocol/envelope.h"
#include "server/host/answer.h"
#include "server/host/web_files.h"
#include "server/service.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;
using HttpRequest = http::request<http::string_body>;

constexpr std::size_t largest_body = 1024 * 1024;
constexpr std::size_t largest_head = 16 * 1024;
constexpr auto head_time = 10s;
constexpr auto body_time = 30s;
// A reply goes in slices, each within its own time, so that a large file reaches a slow phone while a
// reader that stops altogether is let go.
constexpr auto slice_time = 30s;
constexpr std::size_t slice_size = 256 * 1024;
// After a refusal, what the client still sends is read and dropped for a while, so that it reads the
// refusal rather than a reset.
constexpr auto linger_time = 2s;
constexpr std::size_t most_lingered = 4 * 1024 * 1024;
// Descriptors kept for the database, the files and the rest when the waiting connections are capped.
constexpr std::size_t other_descriptors = 256;

constexpr int no_content = 204;
constexpr int bad_request = 400;
constexpr int forbidden = 403;
constexpr int not_found = 404;
constexpr int too_large = 413;
constexpr int unsupported_coding = 415;
constexpr int head_too_large = 431;

std::set<std::string, std::less<>> script_paths() {
    using enum protocol::Verb;
    std::set<std::string, std::less<>> paths;
    for (const protocol::Verb verb : {load, init, write, saikai, restart, move, voice, check_dat, reward}) {
        paths.insert(base::cat("/", protocol::script_name(verb)));
    }
    return paths;
}

std::string_view view_of(beast::string_view text) {
    return {text.data(), text.size()};
}

std::string_view field(const HttpRequest& request, std::string_view name) {
    const auto found = request.find(beast::string_view(name.data(), name.size()));
    return found == request.end() ? std::string_view() : view_of(found->value());
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

std::string lower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lowered);
    return result;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lowered(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The path of a request's target, without its query and percent-decoded; a "%" that starts no escape
// stays as it is.
std::string path_of(std::string_view target) {
    target = target.substr(0, target.find('?'));
    std::string path;
    for (std::size_t at = 0; at < target.size(); ++at) {
        const bool escapes = target[at] == '%' && at + 2 < target.size() && hex_value(target[at + 1]) >= 0 &&
                             hex_value(target[at + 2]) >= 0;
        if (!escapes) {
            path += target[at];
            continue;
        }
        path += static_cast<char>(hex_value(target[at + 1]) * 16 + hex_value(target[at + 2]));
        at += 2;
    }
    return path;
}

// An IPv4 peer of a socket that listens on IPv6 reads as IPv4.
std::string text_of(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    return address.to_string();
}

std::optional<std::string> address_in(std::string_view text) {
    boost::system::error_code error;
    const asio::ip::address address = asio::ip::make_address(std::string(text), error);
    if (error) return {};
    return text_of(address);
}

std::string_view last_forwarded(const HttpRequest& request) {
    std::string_view forwarded;
    const auto [first, end] = request.equal_range("X-Forwarded-For");
    for (auto each = first; each != end; ++each) forwarded = view_of(each->value());
    return forwarded;
}

// Whether a page of `origin` may post, when the request names the server as `host`.
bool allows(const Origins& origins, std::string_view origin, std::string_view host) {
    const std::string asked = lower(origin);
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (origins.own && asked.starts_with(scheme) && !host.empty() &&
            asked.substr(scheme.size()) == lower(host))
            return true;
    }
    return std::ranges::find(origins.others, asked) != origins.others.end();
}

std::string bearer_of(const HttpRequest& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string_view header = field(request, "Authorization");
    return std::string(header.starts_with(scheme) ? header.substr(scheme.size()) : "");
}

// What the front turns away before reading a POST's body, if anything. The game never sends a body
// compressed, in parts or in ranges.
std::optional<int> refusal_of(const http::request_parser<http::string_body>& parser) {
    const HttpRequest& request = parser.get();
    // Each of the headers, should there be several.
    const auto [first, end] = request.equal_range(http::field::content_encoding);
    for (auto each = first; each != end; ++each) {
        const std::string_view coding = trimmed(view_of(each->value()));
        if (!coding.empty() && lower(coding) != "identity") return unsupported_coding;
    }
    if (parser.content_length() && *parser.content_length() > largest_body) return too_large;
    if (lower(field(request, "Content-Type")).starts_with("multipart/form-data") ||
        !field(request, "Range").empty())
        return bad_request;
    return {};
}

// What a head that could not be read is answered with; 0 for nothing, as for a head that did not come in
// time, or a connection closed between requests.
int refusal_of(const beast::error_code& error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow) return head_too_large;
    // A declared length over the limit is refused before any of the body is read.
    if (error == http::error::body_limit) return too_large;
    const bool is_http = error.category() == beast::error_code(http::error::header_limit).category();
    return is_http && error != http::error::end_of_stream && error != http::error::partial_message
               ? bad_request
               : 0;
}

// The reply's head, with the headers that every reply carries.
std::string head_of(const Answer& answer, bool keeps_alive) {
    const std::string_view reason = view_of(http::obsolete_reason(http::int_to_status(answer.status)));
    std::string head = base::cat("HTTP/1.1 ", answer.status, " ", reason, "\r\n");
    for (const auto& [name, value] : answer.headers) head += base::cat(name, ": ", value, "\r\n");
    head += "X-Content-Type-Options: nosniff\r\n";
    if (answer.status != no_content && answer.status != 304)
        head += base::cat("Content-Length: ", answer.body.size(), "\r\n");
    if (!keeps_alive) head += "Connection: close\r\n";
    return head + "\r\n";
}

// The bytes to write, in slices of at most `slice_size`.
std::vector<std::vector<asio::const_buffer>> slices_of(std::string_view head, const Pieces* body) {
    std::vector<std::vector<asio::const_buffer>> slices(1);
    std::size_t in_slice = 0;
    const auto add = [&](std::string_view bytes) {
        while (!bytes.empty()) {
            if (in_slice == slice_size) {
                slices.emplace_back();
                in_slice = 0;
            }
            const std::size_t taken = std::min(bytes.size(), slice_size - in_slice);
            slices.back().emplace_back(bytes.data(), taken);
            in_slice += taken;
            bytes.remove_prefix(taken);
        }
    };
    add(head);
    if (body) {
        for (const std::string_view piece : body->views) add(piece);
    }
    return slices;
}

// How a reply to a POST goes out: as it is, in gzip as the transport's coding (Content-Encoding), for a
// client that takes gzip, or as a gzip file of its own for a page that unpacks it itself (a browser may
// ask for no coding, and a page cannot ask for one in its place).
enum class Packing { none, coding, file };

// The page's request header that says it unpacks a reply in gzip itself, and so takes one as a gzip file.
constexpr std::string_view unpacks_header = "X-Shiokaze-Unpacks";

Answer answer_of(const Reply& reply, Packing packing) {
    Answer answer;
    answer.set("Content-Type",
               packing == Packing::file ? "application/gzip" : "application/x-www-form-urlencoded");
    if (packing == Packing::coding) answer.set("Content-Encoding", "gzip");
    answer.body = packing == Packing::none ? plain_pieces(reply) : gzip_pieces(reply);
    return answer;
}

// The most descriptors that this process may open.
std::size_t descriptor_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    return static_cast<std::size_t>(limit.rlim_cur);
}

}  // namespace

void open_as_many_as_allowed() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::string client_address(const std::string& peer, std::string_view forwarded,
                           const std::string& trusted_proxy) {
    if (trusted_proxy.empty() || peer != trusted_proxy) return peer;
    const std::size_t comma = forwarded.rfind(',');
    if (comma != std::string_view::npos) forwarded.remove_prefix(comma + 1);
    return address_in(trimmed(forwarded)).value_or(peer);
}

std::string network_of(const std::string& address) {
    boost::system::error_code error;
    const asio::ip::address parsed = asio::ip::make_address(address, error);
    if (error || !parsed.is_v6()) return address;
    asio::ip::address_v6::bytes_type bytes = parsed.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

// Parsing and writing cost little beside carrying a request out, but a connection's every step waits for one
// of these threads: on a busy machine a few of them would fall behind the workers.
std::vector<std::unique_ptr<asio::io_context>> contexts_for(int workers) {
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    for (int i = 0; i < std::max(1, workers / 2); ++i)
        contexts.push_back(std::make_unique<asio::io_context>(1));
    return contexts;
}

struct Listener::Front {
    struct Connection;
    // A connection whose body is being read, and the bytes that its body may take.
    struct Reader {
        std::weak_ptr<Connection> connection;
        std::size_t bytes = 0;
    };
    struct Connection {
        explicit Connection(tcp::socket socket) : stream(std::move(socket)) {}
        beast::tcp_stream stream;
        // Its place among the waiting, while it waits (guarded by `mutex`).
        std::optional<std::list<std::weak_ptr<Connection>>::iterator> place;
        // Its place among those whose bodies are being read (guarded by `mutex`).
        std::optional<std::list<Reader>::iterator> reading;
    };
    using Shared = std::shared_ptr<Connection>;

    Front(Service& service, ListenerOptions options)
        : service(service),
          options(std::move(options)),
          scripts(script_paths()),
          most_body_bytes(this->options.most_body_bytes),
          most_waiting(std::min(this->options.most_waiting,
                                std::max<std::size_t>(16, descriptor_limit() > 2 * other_descriptors
                                                              ? descriptor_limit() - other_descriptors
                                                              : descriptor_limit() / 2))),
          workers(static_cast<std::size_t>(std::max(1, this->options.workers))),
          contexts(contexts_for(this->options.workers)) {
        for (const auto& context : contexts) keeping.push_back(asio::make_work_guard(*context));
        for (std::string& origin : this->options.origins.others) origin = lower(origin);
        if (!this->options.trusted_proxy.empty()) {
            const std::optional<std::string> proxy = address_in(this->options.trusted_proxy);
            if (!proxy)
                throw std::runtime_error(
                    base::cat("the trusted proxy ", this->options.trusted_proxy, " is not an address"));
            this->options.trusted_proxy = *proxy;
        }
    }

    // False once the listener stops. The newest goes last; past the cap the one that has waited longest goes.
    bool start_waiting(const Shared& connection) {
        const std::lock_guard lock(mutex);
        if (stopping) return false;
        connection->place = waiting.insert(waiting.end(), connection);
        if (waiting.size() > most_waiting) let_go(waiting.front());
        return true;
    }

    void stop_waiting(Connection& connection) {
        const std::lock_guard lock(mutex);
        if (connection.place) waiting.erase(*std::exchange(connection.place, std::nullopt));
    }

    // Closes a waiting connection, on its own thread. Holding `mutex`.
    void let_go(const std::weak_ptr<Connection>& weak) {
        const Shared connection = weak.lock();
        if (!connection) return;
        waiting.erase(*std::exchange(connection->place, std::nullopt));
        asio::post(connection->stream.get_executor(), [connection] { connection->stream.close(); });
    }

    // A body may take as many bytes as its length says, or the limit when it comes in chunks, until it has
    // come whole. Past the bytes that all of them may take, the oldest go: an honest body comes within
    // moments, and one that is held back half-sent holds its memory for its whole time.
    void start_reading(const Shared& connection, std::size_t bytes) {
        const std::lock_guard lock(mutex);
        connection->reading = readers.insert(readers.end(), {connection, bytes});
        reading_bytes += bytes;
        while (reading_bytes > most_body_bytes && readers.front().connection.lock() != connection) {
            const Shared oldest = readers.front().connection.lock();
            reading_bytes -= readers.front().bytes;
            readers.pop_front();
            if (!oldest) continue;
            oldest->reading.reset();
            asio::post(oldest->stream.get_executor(), [oldest] { oldest->stream.close(); });
        }
    }

    void stop_reading(Connection& connection) {
        const std::lock_guard lock(mutex);
        if (!connection.reading) return;
        reading_bytes -= connection.reading.value()->bytes;
        readers.erase(*std::exchange(connection.reading, std::nullopt));
    }

    void let_go_of_oldest() {
        const std::lock_guard lock(mutex);
        if (!waiting.empty()) let_go(waiting.front());
    }

    // Each network thread takes connections from the one listening socket itself, so that a new one is
    // served by the thread that it woke.
    asio::awaitable<void> accept(tcp::acceptor& acceptor) {
        asio::steady_timer pause(acceptor.get_executor());
        for (;;) {
            beast::error_code error;
            tcp::socket socket =
                co_await acceptor.async_accept(asio::redirect_error(asio::use_awaitable, error));
            if (error == asio::error::operation_aborted || !acceptor.is_open()) co_return;
            if (error == asio::error::would_block || error == asio::error::try_again) continue;
            if (error) {
                // Out of descriptors, most likely: the oldest waiting connection makes room.
                let_go_of_oldest();
                pause.expires_after(10ms);
                co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
                continue;
            }
            socket.set_option(tcp::no_delay(true), error);
            auto connection = std::make_shared<Connection>(std::move(socket));
            asio::co_spawn(connection->stream.get_executor(), serve(connection), asio::detached);
        }
    }

    // Counts the connections being served, so that stopping can wait for them.
    struct Serving {
        explicit Serving(Front& front) : front(front) {
            const std::lock_guard lock(front.mutex);
            ++front.serving;
        }
        Serving(const Serving&) = delete;
        Serving& operator=(const Serving&) = delete;
        ~Serving() {
            const std::lock_guard lock(front.mutex);
            --front.serving;
            front.changed.notify_all();
        }
        Front& front;
    };

    // What a request is, once its head has come.
    struct Exchange {
        Shared connection;
        std::string peer;
        beast::flat_buffer buffer;
        std::optional<http::request_parser<http::string_body>> parser;
    };

    asio::awaitable<void> serve(Shared connection) {
        const Serving counted(*this);
        beast::error_code error;
        const tcp::endpoint peer = connection->stream.socket().remote_endpoint(error);
        if (error) co_return;
        Exchange exchange{connection, text_of(peer.address())};
        for (bool keeps_alive = true; keeps_alive;) {
            if (!start_waiting(connection)) co_return;
            exchange.parser.emplace();
            exchange.parser->header_limit(largest_head);
            exchange.parser->body_limit(largest_body);
            connection->stream.expires_after(head_time);
            co_await http::async_read_header(connection->stream, exchange.buffer, *exchange.parser,
                                             asio::redirect_error(asio::use_awaitable, error));
            stop_waiting(*connection);
            if (error) {
                const int refusal = refusal_of(error);
                if (refusal != 0) co_await refuse(connection, refusal);
                co_return;
            }
            keeps_alive = co_await answer(exchange);
        }
        // A request read whole leaves nothing that a close would answer with a reset.
        if (exchange.parser && !exchange.parser->is_done()) co_await linger(connection);
        connection->stream.socket().shutdown(tcp::socket::shutdown_both, error);
        connection->stream.close();
    }

    // Answers the request whose head has come. False when the connection is to close, or has.
    asio::awaitable<bool> answer(Exchange& exchange) {
        http::request_parser<http::string_body>& parser = *exchange.parser;
        const HttpRequest& request = parser.get();
        const std::string path = path_of(view_of(request.target()));
        const bool is_script = scripts.contains(path);
        const std::string_view origin = field(request, "Origin");
        const bool allowed = origin.empty() || allows(options.origins, origin, field(request, "Host"));
        Answer answer;
        if (request.method() == http::verb::post && is_script) {
            std::optional<int> refusal = allowed ? refusal_of(parser) : std::optional(forbidden);
            if (!refusal) refusal = co_await read_body(exchange);
            if (refusal) {
                if (*refusal != 0) co_await refuse(exchange.connection, *refusal);
                co_return false;
            }
            const Packing packing = !options.gzips                                       ? Packing::none
                                    : accepts(field(request, "Accept-Encoding"), "gzip") ? Packing::coding
                                    : accepts(field(request, unpacks_header), "gzip")    ? Packing::file
                                                                                         : Packing::none;
            const std::string bearer = bearer_of(request);
            const std::string client =
                network_of(client_address(exchange.peer, last_forwarded(request), options.trusted_proxy));
            const Post post{std::string_view(path).substr(1), request.body(), bearer, client};
            answer = co_await on_worker(std::function<Answer()>(
                [this, &post, packing] { return answer_of(service.answer(post), packing); }));
            answer.set("Cache-Control", "no-store");
            answer.set("Vary", origin.empty() ? "Accept-Encoding, X-Shiokaze-Unpacks"
                                              : "Accept-Encoding, X-Shiokaze-Unpacks, Origin");
            if (!origin.empty()) answer.set("Access-Control-Allow-Origin", std::string(origin));
        } else if (request.method() == http::verb::options && is_script) {
            answer = preflight(allowed ? origin : std::string_view());
        } else if (options.web &&
                   (request.method() == http::verb::get || request.method() == http::verb::head)) {
            const FileRequest asked{path, field(request, "Accept-Encoding"), field(request, "If-None-Match"),
                                    field(request, "Range")};
            const WebFiles& web = *options.web;
            answer =
                co_await on_worker(std::function<Answer()>([&web, &asked] { return web.answer(asked); }));
        } else {
            answer.status = not_found;
        }
        // A body that was not read would be taken for the next request.
        const bool keeps_alive = request.keep_alive() && parser.is_done();
        const bool sends_body = request.method() != http::verb::head;
        const bool written = co_await write(exchange.connection, head_of(answer, keeps_alive),
                                            sends_body ? &answer.body : nullptr);
        co_return written&& keeps_alive;
    }

    // Reads a POST's body within its time. Nothing once it has come whole; else the status to refuse it with,
    // or 0 when the connection has failed.
    asio::awaitable<std::optional<int>> read_body(Exchange& exchange) {
        beast::tcp_stream& stream = exchange.connection->stream;
        if (lower(field(exchange.parser->get(), "Expect")) == "100-continue") {
            const bool written =
                co_await write(exchange.connection, "HTTP/1.1 100 Continue\r\n\r\n", nullptr);
            if (!written) co_return 0;
        }
        stream.expires_after(body_time);
        start_reading(exchange.connection, exchange.parser->content_length().value_or(largest_body));
        beast::error_code error;
        co_await http::async_read(stream, exchange.buffer, *exchange.parser,
                                  asio::redirect_error(asio::use_awaitable, error));
        stop_reading(*exchange.connection);
        if (error == http::error::body_limit) co_return too_large;
        if (error) co_return 0;
        co_return std::nullopt;
    }

    static Answer preflight(std::string_view allowed_origin) {
        Answer answer;
        answer.set("Vary", "Origin");
        if (allowed_origin.empty()) {
            answer.status = forbidden;
            return answer;
        }
        answer.status = no_content;
        answer.set("Access-Control-Allow-Origin", std::string(allowed_origin));
        answer.set("Access-Control-Allow-Methods", "POST");
        answer.set("Access-Control-Allow-Headers", "Authorization, Content-Type, X-Shiokaze-Unpacks");
        answer.set("Access-Control-Max-Age", "86400");
        return answer;
    }

    static asio::awaitable<Answer> work_of(std::function<Answer()> work) { co_return work(); }

    // On a worker, so that the database and the disk never hold up the connections.
    asio::awaitable<Answer> on_worker(std::function<Answer()> work) {
        Answer answer = co_await asio::co_spawn(workers, work_of(std::move(work)), asio::use_awaitable);
        co_return answer;
    }

    asio::awaitable<bool> write(const Shared& connection, std::string_view head, const Pieces* body) {
        for (const std::vector<asio::const_buffer>& slice : slices_of(head, body)) {
            connection->stream.expires_after(slice_time);
            beast::error_code error;
            co_await asio::async_write(connection->stream, slice,
                                       asio::redirect_error(asio::use_awaitable, error));
            if (error) co_return false;
        }
        co_return true;
    }

    // Answers with `status` alone and closes the connection.
    asio::awaitable<void> refuse(const Shared& connection, int status) {
        const Answer answer{.status = status};
        const bool written = co_await write(connection, head_of(answer, false), &answer.body);
        if (written) co_await linger(connection);
    }

    // Closes after reading for a while what the client still sends, which a close would answer with a
    // reset that could overtake the reply.
    asio::awaitable<void> linger(const Shared& connection) {
        beast::error_code error;
        connection->stream.socket().shutdown(tcp::socket::shutdown_send, error);
        connection->stream.expires_after(linger_time);
        std::array<char, 4096> dropped;  // never read
        for (std::size_t read = 0; !error && read < most_lingered;) {
            read += co_await connection->stream.async_read_some(
                asio::buffer(dropped), asio::redirect_error(asio::use_awaitable, error));
        }
        connection->stream.close();
    }

    void stop() {
        for (const std::unique_ptr<tcp::acceptor>& acceptor : acceptors) {
            asio::post(acceptor->get_executor(), [&acceptor] {
                beast::error_code error;
                acceptor->close(error);
            });
        }
        std::unique_lock lock(mutex);
        stopping = true;
        while (!waiting.empty()) let_go(waiting.front());
        // What is under way finishes; a client that will not read its reply is not waited for long.
        changed.wait_for(lock, 10s, [this] { return serving == 0; });
    }

    Service& service;
    ListenerOptions options;
    const std::set<std::string, std::less<>> scripts;
    const std::size_t most_body_bytes;
    const std::size_t most_waiting;

    std::mutex mutex;                              // guards what follows
    std::list<std::weak_ptr<Connection>> waiting;  // oldest first
    std::list<Reader> readers;                     // whose bodies are being read, oldest first
    std::size_t reading_bytes = 0;                 // what their bodies may take
    bool stopping = false;
    int serving = 0;
    std::condition_variable changed;

    // Outlives the connections' coroutines, which their contexts destroy with themselves.
    asio::thread_pool workers;
    // One for each network thread, which alone runs it, so that what a connection waits for wakes the thread
    // that serves it rather than one that then hands it on. A connection stays on the one that accepted it.
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keeping;
    std::vector<std::unique_ptr<tcp::acceptor>> acceptors;  // one for each context, on one socket
    std::vector<std::thread> threads;
};

Listener::Listener(Service& service, const std::string& host, int port, ListenerOptions options)
    : front_(std::make_unique<Front>(service, std::move(options))) {
    Front& front = *front_;
    beast::error_code error;
    tcp::resolver resolver(*front.contexts.front());
    const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::numeric_service, error);
    auto& listening = *front.acceptors.emplace_back(std::make_unique<tcp::acceptor>(*front.contexts.front()));
    if (!error && !found.empty()) {
        const tcp::endpoint endpoint = found.begin()->endpoint();
        listening.open(endpoint.protocol(), error);
        // Never SO_REUSEPORT, which would let a second server share the port unnoticed.
        if (!error) listening.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) listening.bind(endpoint, error);
        // A burst of connections waits in the kernel's queue rather than being dropped.
        if (!error) listening.listen(asio::socket_base::max_listen_connections, error);
        for (std::size_t i = 1; !error && i < front.contexts.size(); ++i) {
            const int copy = ::dup(listening.native_handle());
            if (copy < 0) throw std::runtime_error("cannot listen on more threads");
            front.acceptors.push_back(
                std::make_unique<tcp::acceptor>(*front.contexts[i], endpoint.protocol(), copy));
        }
    }
    if (error || found.empty()) throw std::runtime_error(base::cat("cannot listen on ", host, ":", port));
    const bool is_ipv6 = host.find(':') != std::string::npos;
    url_ =
        base::cat("http://", is_ipv6 ? "[" + host + "]" : host, ":", listening.local_endpoint().port(), "/");

    for (const std::unique_ptr<tcp::acceptor>& acceptor : front.acceptors) {
        acceptor->non_blocking(true, error);
        asio::co_spawn(acceptor->get_executor(), front.accept(*acceptor), asio::detached);
    }
    for (const auto& context : front.contexts) front.threads.emplace_back([&context] { context->run(); });
}

Listener::~Listener() {
    front_->stop();
    for (const auto& context : front_->contexts) context->stop();
    for (std::thread& thread : front_->threads) thread.join();
    front_->workers.join();
}

}  // namespace server
