// The values that a deployment may change. settings.toml explains each and holds its default.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace settings {

struct Salts {
    std::string id;
    std::string str;
    std::string type;
    std::string color;
};

struct RankingPeriod {
    std::string start;  // yyyymmddhhmm
    std::string name;
};

struct Notice {
    int id = 0;
    std::string text;
    int platform = 0;  // 0 for all
    int showings = 0;
};

// What only the game server reads.
struct Server {
    std::string web;  // a web build's folder, or empty
    int utc_offset_hours = 0;
    bool maintenance = false;
    std::string maintenance_until;  // yyyymmddhhmm, or empty
    std::string required_version;
    std::string latest_version;
    std::string ranked_version;
    std::string ranked_since;  // yyyymmdd, or empty
    int mails_per_day = 0;
    int rewards_per_day = 0;
    int reports_per_day = 0;
    int accounts_per_address_an_hour = 0;
    std::vector<RankingPeriod> periods;  // at least one, oldest first
    std::vector<Notice> notices;
    std::string database;         // a file that holds PostgreSQL's connection parameters, or empty for SQLite
    bool database_shared = true;  // whether other servers use that PostgreSQL database too
    // Origins of pages elsewhere that may post to the game, as "https://example.org", in lower case.
    std::vector<std::string> web_origins;
    std::string trusted_proxy;  // the address of a proxy whose X-Forwarded-For is taken, or empty
};

struct Settings {
    // Ends with "/". The front end fills it in when the built-in server is used.
    std::string server_url;
    std::string reserved_name;
    int result_mark = 0;  // carried by every result
    std::string website_url;
    std::string social_url;
    std::string title_ad_unit;
    std::string result_ad_unit;
    Salts salts;
    Server server;
};

// Its message is one line that names the file and what is wrong.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Settings defaults();

// The defaults, overridden by the keys of a TOML file. An unknown key is an error.
Settings load(const std::string& path);

}  // namespace settings
