#include "server/host/migrate.h"

#include <fmt/core.h>

#include <optional>

#include "base/list.h"
#include "server/store/store.h"

namespace server {
namespace {

constexpr int rows_a_page = 2000;

}  // namespace

std::string migrate(const std::string& data_dir, const std::string& postgres) {
    if (!Store::exists_in(data_dir)) throw std::runtime_error("no database in " + data_dir);
    Store from(data_dir);
    Store to("", postgres);
    std::string copied;
    // Both are read and written in one transaction each, so a server still running on the old one
    // cannot slip a change in between the tables.
    from.transaction([&] {
        to.transaction([&] {
            copied.clear();
            if (!to.is_empty()) throw std::runtime_error("the PostgreSQL database is not empty");
            to.begin_copy();
            for (const std::string_view table : Store::tables()) {
                // A page at a time, so that the memory it takes does not grow with the table.
                std::optional<base::SqlRow> last;
                try {
                    for (;;) {
                        const std::vector<base::SqlRow> page = from.rows_of(table, last, rows_a_page);
                        to.add_rows(table, page);
                        if (base::count(page) < rows_a_page) break;
                        last = page.back();
                    }
                } catch (const std::exception& error) {
                    throw std::runtime_error(fmt::format("{}: {}", table, error.what()));
                }
                const int before = from.count_of(table);
                const int after = to.count_of(table);
                if (before != after) {
                    throw std::runtime_error(fmt::format("{}: {} rows became {}", table, before, after));
                }
                copied += fmt::format("{:<10} {}\n", table, after);
            }
            to.end_copy();
        });
    });
    return copied;
}

}  // namespace server
