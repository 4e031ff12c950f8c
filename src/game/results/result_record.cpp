#include "game/results/result_record.h"

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/body/slots.h"
#include "game/core/game_root.h"
#include "game/mind/emotion.h"
#include "game/title/collection.h"
#include "game/title/starting_items.h"
#include "game/turn/favorite.h"
#include "protocol/lists.h"
#include "protocol/requests.h"
#include "settings/settings.h"

namespace results {
namespace {

using base::cat;
using protocol::fields;
using History = std::vector<std::string>;

constexpr int least_score_with_history = 40000;

std::string run_summary(const GameRoot& g) {
    const BonusRecord& bonus = g.g_rader_obj.bonus;
    const AppInfo& app = g.g_gameinfo;
    const PlayerAccount& account = g.g_playerdata;
    const History lines{
        cat("noresetbonus=", bonus.noreset, " ng=", g.g_ng_reset, " clear=", g.g_obj_ed.クリア),
        cat("app=", app.app_ver, " nonscore=", app.op_nonscore, " st_pena=", app.st_pena_c),
        cat("restart_num=", account.restart_num, " magic_no=", account.magic_no,
            " g_cyudantyousei=", g.g_中断調整),
        cat("name=", g.氏名, " hard_mode=", app.hard_mode, " BTR=", app.btr, " bonus.btr=", bonus.btr,
            " bonus.hard_mode=", bonus.hard_mode, " bonus.ev_jk=", bonus.ev_jk,
            " bonus.monotukurimeijin=", bonus.ものつくり名人, " bonus.ryourijouzu=", bonus.料理上手,
            " bonus.explore=", bonus.エクスプローラ, " bonus.ev_jk=", bonus.ev_jk),
    };
    return cat("\n", base::join(lines, "\n"), "\n");
}

void note_counts_above(History& history, std::string heading, const std::map<ItemId, int>& counts,
                       int limit) {
    history.push_back(std::move(heading));
    for (const auto& [id, count] : counts) {
        if (count > limit) base::append(history, fields(cat("id", id), count));
    }
}

std::map<ItemId, int> held_counts(const GameRoot& g) {
    std::map<ItemId, int> counts;
    for (ItemId id = 1; id < base::count(g.持ち物); ++id) {
        if (g.アイテムマスタ.has(id)) counts[id] = g.持ち物[id];
    }
    return counts;
}

void note_growth(History& history, const GameRoot& g) {
    const GrowthProfile& growth = g.g_成長;
    history.emplace_back("\ngrow_p");
    history.push_back(cat("\n  hpup_p=", growth.hpup_p, " stup_p=", growth.stup_p, " agup_p=", growth.agup_p,
                          " deup_p=", growth.deup_p, " coup_p=", growth.coup_p));
    history.push_back(cat("\ngrow_pace club=", g.部活, "\n "));
    g.g_ステup間隔obj.visit_fields([&](std::string_view ability, const RiseStreak& streak) {
        history.push_back(cat(ability, "=", streak.cnt));
    });
}

void note_emotions(History& history, const GameRoot& g) {
    history.emplace_back("\nfeel_history\n");
    for (int number = 1; const int times : g.g_称号関連obj.感情履歴.values) {
        history.push_back(cat(mind::emotion_name(Emotion{number++}), "=", times));
    }
}

std::string stickers_text(const LifetimeRecord& record) {
    std::vector<std::string> pairs;
    for (const auto& [id, copies] : record.stickers) pairs.push_back(cat("id", id, " ", copies));
    return base::join(pairs, " ");
}

protocol::LifetimeBlock lifetime_block(const GameRoot& g) {
    const LifetimeRecord& life = g.g_playerdata.myrec;
    return {.最高スコア = life.最高スコア,
            .最短日数 = life.最短日数,
            .最長滞在日数 = life.最長滞在日数,
            .脱出成功回数 = life.脱出成功回数,
            .累計スコア = life.累計スコア,
            .保存用日記 = g.g_obj_ed.保存用日記,
            .ic = g.g_ic更新要フラグ ? title::icテキスト変換(g.g_ic_arr) : "",
            .最高スコア時期 = life.最高スコア時期,
            .暫定最高ランク = life.暫定最高ランク,
            .jkp = life.jkp,
            .stickers = stickers_text(life),
            .暫定最高ランク時期 = life.暫定最高ランク時期,
            .hunt数 = life.hunt数,
            .プレイ回数 = life.プレイ回数,
            .additem = title::additem_obj_to_string(life.additem)};
}

// Other players may come upon it.
std::string equipment_left_behind(const GameRoot& g) {
    const ItemId weapon = body::equipped_id(g, Slot::weapon);
    const ItemId armour = body::equipped_id(g, Slot::armour);
    if (g.g_obj_ed.クリア || (weapon == 0 && armour == 0)) return "";
    return cat(weapon, " ", armour);
}

// Whoever beats the story girl takes her place in other players' runs.
std::string victor_record(const GameRoot& g) {
    const AltarChain& altar = g.g_ev.e4;
    if (!altar.f || g.g_gameinfo.op_nonscore) return "";
    const AltarChain::Victor& victor = altar.my_jk;
    return protocol::open_record(protocol::StoryGirlRecord{.jk_no = altar.id1_o.jk_no,
                                                           .name = g.氏名,
                                                           .hp = victor.hp,
                                                           .st = victor.st,
                                                           .ag = victor.ag,
                                                           .equip = victor.equip});
}

}  // namespace

void result_make_his_dat(GameRoot& g) {
    History& history = g.g_his_dat_arr;
    if (g.g_sc.all < least_score_with_history) return history.clear();
    history.push_back(run_summary(g));
    note_counts_above(history, " making=", g.製作ボーナス, 20);
    note_counts_above(history, "\n cook=", g.料理ボーナス, 10);
    note_counts_above(history, "\n get=", held_counts(g), 50);
    note_growth(history, g);
    note_emotions(history, g);
    history.push_back(cat("\npf=", g.g_gameinfo.platform));
}

protocol::Request result_record(const GameRoot& g) {
    const PlayerAccount& account = g.g_playerdata;
    const LifetimeRecord& life = account.myrec;
    const EndOfRunRecord& end = g.g_obj_ed;
    const AppInfo& app = g.g_gameinfo;
    const turn::Favorites favorites = turn::favorite(g);
    // A colon would shift the fields after it, and the server would refuse the result.
    const std::string history = base::replace_all(base::join(g.g_his_dat_arr, ","), ":", "：");

