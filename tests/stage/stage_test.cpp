/*
 * Runs a real Stage on small XML snippets and checks what it builds, reports, hits, plays and
 * repaints. Each test gets its stage from load and reads elements by dotted path. Listeners added
 * through record write to one shared log, so a single string shows both who heard an event and in
 * what order.
 */
#include "stage/stage.h"

#include <gmock/gmock.h>

using namespace stage;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Gives a default extent for any text, so no font is needed and no expectation here may rest on
// text size.
struct NoText : TextMeasurer {
    TextExtent measure(const std::string&, const TextStyle&, const Rect&) override { return {}; }
};

class StageTest : public testing::Test {
protected:
    // A second call replaces the stage, which ends the Element references taken from the earlier
    // one.
    Stage& load(const std::string& body, const std::string& symbols = "") {
        xml_ = "<layout><color name='ink' value='#102030'/>" + symbols + "<symbol id='stage'>" + body +
               "</symbol></layout>";
        const base::BundledFile file{"stage.xml", xml_};
        return stage_.emplace(base::Bundle(&file, 1), measurer_);
    }

    void record(Element& element, On on, const std::string& word) {
        // Keys count up from 101, so each recorded listener has its own and none meets the key 1
        // that a test binds itself. The name logged is where the event began, not who listened.
        element.listen(on, ++keys_,
                       [this, word](const Event& event) { log += word + ":" + event.target.name() + " "; });
    }

    std::string log;

private:
    std::string xml_;
    NoText measurer_;
    std::optional<Stage> stage_;
    ListenerKey keys_ = 100;
};

TEST_F(StageTest, BuildsSymbolsWithParametersLoopsAndSlots) {
    Stage& stage = load(R"(<repeat var="i" to="10"><row name="mc_{i:02}" y="{(i-1)*20}" label="n{i}">
                             <area name="extra" x="{i}"/></row></repeat>)",
                        R"(<symbol id="row" w="100" label=""><group name="box" x="{w/4}"><slot/></group>
                             <text name="tf">{label}\n!</text></symbol>)");
    EXPECT_EQ(stage["mc_03.tf"].text(), "n3\n!");
    EXPECT_EQ(stage["mc_10"].name_number(), 10);
    // For i = 3 the row lies at y = (3-1)*20 = 40. The area lands in the slot inside box, at x =
    // 100/4 = 25, and adds its own 3, giving 28.
    EXPECT_EQ(stage["mc_03.box.extra"].to_stage({}), (Point{28, 40}));
}

TEST_F(StageTest, SaysWhatIsWrongWithALayout) {
    const std::pair<const char*, const char*> cases[] = {
        {"<rect name='a' fil='ink'/>", "<rect a> unknown attribute 'fil'"},
        {"<rect fill='mud'/>", "no colour 'mud'"},
        {"<buton/>", "no symbol 'buton'"},
        {"<rect w='{h+1}'/>", "{h+1}"},
        {"<rect>", "stage.xml:1"}};
    for (const auto& [body, complaint] : cases) {
        const std::string layout = body;  // the web build's compiler lets no lambda capture a binding
        EXPECT_THAT([&] { load(layout); }, ThrowsMessage<LayoutError>(HasSubstr(complaint)));
    }
}

TEST_F(StageTest, AMissingNameFrameOrLabelIsAnError) {
    Element& clip = load("<group name='clip'><frame label='a'/><frame/></group>")["clip"];
    EXPECT_THAT([&] { clip["gone"]; }, ThrowsMessage<LayoutError>(HasSubstr("gone in clip")));
    EXPECT_THAT([&] { clip.go_to("b"); }, ThrowsMessage<LayoutError>(HasSubstr("'b' in clip")));
    EXPECT_THROW(clip.go_to(3), LayoutError);
    EXPECT_THROW(clip.set_text("x"), LayoutError);
}

TEST_F(StageTest, TapsGoToTheTopmostThingThatTakesThem) {
    // Doubled from x = 10, the rect spans x 10 to 30 and y 0 to 20, so (29,19) is inside and
    // (31,19) outside. Cover takes hits even at alpha 0, while sparkle on top lets them through
    // because of pointer="0".
    Stage& stage = load(R"(<group name="button" x="10" scale="2"><rect w="10" h="10"/></group>
                           <area name="cover" w="100" h="100" alpha="0"/>
                           <rect name="sparkle" w="100" h="100" pointer="0"/>)");
    EXPECT_EQ(stage.hit_test({29, 19})->name(), "cover");
    stage["cover"].hide();
    EXPECT_EQ(stage.hit_test({29, 19})->name(), "button");
    EXPECT_EQ(stage.hit_test({31, 19}), nullptr);
}

TEST_F(StageTest, EventsBubbleAndSlidingOffLeavesWithoutATap) {
    Stage& stage = load(
        "<group name='panel'><area name='a' w='10' h='10'/><area name='b' x='10' w='10' h='10'/></group>");
    record(stage["panel.a"], On::release, "tap");
    record(stage["panel.a"], On::leave, "leave");
    record(stage["panel"], On::leave, "panel-leave");
    record(stage.root(), On::release, "stage");
    stage.press({5, 5});
    stage.release({5, 5});
    stage.press({5, 5});
    stage.release({15, 5});
    // The second release lands on b, so a gets a leave instead of a tap and the root hears b. The
    // panel logs no leave, as the pointer stayed among its children.
    EXPECT_EQ(log, "tap:a stage:a leave:a stage:b ");
}

TEST_F(StageTest, AListenerIsBoundOnceAndMayRemoveItsOwnElement) {
    Stage& stage = load("<area name='a' w='10' h='10'/>");
    int calls = 0;
    for (int twice = 0; twice < 2; ++twice) {
        stage["a"].listen(On::release, 1, [&](const Event& event) {
            ++calls;
            event.current.remove();
        });
    }
    // Bound after the listener that removes the element, this one must still run in the same
    // release.
    record(stage["a"], On::release, "then");
    stage.release({5, 5});
    stage.collect_garbage();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, "then:a ");
    EXPECT_EQ(stage.root().find("a"), nullptr);
}

TEST_F(StageTest, AClipPlaysToItsStopAndHiddenSceneryRests) {
    Stage& stage = load(R"(<group name="burst"><frame/><frame/><frame stop="1" hide="1"/></group>
                           <group name="rain" play="ambient"><frame/><frame/></group>)");
    stage["burst"].play();
    EXPECT_TRUE(stage.animating_beyond_scenery());
    // Five steps are more than the clip needs to reach frame 3, so they also show that it stays
    // there.
    for (int frame = 0; frame < 5; ++frame) stage.advance_frame();
    EXPECT_EQ(stage["burst"].frame(), 3);
    EXPECT_FALSE(stage["burst"].visible());
    EXPECT_FALSE(stage.animating_beyond_scenery());
    EXPECT_TRUE(stage.animating());
    stage["rain"].hide();
    EXPECT_FALSE(stage.animating());
}

TEST_F(StageTest, AsksForPaintOnlyWhenSomethingVisibleChanged) {
    Stage& stage = load("<text name='seen'>a</text><group visible='0'><text name='unseen'/></group>");
    int paints = 0;
    stage.on_change = [&] { ++paints; };
    // Setting the text it already has is no change, and the next line's change is hidden by its
    // group.
    stage["seen"].set_text("a");
    stage["unseen"].set_text("b");
    EXPECT_EQ(paints, 0);
    stage["seen"].hide();
    EXPECT_EQ(paints, 1);
}

}  // namespace
