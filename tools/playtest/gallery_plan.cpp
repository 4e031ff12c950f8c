#include "tools/playtest/gallery.h"

namespace playtest {

// The openings that tours share, and that the tests' own plans may take up too.
const std::string_view gallery_steps = R"plan(# A player with every record at its largest.
steps veteran
set myrec {"additem":[],"btr開示アラート":false,"his_obj":[9999,9999,9999,9999,9999,9999,9999,9999],"hunt数":99999,"ic":"","icコンプ率":100,"jkp":999999,"stickers":{},"シール数":99,"プレイ回数":9999,"プレイ回数0":9999,"プレイ回数2":9999,"プレイ回数3":9999,"初期アイテム開示アラート":false,"平均スコア":9999999,"暫定最高ランク":9999,"暫定最高ランクスコア":9999999,"暫定最高ランク時期":99,"最短日数":999,"最長滞在日数":999,"最高スコア":9999999,"最高スコア時期":99,"最高ランク":9999,"最高ランク時期":99,"生還率":100.0,"累計スコア":99999999.0,"脱出成功回数":9999}

# Her longest name, her numbers at their largest and the longest names of each kind of thing, saved and
# played on from the title, as a player coming back to a long run.
steps resume
tap win_main.mc_cmdbtn1.btn_save
settle
tap win_dialog.btn_2
settle
relaunch
title
tap win_title.mc_title.btn_start
settle
read

steps long_run
title
start
set 名前 "小夜子小夜子小夜"
set 氏名 "長谷川長谷川長谷 小夜子小夜子小夜"
set 日数 99
set 時間 23
set 分 40
set g_時間帯 2
set g_cmdopenチェック_obj {"direct_drink":true,"heart":true,"strat":true,"tori":true,"vis_storage":true,"たき火":true,"はまべ初":true,"シェルター":true,"トイレ":true,"トイレ製作":true,"ベッド":true,"入浴":true,"入浴設備":true,"投擲":true,"採水設備":true,"料理":true,"朝露":true,"武器":true,"水汲み":true,"湖汲み":true,"湧き水":true,"特殊地形":true,"睡眠":true,"移動":true,"移動説明":2,"罠type":true,"脱出":true,"製作":true,"製作料理num":9,"製作料理推定時間mes":true,"釣具":true,"開拓":true,"開示_同種":true,"開示_特殊":true,"防具":true,"雨水":true}
set 食べ物詳細 [{"id":100,"days_left":999},{"id":105,"days_left":999},{"id":106,"days_left":999},{"id":107,"days_left":999},{"id":108,"days_left":999},{"id":113,"days_left":999},{"id":117,"days_left":999},{"id":118,"days_left":999},{"id":147,"days_left":999},{"id":148,"days_left":999},{"id":251,"days_left":999},{"id":154,"days_left":999},{"id":155,"days_left":999},{"id":404,"days_left":999},{"id":413,"days_left":999},{"id":348,"days_left":999},{"id":86,"days_left":999}]
set 道具詳細 [{"id":25,"耐久":999,"強化量":1,"exp_num":0},{"id":270,"耐久":999,"強化量":0.5,"exp_num":0},{"id":200,"耐久":999,"強化量":1,"exp_num":0},{"id":285,"耐久":999,"強化量":0,"exp_num":0}]
set 装備 {"weapon":0,"armour":2}
set 設置物リスト.41 [{"id":313,"耐久":999},{"id":317,"耐久":999},{"id":142,"耐久":999},{"id":322,"耐久":999},{"id":320,"耐久":999},{"id":330,"耐久":999},{"id":331,"耐久":999},{"id":332,"耐久":999},{"id":333,"耐久":999},{"id":334,"耐久":999},{"id":338,"耐久":999},{"id":341,"耐久":999},{"id":343,"耐久":999},{"id":137,"耐久":999},{"id":264,"耐久":999},{"id":345,"耐久":999}]
set 持ち物.302 99
set 持ち物.64 99
set 持ち物.267 99
set 持ち物.236 99
set 持ち物.233 99
set 持ち物.294 99
set 持ち物.31 99
set 持ち物.227 99
set 持ち物.228 99
set 持ち物.219 99
set 持ち物.142 99
set 持ち物.322 99
set 持ち物.310 99
do resume
)plan";

