// The database key in the browser. Each entry is kept in the page's storage encrypted (AES-GCM) under a
// key of the browser's Web Crypto that was made non-extractable: the page's script can use that key but
// never read it, nor can anything that reads the storage. See storage.js.
#pragma once

#include <memory>

#include "platform/key_store.h"

namespace web::storage {

class KeyStore : public platform::KeyStore {
public:
    KeyStore();

    void read(std::string entry, std::function<void(std::optional<std::string> key)> done) override;
    void write(std::string entry, std::string key, std::function<void(bool ok)> done) override;

private:
    std::shared_ptr<KeyStore*> self_;
};

}  // namespace web::storage
