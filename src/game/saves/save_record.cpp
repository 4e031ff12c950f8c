#include "game/saves/save_record.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <type_traits>

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/grid.h"
#include "game/saves/field_codec.h"
#include "game/saves/save_repair.h"
#include "game/server_client/request.h"

namespace saves {
namespace {

using codec::Value;

constexpr std::size_t checksum_size = 32;  // in front of the body

// One key of the record, tied to the place in the game that it comes from and goes back to.
struct Field {
    using Assignment = std::function<void()>;

    std::string_view name;
    std::function<Value()> write;
    // Decodes a stored value, or none, without touching the game yet.
    std::function<Assignment(const Value* stored)> read;
    // Writes the value as `write` would give it, with no tree in between.
    std::function<void(codec::CborWriter&)> emit;
};

// What a key that the record lacks gives: not-a-number to a real, and 0, false or empty to the rest.
template <class T>
T absent_value() {
    if constexpr (std::is_same_v<T, double>) {
        return std::numeric_limits<double>::quiet_NaN();
    } else {
        return T{};
    }
}

template <class T>
Field field(std::string_view name, const T& source, T& target) {
    const auto read = [&target](const Value* stored) -> Field::Assignment {
        T value = absent_value<T>();
        if (stored) codec::read(*stored, value);
        return [&target, value = std::move(value)]() mutable { target = std::move(value); };
    };
    return {name, [&source] { return codec::write(source); }, read,
            [&source](codec::CborWriter& out) { codec::emit(out, source); }};
}

template <class T>
Field field(std::string_view name, T& place) {
    return field(name, place, place);
}

// The PointId of each cell by x and then y; row 0 is a marker and column 0 is empty.
Value point_ids() {
    Value grid = Value::array({"dummy"});
    for (int x = 1; x <= core::一辺; ++x) {
        Value column = Value::array({nullptr});
        for (int y = 1; y <= core::一辺; ++y) column.push_back(core::地点id(x, y));
        grid.push_back(std::move(column));
    }
    return grid;
}

// A key that nothing in the game changes: written with its start value, and never read back.
struct Constant {
    std::string_view name;
    Value value;
    std::string cbor;
};

// Made once, with their CBOR, since every save writes them.
const std::vector<Constant>& constants() {
    static const std::vector<Constant> all = [] {
        std::vector<Constant> made;
        const auto add = [&made](std::string_view name, Value value) {
            std::string cbor;
            Value::to_cbor(value, cbor);
            made.push_back({name, std::move(value), std::move(cbor)});
        };
        for (const char* reserved_number : {"災害影響", "嵐の耐久度減少値"}) add(reserved_number, 0);
        for (const char* reserved_real : {"日照りによる敵ステ変化割合", "exp脚力"}) add(reserved_real, 0.0);
        add("g_一度だけ記録flag", nullptr);
        add("g_ev_イルカev優先度arr", Value::array());
        add("地点id", point_ids());
        return made;
    }();
    return all;
}

void add_constants(std::vector<Field>& fields) {
    for (const Constant& each : constants()) {
        fields.push_back({each.name, [&each] { return each.value; },
                          [](const Value*) -> Field::Assignment { return [] {}; },
                          [&each](codec::CborWriter& out) { out.encoded(each.cbor); }});
    }
}

template <class... States>
void add_states(std::vector<Field>& fields, GameRoot& g) {
    std::size_t count = 0;
    const auto counted = [&count](std::string_view, auto&) { ++count; };
    (static_cast<States&>(g).visit_fields(counted), ...);
    // Room for the constants, and for what a save or the tools add after, so that no field moves.
    fields.reserve(fields.size() + count + constants().size() + 8);
    const auto add = [&](std::string_view name, auto& place) { fields.push_back(field(name, place)); };
    (static_cast<States&>(g).visit_fields(add), ...);
}

std::vector<Field> saved_fields(GameRoot& g) {
    PlayerAccount& account = g.g_playerdata;
    AppInfo& app = g.g_gameinfo;
    std::vector<Field> fields{
        field("save_num", account.save_num),
        field("magic_no", account.magic_no),
        field("start_app_ver", account.start_app_ver),
        field("item_select_alert", account.myrec.初期アイテム開示アラート),
        field("restart_num", account.restart_num),
        field("add_new_sticker_flag", account.add_new_sticker_flag),
        field("add_new_sticker_obj", account.add_new_sticker_obj),
        field("add_new_additem_id", account.add_new_additem_id),
        field("myrank_add_record_no", account.myrank_add_record_no),
        field("trans_err_cnt", account.trans_err_cnt),
        field("op_nonscore", app.op_nonscore),
        field("op_norealtimeranking", app.op_norealtimeranking),
        field("hard_mode", app.hard_mode),
        field("cg_on", app.cg_on),
        field("g_gameinfo_btr", app.btr),
        field("g_ic_arr", g.g_ic_arr, g.g_temp_ic_arr),  // finds are merged on resuming, never replaced
    };
    add_states<CoreState, UiState, TurnState, WorldState, CraftState, BodyState, BattleState, MindState,
               EventsState, TitleState, ResultsState>(fields, g);
    add_constants(fields);
    return fields;
}

// Going back to the save takes back neither what the ended run was awarded nor its failed transmissions.
bool keeps_present_value(const GameRoot& g, std::string_view name) {
    if (name == "trans_err_cnt") return g.g_object.when_trans_err;
    if (base::is_one_of(name, "restart_num", "add_new_sticker_flag", "add_new_sticker_obj",
                        "add_new_additem_id", "myrank_add_record_no")) {
        return g.g_object.when_restart;
    }
    return name == "食べ物入手回数";
}

// The values that the integrity field vouches for.
struct Summary {
    decltype(GameRoot::持ち物) 持ち物;
    decltype(GameRoot::道具詳細) 道具詳細;
    decltype(GameRoot::設置物リスト) 設置物リスト;
    int 最大体力 = 0, 体力 = 0, 日数 = 0;
    bool op_nonscore = false;

