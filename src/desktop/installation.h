// One installation of the game: its data folder, its settings and, when they name no server, the
// built-in one.
#pragma once

#include <memory>

#include "desktop/data_folder.h"
#include "server/host/builtin.h"

namespace desktop {

class Installation {
public:
    // Throws std::runtime_error, with one clear line, when the game cannot start.
    explicit Installation(server::BuiltinOptions options);

    const DataFolder& folder() const { return folder_; }
    const settings::Settings& settings() const { return settings_; }

private:
    settings::Settings settings_;
    DataFolder folder_;
    std::unique_ptr<server::Builtin> server_;
};

}  // namespace desktop
