// How large the replies that every player shares can grow: the rankings filled with rows whose diaries are
// as long as the server takes, beside the same with the longest diaries that honest runs write.
#pragma once

namespace bench {

// Prints the sizes of a `load` and a `write` reply in each case, on SQLite and, with the connection file of
// a PostgreSQL cluster, there too.
void measure_replies(const char* cluster);

}  // namespace bench