// Tours of the whole game, each from a new launch with data of its own.
const std::string_view gallery_plan =
    R"plan(# The launch: the cover, the opening and the bonus for coming back.
tour launch
wait 300
= launch_cover
wait 2000
= opening
wait 4000
= opening_caption
settle
= title_bonus_dialog
title
= title

tour credits
title
tap win_title.mc_title.btn_credit
settle
= credits
tap win_title.mc_credit.mc0_credit.btn_mail
settle
= credits_mail
type win_title.mc_credit.mc0_tweet.tf_tweet 島の暮らしがとても楽しかったです。雨の日の音楽が好きです。次はどんな島に流れ着くのか、わくわくしながら待っています。これからも応援しています。ありがとうございました！島の暮らしがとても楽しかったです。雨の日の音楽が好きです。
= credits_mail_full

tour title_dialogs
title
tap win_title.mc_title.btn_reward_title
settle
= title_reward_dialog
tap win_dialog.btn_cancel
settle
tap win_title.mc_title.btn_delete
settle
= title_transfer

# The back key's question, once its report button has come, and the report that the button opens.
tour quit
title
key back
wait 1200
settle
= quit_dialog
tap win_critical_dialog.mc_cri_dialog.btn_tapable
settle
= problem_report

tour records
title
do veteran
tap win_title.mc_title.btn_record
settle
= records
tap win_title.mc_record.btn_right3
settle
= records_page2
tap win_title.mc_record.btn_ic
settle
= collection
tap win_main.mc_common.btn_right2
settle
= collection_page2
tap win_main.mc_common.btn_back
settle
tap win_title.mc_record.btn_sticker
settle
= stickers
tap win_main.mc_common.btn_right2
settle
= stickers_page2
tap win_main.mc_common.btn_right2
settle
= stickers_page3
tap win_main.mc_stickerlist.mc_sheet.mc_1.mc_range
settle
= sticker_hint_dialog
tap win_dialog.btn_cancel
settle
tap win_main.mc_common.btn_back
settle
tap win_title.mc_record.btn_move
settle
= transfer_password

tour ranking
title
tap win_title.mc_title.btn_ranking
settle
= ranking_explained
tap win_dialog.btn_decide
settle
= ranking
tap win_main.mc_ranking.btn_1
settle
= ranking_1
tap win_main.mc_common.btn_back
settle
tap win_main.mc_ranking.btn_2
settle
= ranking_2
tap win_main.mc_common.btn_back
settle
tap win_main.mc_ranking.btn_3
settle
= ranking_3
tap win_main.mc_common.btn_back
settle
tap win_main.mc_ranking.btn_4
settle
= ranking_4
tap win_main.mc_common.btn_back
settle
tap win_main.mc_ranking.btn_5
settle
= ranking_5
tap win_main.mc_common.btn_back
settle
tap win_main.mc_ranking.btn_6
settle
= ranking_6
tap win_main.mc_common.btn_back
settle

tour wizard
title
tap win_title.mc_title.btn_start
settle
type win_title.mc_d1.tf_sei 長谷川長谷川長谷
type win_title.mc_d1.tf_mei 小夜子小夜子小夜
= wizard_name
tap win_title.btn_next
settle
tap win_title.mc_difficulty.mc_09.btn_tapable_b
settle
= wizard_club
tap win_title.btn_next
settle
= wizard_options
tap win_title.btn_next
settle
= first_message
tap win_main.btn_msg_next
settle
= second_message

tour wizard_starting_items
title
do veteran
tap win_title.mc_title.btn_start
settle
tap win_title.btn_next
settle
tap win_title.btn_next
settle
tap win_title.mc_d3.mc_additem.btn_additem
settle
= wizard_starting_items

tour wizard_rivals
title
do veteran
tap win_title.mc_title.btn_start
settle
tap win_title.btn_next
settle
tap win_title.btn_next
settle
tap win_title.mc_d3.mc_btr.cb_6
settle
= wizard_rivals

tour run
do long_run
= run
tap win_main.mc_cmdbtn1.btn_sound
settle
= run_sound_low
tap win_main.mc_cmdbtn1.btn_2
settle
= rest
tap win_main.mc_common.btn_back
settle
tap win_main.mc_cmdbtn1.btn_save
settle
= save_dialog
tap win_dialog.btn_3
settle
tap win_main.mc_cmdbtn1.btn_1
wait 400
= day_banner
wait 1200
= day_banner_later
settle
= explored

