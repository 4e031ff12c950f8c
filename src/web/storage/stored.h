// A kept file (files.h) and the page's storage (storage.js), for each database that the page keeps: the
// game's (database.h) and the built-in server's (web/server/).
#pragma once

#include <functional>
#include <string>

namespace web::storage {

// The library's defaults for a new connection become those of the desktop's SQLCipher, so that one file
// format serves both: the web build's library is a newer version, whose own defaults differ.
void use_the_desktops_format();

// Whether the storage holds the file: when in doubt, before the storage has started, it does, so that
// nobody makes a new key over it.
bool is_stored(const std::string& file);

// Makes the file a kept file, as the storage holds it, unless it is one already. Throws sqlite::Error
// before the storage has started, and when a part of the stored file is missing or short.
void load(const std::string& file);

// The storage's record of a file: 32 of its chunks, the last one shorter. A commit costs the browser more
// for each record than for each byte, up to the size at which it stores a record apart (64 KiB).
constexpr int part_size = 32 * 1024;

// Hands what changed in the file since it was last stored to the storage, in one transaction, and calls
// `done` once that has completed or failed. Either way the file is settled: what failed is put back.
void store(const std::string& file, std::function<void(bool ok, bool full)> done);

// Whether a store() of any file waits for the storage's answer.
bool storing();

// Whether the storage refused the last store() of any file for want of room.
bool full();

// Moves the stored file, whole or not, to `aside` and copies the key store's entry `key_entry` to
// `aside_entry`, all in one transaction; then the file is no longer in memory either. Nothing is deleted.
void set_aside(const std::string& file, const std::string& aside, const std::string& key_entry,
               const std::string& aside_entry, std::function<void(bool ok)> done);

// The room held back in the storage (platform::Database): whether it is, and giving it up or taking it
// back, in a transaction of its own. A refusal for want of room counts as a store()'s does in full().
bool holds_reserve();
void give_up_reserve(std::function<void(bool ok)> done);
void take_reserve(std::function<void(bool ok)> done);

// Calls `hook` after each answer of the storage, once the store()'s `done` has run.
void after_each_answer(std::function<void()> hook);

}  // namespace web::storage
