/*
 * Checks the typewriter tween, which sets the whole string on a Text at once and then raises
 * visibleChars over the duration. Each test steps the clock and looks at that count or at the
 * marked-up prefix it stands for. A count of -1 means that everything shows, and the tween leaves
 * it so when it ends.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "tests/engine/tween_fixture.h"

namespace tween_test {

namespace {

// Six characters show: two in red, then four.
const std::string kLine = "<color=#ff0000>线索</color>在这里！";

class Typewriter : public TweenFixture {
  protected:
    Typewriter() { text = node->add<engine::Text>(); }
    // Applies the count to the value with the engine's own prefix function, which closes a tag cut
    // in the middle.
    std::string shown() const { return engine::richTextPrefix(text->value, text->visibleChars); }
    engine::Text* text = nullptr;
};

}  // namespace

TEST_F(Typewriter, RevealsRichTextOneCharacterAtATime) {
    text->setText("old");
    tweens.typeText(text, kLine, 0.6f);
    EXPECT_EQ(text->value, kLine);
    EXPECT_EQ(text->visibleChars, 0);
    runFor(0.1);
    EXPECT_EQ(shown(), "<color=#ff0000>线</color>");
    runFor(0.1);
    EXPECT_EQ(shown(), "<color=#ff0000>线索</color>");
    runFor(0.1);
    EXPECT_EQ(shown(), "<color=#ff0000>线索</color>在");
    // At 0.55 s the progress is 5.5 characters, and only the five full ones show.
    runFor(0.25);
    EXPECT_EQ(shown(), "<color=#ff0000>线索</color>在这里");
    runFor(0.05);
    EXPECT_EQ(text->visibleChars, -1);
    EXPECT_EQ(shown(), kLine);
}

TEST_F(Typewriter, TagsAreNeverTyped) {
    tweens.typeText(text, "<b>粗</b>体<color=#00ff00>绿色的字</color>。", 1);
    for (int frame = 0; frame < 20; ++frame) {
        runFrames(1);
        if (text->visibleChars < 0) break;
        // Every character counted as shown is one that shows.
        EXPECT_EQ(engine::richTextLength(shown()), text->visibleChars) << "frame " << frame;
        // The string has seven characters outside its tags.
        EXPECT_LE(text->visibleChars, 7);
    }
    EXPECT_EQ(text->visibleChars, -1);
}

// With richText off the tags count as characters: eight over 0.8 s, so 0.3 s shows three.
TEST_F(Typewriter, PlainTextTypesTheMarkupToo) {
    text->richText = false;
    tweens.typeText(text, "<b>x</b>", 0.8f);
    runFor(0.3);
    EXPECT_EQ(text->visibleChars, 3);
}

TEST_F(Typewriter, CompleteShowsAllAndKillLeavesThePart) {
    auto t = tweens.typeText(text, kLine, 0.6f);
    runFor(0.2);
    t.complete();
    EXPECT_EQ(text->visibleChars, -1);

    tweens.typeText(text, "一二三四", 0.4f).onKill([&] { events.push_back("stopped"); });
    runFor(0.2);
    // The tween belongs to the text's node, so killing by node stops it with two of four
    // characters shown.
    tweens.kill(node);
    runFor(0.4);
    EXPECT_EQ(engine::richTextPrefix(text->value, text->visibleChars), "一二");
    EXPECT_EQ(events.size(), 1u);
}

// An empty string replaces the old text at once but still takes its full duration before
// onComplete.
TEST_F(Typewriter, EmptyTextEndsEmptyAfterTheDuration) {
    text->setText(">>>");
    tweens.typeText(text, "", 0.5f).onComplete([&] { events.push_back("done"); });
    EXPECT_EQ(text->value, "");
    runFor(0.45);
    EXPECT_TRUE(events.empty());
    runFor(0.05);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace tween_test
