// The state that ui/ owns: the script being played, the open window, list and dialog, and the timers
// of the presentations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "game/core/script.h"
#include "game/core/state/codes.h"
#include "platform/timers.h"

// An element of `win_main` that sparkles when it becomes available.
struct SparkleTarget {
    std::string p1;  // the panel
    std::string p2;  // the element in it

    bool operator==(const SparkleTarget&) const = default;
    FIELDS(p1, p2)
};

// Whether a recipe can be made now.
enum class Feasibility { untested = 0, infeasible = -1, feasible = 2 };

// One row of the open list. Each kind of list fills the fields that it shows.
struct ListRow {
    ItemId id = 0;

    // Recipes
    Feasibility 判定 = Feasibility::untested;
    bool new表示 = false;
    int able_num = 0;  // how many can be made in one go

    // Food
    int num = 0;
    int 期限近いnum = 0;
    int kigen = 0;

    // Weapons, armour and rods
    int 耐久 = 0;
    int pointer = 0;  // index into 道具詳細
    bool 装備中 = false;
    double 強化量 = 0;
    int 釣具lv = 0;

    // Belongings
    double val = 0;
    int order = 0;
};

enum class ShakeStrength { small, medium, large };

enum class Volume { off = 0, normal = 1, loud = 2 };

struct UiState {
    // The message window. Playing a script first turns each of its lines into one whole page.
    Script g_表示mes;
    int g_m_key = 0;            // the page being run, or next to be shown
    bool クリック有効 = false;  // waiting for a tap
    platform::TimerId message_timer;
    platform::TimerId n_timer;  // blinks the next indicator

    std::string g_gamestatus;  // see ui/windows.h
    std::string g_dialog_mode;
    platform::TimerId decide_button_timer;

    std::string list_mode;  // see ui/lists.h
    int page = 1;
    std::vector<ListRow> list用データ;
    bool g_list_filter_flag = false;  // recipe lists open with only what can be made

    // The running step of each presentation engine.
    platform::TimerId t_time;     // cover fades, opening, ending, game over
    platform::TimerId h_time;     // heart cut-in
    platform::TimerId a_time;     // small window
    platform::TimerId evcg_time;  // event picture
    platform::TimerId dam_time;   // day-change banner

    Volume g_snd_vol = Volume::normal;
    std::optional<int> sound_obj;  // the current track

    std::vector<std::string> g_tracehis_arr;
    std::vector<std::string> g_tmp_trace_his_arr;

    bool g_edit_name_win_flag = false;  // the player is typing
    bool back_dialog_vis = false;       // the quit confirmation or the problem report is up
    bool g_back_key_cnt_flag = false;   // the next key quits
    platform::TimerId back_key_timer;

    FIELDS(g_表示mes, g_m_key, クリック有効, g_gamestatus, g_snd_vol)
};

struct UiAction {
    // The message window
    bool through = false;      // a wait right after a command is passed over
    bool t飛ばし = false;      // the next wait is passed over, wherever it stands
    bool next_stop = false;    // held until the heart cut-in ends
    bool auto_mes = false;     // pages turn by themselves,
    int auto_mes_t = 0;        // after this many milliseconds
    bool auto_read = false;    // a command has spliced in text, so looking ahead stops
    bool doing_timer = false;  // looking ahead has started a wait
    bool game_end = false;     // the result screen has taken over

    // Left by command pages for later ones
    bool 感情変化済み = false;
    Script cmdopen_mes_arr2;  // explanations of unlocked commands, held back during a battle
    bool 津波発生 = false;
    ShakeStrength d_shake = ShakeStrength::small;

    // Event pictures
    std::optional<int> evcg_id;
    bool no_btn_next = false;      // the next indicator stays hidden
    bool no_btn_msg_next = false;  // the message window itself takes the taps

    // Lists
    int page = 1;   // the page last drawn
    int l_num = 0;  // rows per page
    std::string filter_mode;
    std::optional<std::vector<ListRow>> temp_list用データ;  // the list that the filter is not showing
    int 持物page = 1;
    int 設備page = 1;
    int ic_page = 1;
    int sticker_page = 1;
    int base = 0;  // index of the first sticker of that page
};
