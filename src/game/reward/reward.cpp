/*
 * Offers a rewarded video on the title or result screen, plays it and asks the server to credit
 * its points. CreateRewardAd makes the placement and ties its four callbacks to the handlers here,
 * load_re_ad fetches a video into it, and the offers and ShowReward go ahead only once one is
 * loaded. After that the callbacks drive the flow and share their state through GameRoot:
 * RewardScene selects the screen's behaviour, IsRewardComplete tells the closing handler whether
 * the video was earned, and g_dialog_mode shows whether the player is still waiting for it.
 */
#include "game/reward/reward.h"

#include "base/text.h"
#include "game/core/game_root.h"
#include "game/server_client/request.h"
#include "game/title/starting_items.h"
#include "game/ui/dialog.h"
#include "game/ui/music.h"
#include "platform/ads.h"
#include "protocol/points.h"
#include "protocol/replies.h"
#include "protocol/requests.h"

namespace reward {

namespace keys = protocol::keys;

namespace {

// ShowReward puts up its dialog in this mode, and the error and closing handlers compare against
// it to know that the dialog is theirs.
constexpr std::string_view waiting_for_video = "広告待ち処理中";

bool on_result_screen(const GameRoot& g) {
    return g.RewardScene == RewardPlacement::result;
}

stage::Element& diary_button(GameRoot& g) {
    return g.win_main["mc_diary.btn_reward"];
}

void tell(GameRoot& g, std::string_view mode, std::string text) {
    ui::ダイアログ表示(g, {.mode = mode, .text = std::move(text), .cancel = "cancel"});
}

void show_no_video(GameRoot& g) {
    tell(g, "reward確認NG", "広告の準備ができていません。");
}

bool CheckRewardAdLoaded(const GameRoot& g) {
    return g.rewardedVideoAd && g.rewardedVideoAd->loaded();
}

void offer_video(GameRoot& g, std::string text) {
    if (!CheckRewardAdLoaded(g)) return show_no_video(g);
    ui::ダイアログ表示(
        g, {.mode = "reward確認", .text = std::move(text), .cancel = "cancel", .decide = "continue"});
}

void h_receive_after_reward(GameRoot& g, const protocol::Form& reply, int points) {
    if (!reply.succeeded()) {
        tell(g, "rewardエラー",
             "エラーが発生しました。お手数ですが以下のエラーコードをご連絡下さい。id:" + reply[keys::err]);
        g.win_title["mc_title"].show();
        return;
    }
    // The points are those sent with the request, not a figure from the reply. With 250 held and
    // 100 earned, the stored balance and the dialog both give 350.
    const int balance = g.g_playerdata.myrec.jkp += points;
    title::show_points_left(g);
    tell(g, "reward完了",
         base::cat("JKポイントを", points, "pt入手しました。\n現在所持しているJKポイントは", balance,
                   "ポイントです。"));
}

void h_reward_error(GameRoot& g) {
    tell(g, "rewardエラー", "処理中にエラーが発生しました。");
}

void DoWhenRewardComplete(GameRoot& g) {
    g.IsRewardComplete = true;
    const int points = on_result_screen(g) ? g.g_obj_ed.reward_get_jkp : protocol::title_reward;
    if (on_result_screen(g)) {
        // Set before the server replies, because h_diary_reward and h_reward_loadedHandler both
        // check it: no second offer or button comes up while the request is under way.
        g.g_obj_ed.f_get_reward_at_diary = true;
        diary_button(g).hide();
    }
    ui::show_waiting_dialog(g, "処理中です。\n処理が完了するまでアプリを終了しないで下さい。",
                            "reward処理中");
    const PlayerAccount& account = g.g_playerdata;
    server_client::send_request(
        g,
        protocol::to_request(
            protocol::Reward{.device_id = account.device_id, .usr_id = account.usr_id, .points = points}),
        [&g, points](const std::optional<protocol::Form>& reply) {
            // No reply at all gets the plain error; a reply that reports failure is told with its
            // error id.
            reply ? h_receive_after_reward(g, *reply, points) : h_reward_error(g);
        });
}

void h_reward_loadedHandler(GameRoot& g) {
    if (!on_result_screen(g)) return;
    g.g_obj_ed.f_RewardAdLoaded = true;
    // The video may arrive before the result window is visible. Then only the flag above records
    // it and the button stays as it is.
    if (g.g_obj_ed.f_ResultWindowVisible && !g.g_obj_ed.f_get_reward_at_diary) diary_button(g).show();
}

// A video that fails to load goes unreported, but the player is waiting for one that fails to show.
void h_reward_errorHandler(GameRoot& g) {
    if (g.g_dialog_mode != waiting_for_video) return;
    show_no_video(g);
    // ShowReward has already paused the music, so a video that never appears must give it back
    // from the kept position.
    ui::resume_music(g, g.pausePosition);
    load_re_ad(g);
}

void h_reward_closed(GameRoot& g) {
    // A dialog in another mode, such as the one for the reward request, is left standing.
    if (g.g_dialog_mode == waiting_for_video) ui::ダイアログ削除(g);
    if (!on_result_screen(g)) {
        load_re_ad(g);
        ui::resume_music(g, g.pausePosition);
    } else if (g.IsRewardComplete) {
        DestroyReward(g);
    } else {
        diary_button(g).hide();  // until the next video is there
        load_re_ad(g);
    }
}

}  // namespace

void set_up_advertising(GameRoot& g) {
    if (g.platform.ads.supported()) return g.platform.ads.set_up();
    ui::ダイアログ表示(g, {.mode = "起動時ADエラー",
                           .text = "起動時エラーです。リワード広告はロードされません。ID:ad_no_support"});
}

void CreateRewardAd(GameRoot& g, RewardPlacement scene) {
    platform::Ads& ads = g.platform.ads;
    if (!ads.supported() || !ads.offers_rewarded_videos()) return;
    // Must precede the choice of the id below, since on_result_screen reads it.
    g.RewardScene = scene;
    g.rewardedVideoAd =
        ads.create_placement(on_result_screen(g) ? g.g_gameinfo.rewardID_result : g.g_gameinfo.rewardID_title,
                             {
                                 .on_loaded = [&g] { h_reward_loadedHandler(g); },
                                 .on_error = [&g] { h_reward_errorHandler(g); },
                                 .on_rewarded = [&g] { DoWhenRewardComplete(g); },
                                 .on_closed = [&g] { h_reward_closed(g); },
                             });
}

void load_re_ad(GameRoot& g) {
    // Forgets the previous video's completion, or closing the next one early would count as
    // earned.
    g.IsRewardComplete = false;
    if (g.rewardedVideoAd) g.rewardedVideoAd->load();
}

void DestroyReward(GameRoot& g) {
    g.rewardedVideoAd.reset();
}

void h_reward_title(GameRoot& g, const stage::Event&) {
    offer_video(g, "広告を最後まで視聴すると100JKポイントが入手できます。");
}

void h_diary_reward(GameRoot& g, const stage::Event&) {
    if (g.g_obj_ed.f_get_reward_at_diary) return;
    offer_video(g, base::cat("広告を最後まで視聴すると、追加で", g.g_obj_ed.reward_get_jkp,
                             "JKポイントが入手できます。"));
}

void ShowReward(GameRoot& g) {
    if (!CheckRewardAdLoaded(g)) return show_no_video(g);
    // Must be up before show(), as h_reward_errorHandler ignores a failure in any other dialog
    // mode.
    ui::show_waiting_dialog(g, "読み込み中です。", waiting_for_video);
    g.pausePosition = ui::pause_music(g);
    g.rewardedVideoAd->show();
}

}  // namespace reward
