// The longest diary that the survive player wrote in 318 runs of up to 200 days (`playtest survive --sizes`),
// on day 11 of its run: what the server's bounds are held against, in the tests and the benchmark.
#pragma once

#include <string_view>

namespace server::testing {

inline constexpr std::string_view honest_diary =
    "a#do_bat#g#1#d#1#t#14#h#2300#id#4 a#do_sl#g#1#d#1#t#20#h#2648#bed_id#0#she_id#0 "
    "a#do_dr#g#1#d#2#t#4#h#3129#id#2 a#ma_co1#g#1#d#2#t#12#h#3601#id#347 "
    "a#do_ba#g#1#d#2#t#17#h#3922#id#0#type#5 a#ma_ar#g#1#d#2#t#19#h#4052#id#101 "
    "a#ma_fu#g#1#d#2#t#20#h#4105#id#314 a#su#a_id2#su_sl#g#1#d#3#t#5#h#4645#id#12 "
    "a#ma_co3#g#1#d#3#t#9#h#4912#id#405 a#ma_bu#g#1#d#5#t#1#h#7279#id#140 a#do_mo#g#1#d#5#t#6#h#7579 "
    "a#ge_ri#g#2#d#5#t#14#h#8051#id#147 a#sl_tr#g#2#d#5#t#22#h#8535 a#ge_ri#g#2#d#6#t#12#h#9405#id#26 "
    "a#ma_co2#g#2#d#6#t#16#h#9645#id#376 a#jk_feel#g#2#d#10#t#0#h#14442#feel#4 "
    "a#di#a_id2#di_po#g#2#d#10#t#1#h#14501#id#27#r#2 a#su#a_id2#su_sl#g#2#d#10#t#5#h#14740#id#27 "
    "a#jk_feel#g#1#d#10#t#9#h#14945#feel#11 a#di#a_id2#di_co#g#1#d#10#t#20#h#15614#w#3#時間帯id#1";
inline constexpr int honest_days = 11;

}  // namespace server::testing