    return protocol::to_request(protocol::Write{.endcode = end.endcode,
                                                .ss = g.g_sc.ss,
                                                .jkp = g.g_sc.jkp,
                                                .cl = g.g_sc.cl,
                                                .all = g.g_sc.all,
                                                .日数 = g.日数,
                                                .save_num = account.save_num,
                                                .app_ver = app.app_ver,
                                                .device_id = account.device_id,
                                                .lifetime = lifetime_block(g),
                                                .usr_id = account.usr_id,
                                                .magic_no = account.magic_no,
                                                .ranking_period = app.rankreset_time.size(),
                                                .称号 = end.称号,
                                                .fixed_number = g.platform.settings.result_mark,
                                                .op_nonscore = app.op_nonscore,
                                                .最大体力 = g.最大体力,
                                                .最大腕力 = g.最大腕力,
                                                .最大敏捷性 = g.最大敏捷性,
                                                .最大器用さ = g.最大器用さ,
                                                .最大料理の腕 = g.最大料理の腕,
                                                .jkp_per_day = end.jkp_per_day,
                                                .favourite_weapon = favorites.weapon,
                                                .favourite_armour = favorites.armour,
                                                .left_behind = equipment_left_behind(g),
                                                .rival_record = victor_record(g),
                                                .最高ランク = life.最高ランク,
                                                .暫定最高ランクスコア = life.暫定最高ランクスコア,
                                                .icコンプ率 = life.icコンプ率,
                                                .プレイ回数2 = life.プレイ回数2,
                                                .プレイ回数3 = life.プレイ回数3,
                                                .his_dat = history,
                                                .restart_num = account.restart_num});
}

}  // namespace results
