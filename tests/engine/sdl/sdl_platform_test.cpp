/*
 * Checks how SdlPlatform answers for language, data folder, network and web addresses, from
 * explicit settings or, without them, from environment variables. EnvOverride keeps the variables
 * of one test from leaking into the next.
 */
#include "engine/sdl/sdl_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "tests/engine/render/scene_fixture.h"

namespace {

// Sets an environment variable (null: unsets it) for one test and puts the old value back.
class EnvOverride {
  public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        // getenv returns a pointer into the environment that setenv may overwrite, so the value is
        // copied first. old_ stays empty for an unset variable, which the destructor then unsets
        // again instead of setting it to an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvOverride() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlPlatform, LocaleTagsAreBcp47) {
    struct Case {
        const char* language;
        const char* country;
        const char* tag;
    };
    // An empty country counts as none, an underscore becomes a hyphen and a null language gives an
    // empty tag.
    for (const Case& c :
         {Case{"zh", "CN", "zh-CN"}, Case{"zh", "TW", "zh-TW"}, Case{"zh_Hant", nullptr, "zh-Hant"},
          Case{"ja", "", "ja"}, Case{"en", "US", "en-US"}, Case{nullptr, nullptr, ""}})
        EXPECT_EQ(engine::sdl::localeTag(c.language, c.country), c.tag);
}

TEST(SdlPlatform, CommandLineOverridesWin) {
    engine::sdl::SdlPlatform::Settings s;
    s.language = "ja-JP";
    s.dataDir = "/tmp/sleuth-override";
    s.reachable = false;
    engine::sdl::SdlPlatform p(s);
    EXPECT_EQ(p.systemLanguage(), "ja-JP");
    EXPECT_EQ(p.dataDir(), "/tmp/sleuth-override");
    EXPECT_FALSE(p.internetReachable());
}

TEST(SdlPlatform, WithoutOverridesAsksTheSystem) {
    render_test::TempFolder home;
    // The other locale variables are unset because they can take precedence over LANG on the
    // machine running the test. The charset after the dot must not reach the tag.
    EnvOverride xdg("XDG_DATA_HOME", home.str().c_str()), lang("LANG", "zh_CN.UTF-8"),
        all("LC_ALL", nullptr), language("LANGUAGE", nullptr), messages("LC_MESSAGES", nullptr);
    engine::sdl::SdlPlatform p({});
    EXPECT_EQ(p.systemLanguage(), "zh-CN");
    EXPECT_EQ(p.dataDir(), home.str() + "/sleuth");
}

TEST(SdlPlatform, OpensOnlyWebAddresses) {
    engine::Log log;
    log.setEcho(false);
    engine::sdl::SdlPlatform p({});
    EXPECT_FALSE(p.openUrl("file:///etc/passwd", log));
    EXPECT_TRUE(log.contains("refused"));
}

}  // namespace
