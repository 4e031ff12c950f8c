/*
 * Carries out the fixture's helpers: setting the player's points in both places that hold them,
 * finding content by name, and flattening a script to its lines.
 */
#include "tests/support/fixture.h"

#include "server/store/store.h"

namespace {

template <class Master>
int id_named(const Master& master, std::string_view name) {
    for (const auto& record : master.all()) {
        if (record.name == name) return record.id;
    }
    // Throwing here makes a misspelt name fail at the lookup, not later with a wrong id.
    throw std::runtime_error("the content has no " + std::string(name));
}

}  // namespace

void GameTest::set_points(int points) {
    server::Store store(data_folder());
    store.transaction([&] {
        // The account must already exist. It is read and saved whole, so its other fields keep
        // their values.
        server::Account account = store.find_account(g.g_playerdata.device_id).value();
        account.points = points;
        store.save(account);
    });
    g.g_playerdata.myrec.jkp = points;
}

ItemId RunTest::item(std::string_view name) const {
    return id_named(g.アイテムマスタ, name);
}

AnimalId RunTest::animal(std::string_view name) const {
    return id_named(g.動物マスタ, name);
}

std::vector<std::string> lines_of(const Script& script) {
    std::vector<std::string> lines;
    for (const ScriptLine& line : script.lines) {
        if (line.kind != ScriptLine::Kind::page_break) lines.push_back(line.notation());
    }
    return lines;
}