tour eat
do long_run
tap win_main.mc_cmdbtn1.btn_3
settle
= eat
tap win_main.mc_eat.btn_1
settle
= eat_raw
tap win_main.mc_common.btn_right2
settle
tap win_main.mc_common.btn_right2
settle
= eat_raw_last_page
tap win_main.mc_list.li_1.btn_decide
settle
= eat_portion
tap win_main.mc_eat_subwin.btn_cancel
settle
tap win_main.mc_common.btn_back
settle
tap win_main.mc_eat.btn_2
settle
= eat_cooked
tap win_main.mc_common.btn_back
settle
tap win_main.mc_eat.btn_3
settle
= eat_water

tour craft
do long_run
tap win_main.mc_cmdbtn1.btn_5
settle
= craft
tap win_main.mc_make.btn_1
settle
= craft_tools
tap win_main.mc_list.li_1.btn_decide
settle
= craft_recipe
tap win_main.mc_mc_sw.btn_cancel
settle
tap win_main.mc_common.btn_back2
settle
tap win_main.mc_make.btn_2
settle
= craft_equipment
tap win_main.mc_common.btn_back2
settle
tap win_main.mc_make.btn_3
settle
tap win_main.mc_common.btn_right2
settle
tap win_main.mc_common.btn_right2
settle
= craft_facilities_last_page
tap win_main.mc_common.btn_back2
settle
tap win_main.mc_make.btn_4
settle
= craft_preserves
tap win_main.mc_common.btn_back2
settle
tap win_main.mc_make.btn_5
settle
= craft_grilled
tap win_main.mc_common.btn_back2
settle
tap win_main.mc_make.btn_6
settle
= craft_creative
tap win_main.mc_common.btn_filter
settle
= craft_creative_filtered

tour other
do long_run
tap win_main.mc_cmdbtn1.btn_4
settle
= other
tap win_main.mc_cmdbtn2.btn_7
settle
tap win_main.mc_cmdbtn1.btn_4
settle
tap win_main.mc_cmdbtn2.btn_8
settle
= bag
tap win_main.mc_common.btn_back2
settle
tap win_main.mc_cmdbtn2.btn_7
settle
tap win_main.mc_cmdbtn1.btn_4
settle
tap win_main.mc_cmdbtn2.btn_3
settle
= map
tap win_main.mc_map.btn_back
settle
tap win_main.mc_cmdbtn2.btn_7
settle
tap win_main.mc_cmdbtn1.btn_4
settle
tap win_main.mc_cmdbtn2.btn_1
settle
= water
tap win_main.mc_common.btn_back
settle
tap win_main.mc_cmdbtn2.btn_7
settle

tour battle
do long_run
tap win_main.mc_cmdbtn1.btn_4
settle
tap win_main.mc_cmdbtn2.btn_2
settle
= battle
tap win_main.mc_bat_cmdbtn.btn_3
settle
= battle_throw
tap win_main.mc_common.btn_back
settle
tap win_main.mc_bat_cmdbtn.btn_1
settle
= battle_fight
read
= battle_after

tour fishing
do long_run
tap win_main.mc_cmdbtn1.btn_4
settle
tap win_main.mc_cmdbtn2.btn_4
settle
= fishing

tour traps
do long_run
tap win_main.mc_cmdbtn1.btn_4
settle
tap win_main.mc_cmdbtn2.btn_6
settle
= traps

tour escape
do long_run
tap win_main.mc_cmdbtn1.btn_4
settle
tap win_main.mc_cmdbtn2.btn_5
settle
= escape
tap win_main.mc_d_list.li_1.btn_decide
settle
= escape_setting_off
read
= escape_failed