    FIELDS(持ち物, 道具詳細, 設置物リスト, 最大体力, 体力, 日数, op_nonscore)
};

// Also reads the game itself, which holds the same values under the same names, so that a save need
// not read them back out of the record that it has just built. The counts of the items (item 0 left
// empty), a "tool" for each tool and the facilities of each cell, each list joined by commas, then the
// numbers, all written into one text.
template <class Run>
std::string summary_text(const Run& run, bool op_nonscore) {
    std::string text;
    const auto number = [&text](int value) { text += std::to_string(value); };
    for (std::size_t item = 1; item < run.持ち物.size(); ++item) {
        text += ',';
        number(run.持ち物[item]);
    }
    for (std::size_t tool = 0; tool < run.道具詳細.size(); ++tool) text += tool ? ",tool" : "tool";
    bool first_cell = true;
    for (const auto& facilities : run.設置物リスト) {
        if (!first_cell) text += ',';
        first_cell = false;
        bool first_number = true;
        for (const PlacedFacility& facility : facilities) {
            if (!first_number) text += ',';
            first_number = false;
            number(facility.id);
            text += ',';
            number(facility.耐久);
        }
    }
    for (const int value : {run.最大体力, run.体力, run.日数, op_nonscore ? 1 : 0}) number(value);
    return text;
}

std::string summary_digest(const GameRoot& g, const Value& record) {
    Summary summary;
    codec::read(record, summary);
    return protocol::natto(summary_text(summary, summary.op_nonscore), g.platform.settings.salts.str);
}

bool is_intact(const GameRoot& g, const Value& record) {
    protocol::Excerpt excerpt;
    codec::read(record.at("hash"), excerpt.text);
    codec::read(record.at("hash2"), excerpt.plus_num);
    return protocol::is_excerpt_of(excerpt, summary_digest(g, record));
}

// "g_ev.e4.f" as a path into a value.
Value::json_pointer pointer_to(std::string_view path) {
    return Value::json_pointer("/" + base::replace_all(path, ".", "/"));
}

// What the tools may look at beyond the save.
std::vector<Field> inspectable_fields(GameRoot& g) {
    std::vector<Field> fields = saved_fields(g);
    fields.push_back(field("myrec", g.g_playerdata.myrec));
    fields.push_back(field("usr_id", g.g_playerdata.usr_id));
    fields.push_back(field("savedataexist", g.g_playerdata.savedataexist));
    fields.push_back(field("g_dialog_mode", g.g_dialog_mode));
    fields.push_back(field("list_mode", g.list_mode));
    fields.push_back(field("敵強化値", g.敵強化値));
    return fields;
}

Field field_holding(GameRoot& g, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('.'));
    for (Field& each : inspectable_fields(g)) {
        if (each.name == name) return each;
    }
    throw std::invalid_argument(base::cat("no field named ", name));
}

// The saved fields and the two of the signature, in the order of their keys: the same list for every
// save, so it is sorted once.
const codec::KeyOrder& record_order(const std::vector<Field>& fields) {
    static const codec::KeyOrder order = [&fields] {
        std::vector<std::string_view> names;
        names.reserve(fields.size());
        for (const Field& each : fields) names.push_back(each.name);
        return codec::order_of(names);
    }();
    if (order.fields.size() != fields.size()) throw std::logic_error("the saved fields are not those sorted");
    return order;
}

}  // namespace

std::string seal_record(std::string_view body) {
    return base::cat(protocol::natto(body, ""), body);
}

std::optional<std::string_view> record_body(std::string_view record) {
    const std::string_view body = record.substr(std::min(checksum_size, record.size()));
    if (seal_record(body) != record) return std::nullopt;
    return body;
}

// The record is a map of the saved fields and the two of the signature, its keys in the order of their
// bytes as in any map that CBOR is made from here.
std::string セーブデータ生成(GameRoot& g) {
    return セーブデータ生成(g, server_client::signing_dice(g));
}

