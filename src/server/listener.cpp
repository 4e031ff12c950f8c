#include "server/listener.h"

#include <httplib.h>

#include <future>

#include "base/text.h"
#include "protocol/envelope.h"
#include "server/gzip.h"
#include "server/service.h"
#include "server/web_files.h"

namespace server {
namespace {

constexpr std::size_t largest_body = 1024 * 1024;

constexpr int no_content = 204;
constexpr int bad_request = 400;
constexpr int not_found = 404;
constexpr int too_large = 413;

std::set<std::string> script_paths() {
    using enum protocol::Verb;
    std::set<std::string> paths;
    for (const protocol::Verb verb : {load, init, write, saikai, restart, move, voice, check_dat, reward}) {
        paths.insert(base::cat("/", protocol::script_name(verb)));
    }
    return paths;
}

std::string bearer_of(const httplib::Request& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(scheme) ? header.substr(scheme.size()) : "";
}

// Writes the shared parts from where they are, without joining them first. A client that takes gzip, as
// browsers and the game's desktop client do, gets them as they were compressed once.
void send(const Reply& reply, bool gzips, httplib::Response& response) {
    const Pieces pieces = gzips ? gzip_pieces(reply) : plain_pieces(reply);
    const auto write_from = [pieces](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        for (const std::string_view piece : pieces.views) {
            if (offset < piece.size())
                return sink.write(piece.data() + offset, std::min(length, piece.size() - offset));
            offset -= piece.size();
        }
        return false;
    };
    response.set_header("Vary", "Accept-Encoding");
    if (gzips) response.set_header("Content-Encoding", "gzip");
    // Given with its length, the library sends it as it is, never compressing it once more.
    response.set_content_provider(pieces.size(), "application/x-www-form-urlencoded", write_from);
}

void serve(Service& service, bool gzips, const httplib::Request& request, httplib::Response& response,
           const httplib::ContentReader& read) {
    if (request.is_multipart_form_data() || !request.ranges.empty()) {
        response.status = bad_request;
        return;
    }
    // A chunked or compressed body does not tell its size beforehand.
    std::string body;
    const bool is_whole = read([&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= largest_body;
    });
    if (!is_whole) {
        if (body.size() > largest_body) response.status = too_large;
        return;
    }
    send(service.answer({std::string_view(request.path).substr(1), body, bearer_of(request)}),
         gzips && accepts(request.get_header_value("Accept-Encoding"), "gzip"), response);
}

// What a browser asks before a page of another origin posts with its bearer in a header.
void allow_other_origins(httplib::Response& response) {
    response.status = no_content;
    response.set_header("Access-Control-Allow-Origin", "*");
    response.set_header("Access-Control-Allow-Methods", "POST");
    response.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
    response.set_header("Access-Control-Max-Age", "86400");
}

void add_routes(httplib::Server& http, Service& service, const ListenerOptions& options) {
    // Anything else is turned away before its body is read.
    http.set_pre_routing_handler(
        [paths = script_paths(), options](const httplib::Request& request, httplib::Response& response) {
            using enum httplib::Server::HandlerResponse;
            const bool script = paths.contains(request.path);
            if (request.method == "POST" && script) return Unhandled;
            if (request.method == "OPTIONS" && script && options.answers_other_origins) {
                allow_other_origins(response);
            } else if (options.web && (request.method == "GET" || request.method == "HEAD")) {
                options.web->answer(request, response);
            } else {
                response.status = not_found;
            }
            return Handled;
        });
    http.Post("/.*", [&service, options](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& read) {
        if (options.answers_other_origins) response.set_header("Access-Control-Allow-Origin", "*");
        serve(service, options.gzips, request, response, read);
    });
}

// Returns the port.
int bind(httplib::Server& http, const std::string& host, int port) {
    // The library's own options would let a second server share the port unnoticed.
    const auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    http.set_socket_options([listening](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    const int bound = port == 0 ? http.bind_to_any_port(host) : http.bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(base::cat("cannot listen on ", host, ":", port));
    // Its queue of five connections would drop the rest of a burst.
    listen(*listening, SOMAXCONN);
    return bound;
}

}  // namespace

Listener::Listener(Service& service, const std::string& host, int port, ListenerOptions options)
    : http_(std::make_unique<httplib::Server>()) {
    http_->set_tcp_nodelay(true);
    http_->set_payload_max_length(largest_body);
    // The game's requests are minutes apart, and an idle connection would hold a worker.
    http_->set_keep_alive_max_count(1);
    add_routes(*http_, service, options);
    const bool is_ipv6 = host.find(':') != std::string::npos;
    url_ = base::cat("http://", is_ipv6 ? "[" + host + "]" : host, ":", bind(*http_, host, port), "/");

    // Until it runs, the library would ignore a call to stop.
    const auto running = std::make_shared<std::promise<void>>();
    http_->new_task_queue = [running, workers = options.workers] {
        running->set_value();
        return new httplib::ThreadPool(workers);
    };
    std::future<void> started = running->get_future();
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    started.wait();
}

Listener::~Listener() {
    http_->stop();
    thread_.join();
}

}  // namespace server
