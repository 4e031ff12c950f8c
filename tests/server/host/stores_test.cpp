#include "server/host/stores.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/server/scratch_folder.h"

namespace server::testing {
namespace {

using namespace std::chrono_literals;

// A server's SQLite file takes in what its log holds beside the requests, without waiting for a commit
// to do it or for the server to stop: left alone, the log would grow for as long as the server runs.
TEST(SQLiteStores, CopyTheLogIntoTheFileWhileTheServerRuns) {
    const ScratchFolder folder;
    const std::unique_ptr<Stores> stores =
        open_stores({.data_dir = folder.path(), .settings = settings::defaults()});
    ASSERT_FALSE(stores->is_shared());
    const std::string file = Store::file_in(folder.path());
    const std::uintmax_t before = std::filesystem::file_size(file);
    stores->use([](Store& store) { store.transaction([&] { store.add_mail(1, 0, "a mail"); }); });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::filesystem::file_size(file) == before && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_GT(std::filesystem::file_size(file), before);
}

}  // namespace
}  // namespace server::testing
