// The values that a deployment may change. settings.toml explains each and holds its default.
#pragma once

#include <stdexcept>
#include <string>

namespace settings {

struct Salts {
    std::string id;
    std::string str;
    std::string type;
    std::string color;
};

struct Settings {
    // Ends with "/". The front end fills it in when the built-in server is used.
    std::string server_url;
    std::string website_url;
    std::string social_url;
    std::string title_ad_unit;
    std::string result_ad_unit;
    Salts salts;
};

// Its message is one line that names the file and what is wrong.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Settings defaults();

// The defaults, overridden by the keys of a TOML file. An unknown key is an error.
Settings load(const std::string& path);

}  // namespace settings
