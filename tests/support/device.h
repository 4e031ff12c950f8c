// One data folder on which the game is launched again and again.
#pragma once

#include "platform/database.h"
#include "tools/playtest/moves.h"

class Device {
public:
    // Kills the game if it is running, and gives a new one that has not been launched yet.
    playtest::Driver& power_on() {
        power_off();
        game_.emplace(playtest::Options{.data_dir = folder_.path().string()});
        return *game_;
    }

    playtest::Driver& to_title() {
        playtest::reach_title(power_on());
        return *game_;
    }

    void power_off() { game_.reset(); }

    std::filesystem::path file(std::string_view name) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
            if (entry.path().filename() == name) return entry.path();
        }
        throw std::runtime_error("the game has written no " + std::string(name));
    }

private:
    playtest::ScratchFolder folder_;
    std::optional<playtest::Driver> game_;
};

// Runs a statement on the game's own database.
inline std::vector<base::SqlRow> sql(playtest::Driver& driver, std::string text,
                                     base::SqlParameters values = {}) {
    platform::SqlResult outcome;
    driver.disk.execute({std::move(text), std::move(values)},
                        [&](const platform::SqlResult& result) { outcome = result; });
    driver.wait(1);
    if (!outcome.ok) throw std::runtime_error(outcome.error);
    return outcome.rows;
}
