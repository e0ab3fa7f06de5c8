/*
 * Checks components whose result depends on the device language. Table reader components make
 * their table available to static lookups through the world, and those lookups follow the language
 * of the moment. The langue_change component works on the children of its node, leaving on the
 * variant for the language group along with fh and Image. Both kinds need a frame after they are
 * added, because part of their work happens when they are first enabled.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/data/langue_change.h"
#include "game/data/table_readers.h"
#include "game/data/world_tables.h"
#include "game/register_components.h"
#include "support/test_game.h"

namespace {

test_support::TestGame::Options bundled(const std::string& language) {
    test_support::TestGame::Options o;
    o.contentDir = SLEUTH_CONTENT_DIR;
    o.language = language;
    o.registerComponents = game::registerComponents;
    return o;
}

TEST(TableReaders, LoadOnceAndLookUpInTheLanguageOfTheMoment) {
    test_support::TestGame g(bundled("en-US"));
    auto& w = g.world();
    EXPECT_EQ(game::otherInfo::getInfo(w, 10), "") << "nothing before a reader ran";
    engine::Node* n = w.createNode("readers");
    n->add<game::otherInfo>();
    n->add<game::GameTIshi>();
    EXPECT_EQ(game::otherInfo::instance(w), n->get<game::otherInfo>()) << "when created";
    EXPECT_EQ(game::GameTIshi::instance(w), nullptr) << "not before it is first enabled";
    // The first frame enables the node; otherInfo was already registered on creation, GameTIshi
    // registers here.
    g.frames(1);
    EXPECT_EQ(game::GameTIshi::instance(w), n->get<game::GameTIshi>());
    std::string english = game::otherInfo::getInfo(w, 10);
    EXPECT_FALSE(english.empty());
    g.platform().setLanguage("ja-JP");
    // No frame runs between the language change and this lookup, so the language has to be asked
    // for at the lookup itself.
    std::string japanese = game::otherInfo::getInfo(w, 10);
    EXPECT_FALSE(japanese.empty());
    EXPECT_NE(english, japanese);
    EXPECT_FALSE(game::GameTIshi::getInfo(w, 22).empty());

    // Cleared so that messages from the first load cannot be mistaken for a second reading of the
    // file.
    g.log().clear();
    w.createNode("more")->add<game::otherInfo>();
    EXPECT_EQ(game::otherInfo::getInfo(w, 10), japanese);
    EXPECT_FALSE(g.log().contains("OtherInfo")) << "a second reader does not read the file again";
}

TEST(LangueChange, ShowsTheVariantOfTheLanguageGroup) {
    struct Case {
        const char* locale;
        const char* shown;  // besides fh and Image
    };
    const Case cases[] = {{"zh-CN", "cn"}, {"zh-TW", "cn"}, {"ja-JP", "jp"}, {"ko-KR", "en"},
                          {"fr-FR", "en"}, {"de-DE", "en"}, {"ru-RU", "en"}, {"en-GB", "en"}};
    for (const auto& c : cases) {
        test_support::TestGame g(bundled(c.locale));
        auto& w = g.world();
        // The label gets its children and the component while detached, so all of them exist when
        // it is first enabled.
        auto label = w.createDetached("label");
        for (const char* child : {"cn", "jp", "en", "fh", "Image", "other"})
            w.attach(w.createDetached(child), label.get());
        label->add<game::langue_change>();
        engine::Node* l = w.attach(std::move(label), nullptr);
        g.frames(1);
        // Joins the names of the children still switched on. For ko-KR this gives "en fh Image ";
        // "other" has to be absent, since it is neither the variant nor one of the two kept names.
        std::string shown;
        for (engine::Node* child : l->children())
            if (child->activeSelf()) shown += child->name() + " ";
        EXPECT_EQ(shown, std::string(c.shown) == "cn"   ? "cn fh Image "
                         : std::string(c.shown) == "jp" ? "jp fh Image "
                                                        : "en fh Image ")
            << c.locale;
    }
}

// There is no jp child here, and a Japanese device gets no substitute: cn and en are both switched
// off.
TEST(LangueChange, WithoutTheVariantOnlyFhAndImageStay) {
    test_support::TestGame g(bundled("ja-JP"));
    auto& w = g.world();
    auto label = w.createDetached("label");
    for (const char* child : {"cn", "en", "fh", "Image"})
        w.attach(w.createDetached(child), label.get());
    label->add<game::langue_change>();
    engine::Node* l = w.attach(std::move(label), nullptr);
    g.frames(1);
    EXPECT_FALSE(l->find("cn")->activeSelf());
    EXPECT_FALSE(l->find("en")->activeSelf());
    EXPECT_TRUE(l->find("fh")->activeSelf());
    EXPECT_TRUE(l->find("Image")->activeSelf());
}

}  // namespace
