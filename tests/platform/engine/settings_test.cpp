/*
 * Checks that a setting is written to settings.plist in the writable folder as soon as it is set,
 * and that values follow when that folder changes. The first test moves between two temporary
 * folders to stand for separate runs, so its steps build on one another and their order matters.
 */
#include "engine/settings.h"

#include <gmock/gmock.h>

#include "engine/files.h"
#include "temporary_folder.h"

namespace {

namespace files = engine::files;
namespace settings = engine::settings;
using engine::Value;
using engine_test::TemporaryFolder;

TEST(Settings, AreStoredAtOnceAndReadBackInALaterRun) {
    TemporaryFolder first;
    TemporaryFolder second;
    files::setWritablePath(first.path());
    EXPECT_TRUE(settings::get("sound", Value(true)).asBool());
    settings::set("sound", false);
    settings::set("###75", 2);
    settings::set("USER_NAME", "Asha");
    EXPECT_FALSE(settings::get("sound", Value(true)).asBool());
    EXPECT_EQ(first.names(), std::vector<std::string>{"settings.plist"});
    EXPECT_EQ(files::readPropertyList(first.path() + "settings.plist")->at("USER_NAME"), Value("Asha"));

    // Another player's folder has settings of its own; the first folder's come back from its file.
    files::setWritablePath(second.path());
    EXPECT_TRUE(settings::get("USER_NAME").isNull());
    files::setWritablePath(first.path());
    EXPECT_EQ(settings::get("###75").asInt(), 2);
    EXPECT_EQ(settings::get("USER_NAME").asString(), "Asha");

    // An unchanged value is not written again; a null one removes the setting.
    first.put("settings.plist", files::formatPropertyList({{"USER_NAME", Value("Asha")}}));
    // The file was just replaced by one without ###75, so a write here would bring that key back;
    // its absence proves that setting an equal value wrote nothing.
    settings::set("USER_NAME", "Asha");
    EXPECT_FALSE(files::readPropertyList(first.path() + "settings.plist")->contains("###75"));
    settings::set("USER_NAME", Value());
    EXPECT_FALSE(files::readPropertyList(first.path() + "settings.plist")->contains("USER_NAME"));
    // The 2 was kept in memory, since the replaced file no longer held it.
    EXPECT_EQ(settings::get("###75").asInt(), 2);
}

TEST(Settings, DeploymentIsWhatWasSet) {
    EXPECT_TRUE(engine::deployment()["app_key"].isNull());
    engine::setDeployment(Value(engine::ValueMap{{"app_key", Value("k")}}));
    EXPECT_EQ(engine::deployment()["app_key"].asString(), "k");
}

} // namespace
