// Lets a test look at what the game sends to the real server, and change what it answers.
#pragma once

#include "protocol/envelope.h"
#include "protocol/form.h"
#include "tools/playtest/driver.h"

inline protocol::Request opened(const platform::HttpRequest& post) {
    return protocol::open(protocol::Form::decode(post.body)["dat"], settings::defaults().salts).value();
}

inline protocol::Request last_request(const playtest::Driver& driver) {
    return opened(driver.network.sent.back());
}

// From now on the replies to that verb have these values in place of the server's.
inline void override_replies(playtest::Driver& driver, protocol::Verb verb,
                             std::map<std::string, std::string> values) {
    playtest::Network& network = driver.network;
    network.intercept = [&network, verb,
                         values](const platform::HttpRequest& post) -> playtest::Network::Answer {
        protocol::Form reply = protocol::Form::decode(network.fetch(post).value());
        if (opened(post).verb == verb) {
            for (const auto& [key, value] : values) reply.set(key, value);
        }
        return {reply.encode()};
    };
}

inline void cut_network(playtest::Driver& driver) {
    driver.network.intercept = [](const platform::HttpRequest&) { return playtest::Network::Answer{}; };
}