# Strong and well supplied, she leaves by raft and is picked up: the ending, as it scrolls, and what follows.
tour ending
do long_run
set 最大体力 4000
set 体力 4000
set 最大腕力 150
set 腕力 150
set 水入れ容器 [{"no":1,"入れ物id":14,"水質":4,"空":false,"耐久":80,"量":500.0},{"no":2,"入れ物id":14,"水質":4,"空":false,"耐久":80,"量":500.0},{"no":3,"入れ物id":14,"水質":4,"空":false,"耐久":80,"量":500.0},{"no":4,"入れ物id":14,"水質":4,"空":false,"耐久":80,"量":500.0},{"no":5,"入れ物id":14,"水質":4,"空":false,"耐久":80,"量":500.0}]
set 食べ物詳細 [{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372},{"days_left":200.0,"id":372}]
do resume
tap win_main.mc_cmdbtn1.btn_4
settle
tap win_main.mc_cmdbtn2.btn_5
settle
tap win_main.mc_d_list.li_1.btn_decide
settle
= escape_set_off
tap win_main.btn_msg_next
settle
tap win_main.btn_msg_next
settle
= escape_rescued
tap win_main.btn_msg_next
wait 1500
= ending
wait 9000
= ending_later
settle
= ending_last
tap mc_oped
settle
= ending_result_dialog
tap win_dialog.btn_decide
settle
= ending_result_dialog2
tap win_dialog.btn_decide
settle
= ending_result_dialog3
tap win_dialog.btn_decide
settle
= diary_escaped
tap win_main.mc_diary.btn_next2
settle
= diary_escaped_page2
tap win_main.mc_diary.btn_next2
settle
= diary_escaped_page3

tour handbook
do long_run
tap win_main.mc_cmdbtn1.btn_param
settle
= handbook
tap win_main.mc_param.btn_log
settle
= handbook_log
tap win_main.mc_log.btn_back
settle
tap win_main.mc_param.btn_strat
settle
= strategy

tour equipment
do long_run
tap win_main.mc_mainstat.btn_armo
settle
= weapons
tap win_main.mc_common.btn_back
settle
tap win_main.mc_mainstat.btn_defence
settle
= armour

tour heart
do long_run
tap win_main.mc_mainstat.ic_feeling
settle
= heart

tour game_over
do long_run
# Twenty things worth writing down, each with the longest names that its sentence can hold.
set g_diary_obj {"arec_arr":[{"a_id":"bat_ba","武器id":25,"動物id":95,"a_id2":"bat_ba","geo":2,"day":80,"時間":23,"分換算":116580},{"a_id":"ge_ri","id":348,"a_id2":"ge_ri","geo":2,"day":81,"時間":23,"分換算":118020},{"a_id":"ac_cry","weather":2,"num":5,"a_id2":"ac_cry","geo":2,"day":82,"時間":23,"分換算":119460},{"a_id":"fi_la","a_id2":"fi_la","geo":2,"day":83,"時間":23,"分換算":120900},{"a_id":"ma_she","id":313,"a_id2":"ma_she","geo":2,"day":84,"時間":23,"分換算":122340},{"a_id":"sl_tr","a_id2":"sl_tr","geo":2,"day":85,"時間":23,"分換算":123780},{"a_id":"fi_sp","a_id2":"fi_sp","geo":2,"day":86,"時間":23,"分換算":125220},{"a_id":"do_fish","a_id2":"do_fish","geo":2,"day":87,"時間":23,"分換算":126660},{"a_id":"bat_ba","武器id":25,"動物id":95,"a_id2":"bat_ba","geo":2,"day":88,"時間":23,"分換算":128100},{"a_id":"ge_ri","id":348,"a_id2":"ge_ri","geo":2,"day":89,"時間":23,"分換算":129540},{"a_id":"ac_cry","weather":2,"num":5,"a_id2":"ac_cry","geo":2,"day":90,"時間":23,"分換算":130980},{"a_id":"fi_la","a_id2":"fi_la","geo":2,"day":91,"時間":23,"分換算":132420},{"a_id":"ma_she","id":313,"a_id2":"ma_she","geo":2,"day":92,"時間":23,"分換算":133860},{"a_id":"sl_tr","a_id2":"sl_tr","geo":2,"day":93,"時間":23,"分換算":135300},{"a_id":"fi_sp","a_id2":"fi_sp","geo":2,"day":94,"時間":23,"分換算":136740},{"a_id":"do_fish","a_id2":"do_fish","geo":2,"day":95,"時間":23,"分換算":138180},{"a_id":"bat_ba","武器id":25,"動物id":95,"a_id2":"bat_ba","geo":2,"day":96,"時間":23,"分換算":139620},{"a_id":"ge_ri","id":348,"a_id2":"ge_ri","geo":2,"day":97,"時間":23,"分換算":141060},{"a_id":"ac_cry","weather":2,"num":5,"a_id2":"ac_cry","geo":2,"day":98,"時間":23,"分換算":142500},{"a_id":"fi_la","a_id2":"fi_la","geo":2,"day":99,"時間":23,"分換算":143940}],"mrec_arr":[],"treccry":0}
set 体力 0
tap win_main.mc_cmdbtn1.btn_1
settle
= game_over_message
read
= game_over
tap win_main.mc_gameover.btn_gotoresult
settle
= result_unlock_dialog
tap win_dialog.btn_decide
settle
= result_points_dialog
tap win_dialog.btn_decide
settle
= result_sticker_dialog
tap win_dialog.btn_decide
settle
= diary
tap win_main.mc_diary.btn_next2
settle
= diary_page2
tap win_main.mc_diary.btn_next2
settle
= diary_page3
tap win_main.mc_diary.btn_sticker
settle
= diary_stickers
tap win_main.mc_common.btn_back
settle
tap win_main.mc_diary.btn_ranking
settle
= diary_ranking_explained
tap win_dialog.btn_decide
settle
= diary_ranking
tap win_main.mc_ranking.btn_1
settle
= diary_ranking_overall
tap win_main.mc_common.btn_back
settle
tap win_main.mc_ranking.btn_6
settle
= diary_ranking_own_best
tap win_main.mc_common.btn_back
settle
tap win_main.mc_common.btn_back
settle
tap win_main.mc_diary.btn_reward
settle
= diary_reward_dialog
tap win_dialog.btn_cancel
settle
tap win_main.mc_diary.btn_title
settle
= diary_to_title

