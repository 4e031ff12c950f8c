// The sensible player's way off the island. The hints that she hears tell her to build a raft, and once
// its recipe comes to mind its window tells her what she still lacks; she practises, gathers, fishes for
// the sail, builds it on a beach and sets out once she carries water and lasting food for the crossing.
// Like the rest of the player, it reads only the screen and acts only by taps.
#pragma once

#include <deque>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/playtest/driver.h"

namespace playtest {

// What the escape needs from the player that holds it: her taps and the few readings of the screen that
// the rest of her play shares.
class Hands {
public:
    virtual Driver& driver() = 0;
    virtual bool tap(const std::string& path) = 0;
    virtual bool can(const std::string& path) = 0;
    virtual std::string text(const std::string& path) = 0;
    virtual std::string frame_of(const std::string& path) = 0;
    // Turns pages, answers dialogs and closes windows until a command bar is in view.
    virtual void come_back() = 0;
    virtual int gauge(const char* key) = 0;
    virtual bool open_other_commands() = 0;
    // The day and the time on the strip: an action that leaves them as they were has not been done.
    virtual std::string clock() = 0;
    // Goes on to a neighbouring cell, one not seen yet first.
    virtual bool travel() = 0;
    // Eats the first food of the lists, the one that keeps least.
    virtual bool eat() = 0;
    // The most stamina that one of `food` has been seen to give her, or -1 before she has eaten one.
    virtual int stamina_of(const std::string& food) = 0;
    // Fills her containers from a source at hand.
    virtual bool draw_water() = 0;
    virtual std::ostream* trace() = 0;

protected:
    ~Hands() = default;
};

class EscapePlan {
public:
    explicit EscapePlan(Hands& hands) : h_(hands) {}

    // Every page of the messages, as she reads it.
    void hear(const std::string& page);
    // Takes a step towards the raft, or towards setting out on it, when one is due; false when there is
    // nothing to do for it now.
    bool act(int day);
    // While the raft is planned, the plain crafting of the day leaves its materials alone.
    bool saving_materials() const { return raft_known_; }
    // Once she knows how to build the raft, she puts by the food that keeps.
    bool saving_food() const { return raft_known_; }
    // Once the raft stands, she leaves on it only when stocked for the crossing.
    bool may_set_out();
    // Remembers where she stands when a spring or a lake is at hand, once a day at most.
    void notice_water(int day);
    // A step towards the nearest spring or lake that she has seen; false when she is at one, knows none
    // or cannot set off.
    bool go_to_water();

private:
    struct Need {
        std::string label;
        std::string held;
        std::string needed;
        bool lacking = false;
    };

    struct Making {
        bool made = false;
        bool absent = true;  // in no list that she knows
        std::vector<Need> needs;
    };

    Hands& h_;
    bool told_of_coast_ = false;  // a hint has sent her to the coast to look out for ships
    bool told_of_raft_ = false;   // a hint has named the raft
    bool raft_known_ = false;     // its recipe is in the list
    bool raft_built_ = false;
    int last_look_day_ = -1;
    int last_practice_day_ = -1;
    int practised_today_ = 0;
    int fished_ = 0;
    int last_journey_day_ = -1;
    std::set<std::string> tried_today_;
    std::vector<Need> needs_;
    struct Progress {
        std::string held;
        int since = 0;  // the day that she last saw it change
    };
    std::map<std::string, Progress, std::less<>> progress_;  // by the recipe's lines
    struct Batch {
        int since = 0, count = 0;
        bool known_age = false;  // false for what she held when she first counted
    };
    std::map<std::string, std::deque<Batch>, std::less<>> batches_;  // each food's, oldest first
    bool counted_before_ = false;
    int raft_x_ = 0, raft_y_ = 0;  // where she built it, as the map showed her
    bool stocked_ = false;
    int water_ = 0, room_ = 0, provisions_ = 0, most_stamina_ = 0;  // provisions: stamina in lasting food
    std::set<std::string> cooked_out_;           // dishes that she could not cook since she last counted
    std::set<std::pair<int, int>> water_cells_;  // where she saw a spring or a lake
    int water_noted_day_ = -1;
    std::string drawn_at_;

    bool open_category(int category);
    bool find_row(const std::string& name);
    std::vector<Need> read_needs();
    Making make(const std::string& name, const std::set<std::string, std::less<>>& spare,
                std::initializer_list<int> categories);
    bool obtain(const std::string& name, int depth);
    std::vector<int> ticked_rows();
    bool practise();
    bool look_at_raft();
    bool make_at_hand(const std::vector<Need>& lacking);
    bool gather_one(const Need& need);
    bool stalled(const Need& need, int day);
    bool gather(int day);
    bool fish(bool for_the_sail);
    bool go_to(const std::vector<int>& terrains);
    bool go_to_cell(int x, int y);
    bool explore();
    void leave_map();
    std::string terrain_here();
    std::pair<int, int> water_carried();
    struct Provision {
        std::string name;
        int keeps = 0, count = 0, going_off = 0, each = 0;
    };
    int lasting_food(int day);
    std::deque<Batch>& remember_age(const Provision& food, int day);
    int stamina_at_sea(const std::vector<Provision>& provisions, int day);
    std::optional<std::pair<int, int>> where_am_i();
    bool water_at_hand();
    int most_stamina();
    void count_stock(int day);
    bool make_containers();
    bool fetch_water();
    bool stock_food();
    bool prepare_voyage(int day);
    bool set_out();
    void note(const std::string& line);
};

}  // namespace playtest
