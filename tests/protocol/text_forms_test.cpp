/*
 * Checks the plain text forms under the protocol: URL-encoded bodies, separated lists and cleaned
 * names.
 */
#include <gtest/gtest.h>

#include "protocol/form.h"
#include "protocol/lists.h"
#include "protocol/names.h"

namespace protocol {
namespace {

// An unescaped "+" would be decoded as a space, so it is written as %2B, and a space as %20.
TEST(Form, EscapesEverythingThatCouldBreakIt) {
    const std::string body = Form().set("dat", "a+b=c&島 %").set("err", 0).encode();
    EXPECT_EQ(body, "dat=a%2Bb%3Dc%26%E5%B3%B6%20%25&err=0");
    EXPECT_EQ(Form::decode(body)["dat"], "a+b=c&島 %");
}

// Broken escapes stay as they are, "%-1" included, which a lenient number parser might accept. A
// name without "=" is not set, and only the first "=" splits a pair.
TEST(Form, DecodesAnyText) {
    const Form form = Form::decode("a=1+2&b=%zz%4&&c&d=x=y&e=%-1");
    EXPECT_EQ(form["a"], "1 2");
    EXPECT_EQ(form["b"], "%zz%4");
    EXPECT_FALSE(form.has("c"));
    EXPECT_EQ(form["d"], "x=y");
    EXPECT_EQ(form["e"], "%-1");
}

// An empty err counts as zero, but a missing one is a failure, so an HTML page in place of a reply
// is not taken for success.
TEST(Form, SucceedsOnlyWhenErrIsThereAndReadsAsZero) {
    for (const char* body : {"err=0", "err=", "a=1&err=0"})
        EXPECT_TRUE(Form::decode(body).succeeded()) << body;
    for (const char* body : {"err=111", "err=x", "a=0", "<html>"})
        EXPECT_FALSE(Form::decode(body).succeeded()) << body;
}

// In a closed list each element ends with the separator, in an open one it stands between
// elements: "a," is one element or two.
TEST(Lists, KeepEmptyElementsAndDropIncompleteRecords) {
    EXPECT_EQ(split_closed("a,,b,", ","), (Fields{"a", "", "b"}));
    EXPECT_EQ(split_closed("", ","), Fields{});
    EXPECT_EQ(split_open("a,", ","), (Fields{"a", ""}));
    EXPECT_EQ(split_open("", ","), Fields{});
    EXPECT_EQ(join_closed(Fields{"a", ""}, ","), "a,,");
    EXPECT_EQ(records_of({"a", "b", "c"}, 2), (std::vector<Fields>{{"a", "b"}}));
}

// Separators become their full-width forms, control characters go, and a broken byte becomes
// U+FFFD.
TEST(Names, LoseWhateverWouldShiftAList) {
    const std::pair<const char*, const char*> cases[] = {
        {"さくら", "さくら"}, {"a:b,c d", "a：b，c　d"}, {" \tは\nな\x7f ", "はな"},
        {"  ", ""},           {"a\xff", "a\uFFFD"},
    };
    for (const auto& [typed, clean] : cases) {
        EXPECT_EQ(clean_name(typed), clean);
        // Cleaning twice must change nothing more.
        EXPECT_EQ(clean_name(clean), clean);
    }
}

}  // namespace
}  // namespace protocol
