/*
 * Checks how a request becomes the text that is sent and how it is read back. seal() joins the
 * verb and its fields with ":", adds an offset and three characters of a salted MD5 over some of
 * the fields, and wraps the result in Base64; open() goes the other way and gives nothing for text
 * that does not hold together. The offsets are picked by a function passed in, so lowest and
 * highest pin both ends of the range and make the expected texts exact.
 */
#include "protocol/envelope.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "protocol/lists.h"

namespace protocol {
namespace {

// The four differ, so that a request signed with the salt of another verb gives another digest.
const settings::Salts salts{.id = "1234", .str = "abcdefghij", .type = "klmnopq", .color = "しおかぜの"};

int lowest(int) {
    return 1;
}

int highest(int n) {
    return n;
}

// A request whose fields are "f0", "f1" and so on.
Request numbered(Verb verb, int count) {
    Request request{verb};
    for (int i = 0; i < count; ++i) request.fields.push_back(base::cat("f", i));
    return request;
}

// The digest is that of "abc": salt "a", then text "bc". The other order would hash "bca".
TEST(Signing, HashesTheSaltFirst) {
    EXPECT_EQ(natto("bc", "a"), "900150983cd24fb0d6963f7d28e17f72");
}

// MD5 adds at least one byte of padding and eight of length: 55 + 1 + 8 = 64 fills one block,
// while 56 already needs a second.
TEST(Signing, GivesTheKnownDigestsWhateverTheLength) {
    // Across the block's edges: 55 bytes fit one block with the length, 56 do not.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(natto(text, ""), digest) << text;
}

// An excerpt is three characters from offset 1 up to length - 3: "abcdef" gives "bcd" at 1 and
// "def" at 3. A text of three leaves only offset 0. For a longer text offset 0 is refused even
// though "abc" stands there, and so is an empty excerpt at the end.
TEST(Signing, TakesExcerptsFromTheSecondCharacterToTheLast) {
    EXPECT_EQ(make_str("abcdef", lowest).text, "bcd");
    EXPECT_EQ(make_str("abcdef", highest).text, "def");
    EXPECT_EQ(make_str("abc", highest).text, "abc");
    EXPECT_EQ(make_str("abc", highest).plus_num, 0);
    EXPECT_FALSE(is_excerpt_of({0, "abc"}, "abcdef"));
    EXPECT_FALSE(is_excerpt_of({6, ""}, "abcdef"));
}

// The Base64 of the text is "5bO2YQ=="; its character at 1 is "b" and its last is "=", and the
// pick is put in front three times. unbase() drops three characters unread, so what follows must
// be complete Base64 by itself: not empty, padded, and with nothing after the padding.
TEST(Signing, WrapsBase64BehindThreeOfItsCharacters) {
    EXPECT_EQ(base("島a", lowest), "bbb5bO2YQ==");
    EXPECT_EQ(base("島a", highest), "===5bO2YQ==");
    EXPECT_EQ(unbase("===5bO2YQ=="), "島a");
    for (const char* broken : {"", "abc", "abcYQ", "abcY===", "abcYQ==YQ==", "abc YQ=", "abc===="}) {
        EXPECT_EQ(unbase(broken), std::nullopt) << broken;
    }
}

// Fields are named by position, so the check column shows which ones are signed and in what order;
// load leaves out f0 and f3, and write signs f1 after f18 and leaves out its verb.
TEST(Envelope, SignsEachRequestWithItsOwnFieldsAndSalt) {
    const struct {
        Verb verb;
        int count;
        std::string script, check, salt;
    } cases[] = {
        {Verb::load, 4, "qor_base.php", "load,f1,f2", salts.type},
        {Verb::init, 18, "qor_base.php", "init,f1,f3,f4", salts.str},
        {Verb::write, 47, "qor_base.php", "f0,f4,f5,f8,f9,f13,f18,f1,f24,f25,f27", salts.color},
        {Verb::saikai, 4, "qor_saikai.php", "saikai,f0,f1,f2", salts.str},
        {Verb::restart, 5, "qor_restart.php", "restart,f0,f1,f2", salts.str},
        {Verb::move, 4, "qor_move.php", "move,f0,f1", salts.type},
        {Verb::voice, 4, "qor_voice.php", "voice,f0", salts.str},
        {Verb::check_dat, 2, "qor_check_dat.php", "check_dat,f0", salts.str},
        {Verb::reward, 3, "qor_reward.php", "reward,f0,f2,f1", salts.id},
    };
    for (const auto& c : cases) {
        const Request request = numbered(c.verb, c.count);
        const std::string dat = seal(request, salts, highest);
        // A digest has 32 characters, so the highest offset for three of them is 29.
        EXPECT_EQ(unbase(dat), base::cat(verb_name(c.verb), ":", base::join(request.fields, ":"),
                                         ":29:", natto(c.check, c.salt).substr(29)));
        EXPECT_EQ(open(dat, salts), request);
        EXPECT_EQ(script_name(c.verb), c.script);
    }
}

// The number of fields is fixed for each verb, so surplus colons can be given back to the one free
// text.
TEST(Envelope, KeepsSeparatorsInsideFreeText) {
    for (const Request& request : {Request{Verb::voice, fields(7, ":ね:え,\n:", 1, "")},
                                   Request{Verb::move, fields(7, "a:b", 1, "2.2")}}) {
        EXPECT_EQ(open(seal(request, salts, lowest), salts), request);
    }
}

// The signature covers only the second and third fields, "0" and "2.2". Changing the "0" to "9"
// breaks it; the \xff stands in an unsigned field and is refused although the signature still
// fits.
TEST(Envelope, RefusesWhatIsNotAWellSignedRequest) {
    const std::string signature = ":1:" + natto("load,0,2.2", salts.type).substr(1, 3);
    // The unchanged payload must open first, or the refusals below would prove nothing.
    ASSERT_TRUE(open(base("load:1:0:2.2:1" + signature, lowest), salts));
    for (const std::string payload : {"load:1:9:2.2:1", "load:1:0:2.2", "load:1:0:2.2:1:1", "lode:1:0:2.2:1",
                                      "load:\xff:0:2.2:1", "load", ""}) {
        EXPECT_EQ(open(base(payload + signature, lowest), salts), std::nullopt) << payload;
    }
    // Offset 99 lies beyond the digest, and an empty excerpt must not count as a match.
    EXPECT_EQ(open(base("load:1:0:2.2:1:99:", lowest), salts), std::nullopt);
    EXPECT_THROW(seal(numbered(Verb::load, 3), salts, lowest), std::invalid_argument);
}

}  // namespace
}  // namespace protocol
