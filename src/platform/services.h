// Everything that the game asks of the machine it runs on. A front end provides the implementations.
// Completions always arrive later, one at a time, on the game's thread.
#pragma once

#include "platform/random.h"
#include "platform/timers.h"

namespace settings {
struct Settings;
}

namespace platform {

class Ads;
class Database;
class Http;
class KeyStore;
class Music;
class Shell;

struct Services {
    Timers& timers;
    Random& random;
    Database& database;
    KeyStore& key_store;
    Http& http;
    Music& music;
    Ads& ads;
    Shell& shell;
    const settings::Settings& settings;
};

}  // namespace platform
