// The database's ciphers against the published test vectors of their standards.
#include "crypto/ciphers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crypto {
namespace {

using Data = std::vector<std::uint8_t>;

// Two digits make a byte, so "00ff" gives 0 and 255. An odd digit at the end is dropped, and an
// empty text gives no bytes.
Data hex(std::string_view text) {
    Data bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        // std::stoi throws when a pair does not begin with a hexadecimal digit, so a mistyped
        // vector fails its test.
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

Data text(std::string_view text) {
    // Copies by length, so zero bytes within the text are kept, as a password below needs.
    return Data(text.begin(), text.end());
}

Data repeated(std::uint8_t byte, int count) {
    // Round brackets ask for count copies of the byte; braces would mean a list of two elements.
    return Data(count, byte);
}

TEST(Crypto, AesEncryptsAndDecryptsTheStandardsBlock) {
    const Data key = hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const Data plain = hex("00112233445566778899aabbccddeeff");
    const Data cipher = hex("8ea2b7ca516745bfeafc49904b496089");
    const Aes256 aes(key);
    // The block functions get bare pointers, so the buffer must hold the whole block of 16 bytes.
    Data out(16);
    aes.encrypt_block(plain.data(), out.data());
    EXPECT_EQ(out, cipher);
    // Starts from the listed cipher, not from the output above, so that each direction is measured
    // on its own.
    aes.decrypt_block(cipher.data(), out.data());
    EXPECT_EQ(out, plain);
}

TEST(Crypto, CbcChainsFourBlocksBothWays) {
    const Data key = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Data iv = hex("000102030405060708090a0b0c0d0e0f");
    // Four blocks of 16 bytes. CBC mixes each with the cipher block before it and the first with
    // the iv, so an error in the chaining shows from the second block on.
    const Data plain =
        hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
            "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Data cipher =
        hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
            "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    // As long as the plain text: no padding is added.
    Data out(plain.size());
    cbc_encrypt(key, iv, plain, out);
    EXPECT_EQ(out, cipher);
    cbc_decrypt(key, iv, cipher, out);
    EXPECT_EQ(out, plain);
    // One byte short of a block, which is refused rather than padded.
    Data partial(15);
    EXPECT_THROW(cbc_encrypt(key, iv, partial, partial), std::invalid_argument);
}

struct HashCase {
    Hash hash;
    std::string message;
    std::string digest;
};

TEST(Crypto, HashesGiveTheStandardsDigests) {
    // These 56 bytes fill one block of SHA-1 but for 8, and the padding needs at least 9, so a
    // second block follows. The 112 bytes of the next text do the same to SHA-512, whose blocks
    // have 128 bytes and whose padding needs 17.
    const std::string two_blocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    const std::string long_one =
        "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrs"
        "mnopqrstnopqrstu";
    const HashCase cases[] = {
        {Hash::sha1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {Hash::sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {Hash::sha1, two_blocks, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {Hash::sha512, "",
         "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b9"
         "31bd47417a81a538327af927da3e"},
        {Hash::sha512, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d"
         "4423643ce80e2a9ac94fa54ca49f"},
        {Hash::sha512, long_one,
         "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99dec4b5433ac7d3"
         "29eeb6dd26545e96e55b874be909"},
    };
    for (const HashCase& test : cases) {
        Data digest(digest_size(test.hash));
        // Each hash is a class of its own, so the case picks one by hand. Whatever is not sha1
        // goes to Sha512, and a case with another hash needs a branch here.
        if (test.hash == Hash::sha1) {
            Sha1 sha;
            sha.update(text(test.message));
            sha.finish(digest);
        } else {
            Sha512 sha;
            sha.update(text(test.message));
            sha.finish(digest);
        }
        EXPECT_EQ(digest, hex(test.digest)) << test.message;
    }
}

TEST(Crypto, Sha256GivesTheStandardsDigests) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    // The thousand letters fill fifteen blocks of 64 bytes and leave 40 over, so whole blocks and
    // a remainder are both met. A failure tells the message by its length.
    for (const auto& [message, expected] : cases) {
        Data digest(Sha256::digest_size);
        Sha256 sha;
        sha.update(text(message));
        sha.finish(digest);
        EXPECT_EQ(digest, hex(expected)) << message.size();
    }
}

TEST(Crypto, HashesTakeAMessageInPieces) {
    const Data message = repeated('a', 1000);
    // The cuts lie at and beside the ends of blocks: 127 leaves one byte to complete the first
    // block of 128, and 128 leaves none waiting. Zero makes the first piece empty, and 999 leaves
    // a single byte for the second.
    for (const int cut : {0, 1, 63, 64, 111, 112, 127, 128, 999}) {
        Sha512 whole;
        whole.update(message);
        Sha512 pieces;
        pieces.update(Bytes(message).first(cut));
        pieces.update(Bytes(message).subspan(cut));
        Data a(64);
        Data b(64);
        whole.finish(a);
        pieces.finish(b);
        EXPECT_EQ(a, b) << cut;
    }
}

// The key is held as bytes, since some keys are a repeated byte and no text; the expected code is
// in hexadecimal.
struct MacCase {
    Hash hash;
    Data key;
    std::string message;
    std::string mac;
};

TEST(Crypto, HmacGivesTheStandardsCodes) {
    // Goes with keys of 80 and 131 bytes, longer than the blocks of 64 and 128; HMAC hashes such a
    // key before using it.
    const std::string large_key = "Test Using Larger Than Block-Size Key - Hash Key First";
    const MacCase cases[] = {
        {Hash::sha1, repeated(0x0b, 20), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {Hash::sha1, text("Jefe"), "what do ya want for nothing?",
         "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {Hash::sha1, repeated(0xaa, 80), large_key, "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {Hash::sha512, repeated(0x0b, 20), "Hi There",
         "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cdedaa833b7d6b8a702038b274eaea3f4e4be9d"
         "914eeb61f1702e696c203a126854"},
        {Hash::sha512, text("Jefe"), "what do ya want for nothing?",
         "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaea"
         "b1a34d4a6b4b636e070a38bce737"},
        {Hash::sha512, repeated(0xaa, 131), large_key,
         "80b24263c7c1a3ebb71493c1dd7be8b49b46d1f41b4aeec1121b013783f8f3526b56d037e05f2598bd0fd2215d6a1e5295e6"
         "4f73f63f0aec8b915a985d786598"},
    };
    for (const MacCase& test : cases) {
        Data mac(digest_size(test.hash));
        // Each message has at least 8 bytes, so the split after the third, further down, stays
        // within it.
        const Data message = text(test.message);
        // The empty fourth argument is the second part of the message.
        hmac(test.hash, test.key, message, {}, mac);
        EXPECT_EQ(mac, hex(test.mac)) << test.message;
        // The message may come in two parts, as a page and its number do.
        hmac(test.hash, test.key, Bytes(message).first(3), Bytes(message).subspan(3), mac);
        EXPECT_EQ(mac, hex(test.mac)) << test.message;
    }
}

// The expected key also sets how many bytes are derived.
struct KeyCase {
    Hash hash;
    std::string password;
    std::string salt;
    int iterations;
    std::string key;
};

TEST(Crypto, Pbkdf2GivesTheStandardsKeys) {
    using namespace std::string_literals;
    // The s after a literal keeps what follows a zero byte: "pass\0word"s has nine characters,
    // where the plain literal would end after "pass".
    const KeyCase cases[] = {
        {Hash::sha1, "password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {Hash::sha1, "password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {Hash::sha1, "password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {Hash::sha1, "passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {Hash::sha1, "pass\0word"s, "sa\0lt"s, 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
        {Hash::sha512, "password", "salt", 1,
         "867f70cf1ade02cff3752599a3a53dc4af34c7a669815ae5d513554e1c8cf252c02d470a285a0501bad999bfe943c08f0502"
         "35d7d68b1da55e63f73b60a57fce"},
    };
    for (const KeyCase& test : cases) {
        // The length matters: 25 bytes are more than one SHA-1 digest of 20, so a second block is
        // derived and cut to 5, while the 16-byte key takes only part of the first.
        Data key(hex(test.key).size());
        pbkdf2(test.hash, text(test.password), text(test.salt), test.iterations, key);
        EXPECT_EQ(key, hex(test.key)) << test.password << " " << test.iterations;
    }
}

}  // namespace
}  // namespace crypto
