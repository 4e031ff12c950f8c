// Replies in gzip, made of parts that were compressed once: what a client inflates must be the reply.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "server/host/builtin.h"
#include "server/host/gzip.h"
#include "server/host/listener.h"
#include "server/service.h"
#include "tests/server/listening.h"
#include "tests/server/over_http.h"
#include "tests/server/scratch_database.h"
#include "tests/server/scratch_folder.h"

namespace server::testing {
namespace {

// As a client's own zlib reads it: one stream, whole, its length and checksum right, nothing after it.
std::optional<std::string> inflated(std::string_view gzip) {
    z_stream stream{};
    // 15 + 16 = 31 window bits make zlib take a gzip header and trailer only: raw deflate or a
    // zlib stream ends in an error, not in text.
    inflateInit2(&stream, MAX_WBITS + 16);
    std::string text;
    std::array<char, 1 << 14> buffer{};
    // zlib declares its input pointer without const, but inflate only reads through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    int result = Z_OK;
    // A stream cut short cannot loop forever: once a call can neither read nor write anything,
    // inflate returns Z_BUF_ERROR, which ends the loop like any other error.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        result = inflate(&stream, Z_NO_FLUSH);
        text.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    // Z_STREAM_END comes only after the trailer's checksum and length have matched. Input left
    // over then means bytes after the stream, such as a second gzip member, and counts as a
    // failure too.
    const bool is_whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return is_whole ? std::optional(text) : std::nullopt;
}

std::string joined(const Pieces& pieces) {
    std::string bytes;
    for (const std::string_view piece : pieces.views) bytes += piece;
    return bytes;
}

SharedPart part_of(std::string text) {
    return std::make_shared<const Part>(std::move(text));
}

TEST(GzipReply, InflatesToTheReplyWithEachSharedPartCompressedOnce) {
    // Bytes that do not compress, so that deflate writes several blocks of them.
    std::mt19937 random(3);
    std::string noise(200'000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::vector<SharedPart> parts = {part_of("&rank1=" + base::repeat("浜野なぎさ,120,", 5000)),
                                           part_of(noise), part_of(""), part_of("&av=1,2,3")};
    // No part at all, one alone, two out of their order, all with the empty one in the middle, and
    // one part twice: the checksum of the whole has to come out right for each sequence.
    const std::vector<std::vector<SharedPart>> cases = {
        {}, {parts[0]}, {parts[1], parts[0]}, parts, {parts[3], parts[3]}};
    for (const std::vector<SharedPart>& shared : cases) {
        Reply reply;
        reply.own.set("usr_id", 12).set("serv_mes", "おしらせ&").set("err", 0);
        reply.shared = shared;
        const Pieces pieces = gzip_pieces(reply);
        EXPECT_EQ(inflated(joined(pieces)), reply.body()) << shared.size() << " parts";
        // The size is the total of bytes over the views, not the number of views.
        EXPECT_EQ(pieces.size(), joined(pieces).size());
        EXPECT_EQ(joined(plain_pieces(reply)), reply.body());
        // Every reply sends the bytes that were compressed once, from where they are.
        for (std::size_t i = 0; i < shared.size(); ++i) {
            // The first view comes before the shared parts, so part i is view i + 1. Comparing
            // addresses, not contents, shows that nothing was copied or compressed again, even
            // where one part stands twice.
            EXPECT_EQ(pieces.views[i + 1].data(), deflated_once(*shared[i]).bytes.data());
        }
    }
    // The name and number take 20 bytes in UTF-8, so the text is 7 + 5000 * 20 = 100,007 bytes and
    // must shrink to less than 5,000.
    EXPECT_LT(deflated_once(*parts[0]).bytes.size(), parts[0]->text().size() / 20);
    EXPECT_EQ(inflated(gzip(noise)), noise);
    // Even an empty text needs a header and trailer: inflating no bytes at all would give nullopt
    // here.
    EXPECT_EQ(inflated(gzip("")), "");
}

class GzipOverHttp : public ListeningTest {
protected:
    // The reply as sent, not inflated.
    httplib::Result load(const std::string& accepted, const std::string& unpacks = "") const {
        httplib::Client client = client_for(listener.url());
        // Otherwise the client would inflate a coded body itself, and the sizes and bytes compared
        // by the test would not be those sent.
        client.set_decompress(false);
        httplib::Headers headers;
        // An empty argument leaves the header out altogether, instead of sending it empty.
        if (!accepted.empty()) headers.emplace("Accept-Encoding", accepted);
        if (!unpacks.empty()) headers.emplace("X-Shiokaze-Unpacks", unpacks);
        return client.Post("/qor_base.php", headers, body_of(player.load_request()),
                           "application/x-www-form-urlencoded");
    }
};

TEST_F(GzipOverHttp, GivesTheSameReplyCompressedOnlyToAClientThatTakesGzip) {
    // The player's state has to be settled before the first reply is taken, for every later one is
    // compared with it byte for byte.
    player.load();
    player.play();
    const httplib::Result plain = load("");
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->status, 200);
    EXPECT_EQ(plain->get_header_value("Content-Encoding"), "");
    // The plain reply needs this as well, or a cache could hand it on to a client that asked for
    // another form.
    EXPECT_EQ(plain->get_header_value("Vary"), "Accept-Encoding, X-Shiokaze-Unpacks");
    EXPECT_EQ(plain->get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_NE(plain->body.find("&err=0&"), std::string::npos);

    // The page's own unpacking counts only where the browser takes no gzip: the transport's coding first.
    enum class Sent { plain, coded, file };
    struct Case {
        std::string accepted;
        std::string unpacks;
        Sent sent;
    };
    // A quality of 0 refuses gzip although it is named, while the asterisk accepts it unnamed.
    const std::vector<Case> cases = {{"gzip, deflate, br", "", Sent::coded},
                                     {"gzip, deflate", "", Sent::coded},
                                     {"*", "", Sent::coded},
                                     {"br", "", Sent::plain},
                                     {"gzip;q=0, br", "", Sent::plain},
                                     {"identity", "", Sent::plain},
                                     {"", "gzip", Sent::file},
                                     {"identity", "gzip", Sent::file},
                                     {"", "br", Sent::plain},
                                     {"gzip", "gzip", Sent::coded}};
    for (const Case& c : cases) {
        const std::string what = c.accepted + " / " + c.unpacks;
        const httplib::Result reply = load(c.accepted, c.unpacks);
        ASSERT_TRUE(reply) << what;
        EXPECT_EQ(reply->get_header_value("Content-Encoding"), c.sent == Sent::coded ? "gzip" : "") << what;
        // As a file, the gzip is the content itself: it is named by the type and not as a coding,
        // so the browser leaves the unpacking to the page.
        EXPECT_EQ(reply->get_header_value("Content-Type"),
                  c.sent == Sent::file ? "application/gzip" : "application/x-www-form-urlencoded")
            << what;
        EXPECT_EQ(reply->get_header_value("Vary"), "Accept-Encoding, X-Shiokaze-Unpacks") << what;
        if (c.sent == Sent::plain) {
            EXPECT_EQ(reply->body, plain->body) << what;
            continue;
        }
        EXPECT_LT(reply->body.size(), plain->body.size() / 4) << what;
        EXPECT_EQ(inflated(reply->body), plain->body) << what;
    }
}

// Both headers offer gzip here, which the listener of the test above answers with a coded reply.
TEST(BuiltinServer, LeavesItsRepliesPlainForTheGameInTheSameProcess) {
    const ScratchFolder folder;
    const Builtin server({folder.path(), settings::defaults()});
    Player player = player_at(server.url());
    httplib::Client client = client_for(server.url());
    client.set_decompress(false);
    const httplib::Result reply = client.Post(
        "/qor_base.php", {{"Accept-Encoding", "gzip, deflate, br"}, {"X-Shiokaze-Unpacks", "gzip"}},
        body_of(player.load_request()), "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->get_header_value("Content-Encoding"), "");
    EXPECT_EQ(reply->get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_NE(reply->body.find("&err=0&"), std::string::npos);
}

}  // namespace
}  // namespace server::testing
