// A diary as it is stored and sent: records joined by blanks, each a run of key#value pairs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/state/mind.h"

namespace title {

std::string 保存用diaryデータ生成(const std::vector<DiaryActionRecord>& diary);

// The text may be another player's: unknown keys are skipped, and no number is checked.
std::vector<DiaryActionRecord> diary変換(std::string_view text);

}  // namespace title