std::string セーブデータ生成(GameRoot& g, const protocol::Draw& draw) {
    const std::string digest =
        protocol::natto(summary_text(g, g.g_gameinfo.op_nonscore), g.platform.settings.salts.str);
    const protocol::Excerpt excerpt = protocol::make_str(digest, draw);
    std::vector<Field> fields = saved_fields(g);
    fields.push_back(
        {.name = "hash", .emit = [&excerpt](codec::CborWriter& out) { out.text(excerpt.text); }});
    fields.push_back(
        {.name = "hash2", .emit = [&excerpt](codec::CborWriter& out) { out.integer(excerpt.plus_num); }});
    const codec::KeyOrder& order = record_order(fields);

    // The checksum goes in front of the body once the body is written.
    std::string record(checksum_size, '0');
    record.reserve(64 * 1024);  // a day-1 record is some 40 KB, and a long stay's doubles it twice
    {
        codec::CborWriter out(record);
        out.map(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            out.encoded(order.keys[i]);
            fields[order.fields[i]].emit(out);
        }
    }  // the writer's end gives the record its size
    const std::string checksum = protocol::natto(std::string_view(record).substr(checksum_size), "");
    record.replace(0, checksum_size, checksum);
    return record;
}

Restore read_savedata(GameRoot& g, std::string_view bytes) {
    if (!g.g_playerdata.savedataexist || bytes.empty()) return Restore::no_save;
    const auto body = record_body(bytes);  // damaged bytes never reach the decoder
    if (!body) return Restore::refused;

    Value record;
    std::vector<Field::Assignment> assignments;
    try {
        record = Value::from_cbor(*body);
        if (!is_intact(g, record)) return Restore::refused;
        for (const Field& each : saved_fields(g)) {
            if (keeps_present_value(g, each.name)) continue;
            const auto stored = record.find(each.name);
            assignments.push_back(each.read(stored == record.end() ? nullptr : &*stored));
        }
    } catch (const Value::exception&) {
        return Restore::refused;
    } catch (const codec::Mismatch&) {
        return Restore::refused;
    }

    for (const Field::Assignment& assign : assignments) assign();
    repair_restored_run(g, [&record](std::string_view path) { return !record.contains(pointer_to(path)); });
    return Restore::restored;
}

namespace {

// Beside what no save holds, what a restore does not take from the record as it stood (`keeps_present_value`)
// or mends there (`repair_restored_run`) although the run may have it so.
std::vector<Field> fields_in_hand(GameRoot& g) {
    return {field("encount", g.encount),
            field("g_enc_key", g.g_enc_key),
            field("g_get_encount", g.g_get_encount),
            field("animal_encount", g.animal_encount),
            field("g_btr_alive_jk_rank_arr", g.g_btr_alive_jk_rank_arr),
            field("g_直近迷い履歴", g.g_直近迷い履歴),
            field("壊れたフラグ", g.壊れたフラグ),
            field("g_雷発生p", g.g_雷発生p),
            field("戦闘時敏捷性", g.戦闘時敏捷性),
            field("g_武器相性obj", g.g_武器相性obj),
            field("敵強化値", g.敵強化値),
            field("食べ物入手回数", g.食べ物入手回数),
            field("g_prev_jkp", g.g_prev_jkp)};
}

}  // namespace

std::string run_in_hand(GameRoot& g) {
    Value tree = Value::object();
    for (const Field& each : fields_in_hand(g)) tree[std::string(each.name)] = each.write();
    std::string cbor;
    Value::to_cbor(tree, cbor);
    return cbor;
}

bool read_run_in_hand(GameRoot& g, std::string_view cbor) {
    std::vector<Field::Assignment> assignments;
    try {
        const Value tree = Value::from_cbor(cbor);
        for (const Field& each : fields_in_hand(g)) {
            const auto stored = tree.find(each.name);
            if (stored == tree.end()) return false;
            assignments.push_back(each.read(&*stored));
        }
    } catch (const Value::exception&) {
        return false;
    } catch (const codec::Mismatch&) {
        return false;
    }
    for (const Field::Assignment& assign : assignments) assign();
    return true;
}

std::string field_as_json(GameRoot& g, std::string_view path) {
    const Field holder = field_holding(g, path);
    const Value tree{{holder.name, holder.write()}};
    return tree.at(pointer_to(path)).dump(-1, ' ', false, Value::error_handler_t::replace);
}

void set_field_from_json(GameRoot& g, std::string_view path, std::string_view json) {
    const Field holder = field_holding(g, path);
    Value tree{{holder.name, holder.write()}};
    tree[pointer_to(path)] = Value::parse(json);
    const Field::Assignment assign = holder.read(&tree.front());
    assign();
    field_as_json(g, path);  // throws when the path named no field, which reading has passed over
}

}  // namespace saves