tour pictures
do long_run
hide win_main.mc_bkg.mc1
each win_main.mc_bkg.mc{} background_{} 0 1 2 3 4 5 6
show win_main.mc_c_win
each win_main.mc_c_win.mc{} picture_{2} 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 42 24 25 26 27 28 29 30 31 39 40
hide win_main.mc_c_win
show win_main.mc_ev_cg
each win_main.mc_ev_cg.mc{} picture_{2} 18 19 20 22 23
hide win_main.mc_ev_cg
show mc_oped
each mc_oped.mc{} picture_{2} 17
show mc_oped.mc21
= picture_21
hide mc_oped

# The long run is played at night: the places under their own skies by day.
tour backgrounds_by_day
do long_run
set 時間 12
set g_時間帯 1
do resume
hide win_main.mc_bkg.mc1
each win_main.mc_bkg.mc{} background_day_{} 0 1 2 3 4 5 6

tour weather_clear
do long_run
set 天候 0
do resume
= weather_clear

tour weather_sunny
do long_run
set 天候 1
do resume
= weather_sunny

tour weather_cloudy
do long_run
set 天候 2
do resume
= weather_cloudy

tour weather_rain
do long_run
set 天候 3
do resume
= weather_rain

tour illness
do long_run
set g_病気arr [3]
do resume
= illness_poison

tour illnesses
do long_run
set g_病気arr [4,3,2,1]
do resume
= illnesses_all

tour night
do long_run
set 時間 2
set g_時間帯 2
do resume
= night

tour emotion_1
do long_run
set 感情 1
do resume
= emotion_01

tour emotion_2
do long_run
set 感情 2
do resume
= emotion_02

tour emotion_3
do long_run
set 感情 3
do resume
= emotion_03

tour emotion_4
do long_run
set 感情 4
do resume
= emotion_04

tour emotion_5
do long_run
set 感情 5
do resume
= emotion_05

tour emotion_6
do long_run
set 感情 6
do resume
= emotion_06

tour emotion_7
do long_run
set 感情 7
do resume
= emotion_07

tour emotion_8
do long_run
set 感情 8
do resume
= emotion_08

tour emotion_9
do long_run
set 感情 9
do resume
= emotion_09

tour emotion_10
do long_run
set 感情 10
do resume
= emotion_10

tour emotion_11
do long_run
set 感情 11
do resume
= emotion_11

tour emotion_12
do long_run
set 感情 12
do resume
= emotion_12

tour emotion_13
do long_run
set 感情 13
do resume
= emotion_13

tour emotion_14
do long_run
set 感情 14
do resume
= emotion_14

tour emotion_15
do long_run
set 感情 15
do resume
= emotion_15
)plan";

}  // namespace playtest
