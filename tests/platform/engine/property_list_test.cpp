/*
 * Puts engine::files property lists through four trials: values written and read back,
 * hand-written XML, text with single bytes changed, and files on disk. formatPropertyList and
 * parsePropertyList work on strings, and an empty optional means the text was refused.
 * readPropertyList and writePropertyList depend on the writable path, asset root and search paths
 * set beforehand. An unreadable file also adds to the engine's problem list, which takeProblems
 * returns and empties, so each check there sees only what happened since the last one.
 */
#include <gmock/gmock.h>

#include "engine/diagnostics.h"
#include "engine/files.h"
#include "temporary_folder.h"

namespace {

namespace files = engine::files;
using engine::Value;
using engine::ValueList;
using engine::ValueMap;
using engine_test::TemporaryFolder;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(PropertyList, RoundTripsNestedListsAndMaps) {
    // The values are picked to break a careless writer: XML's own special characters, text beyond
    // ASCII, a control byte, outer spaces, an empty key and empty containers. -5'000'000'000 lies
    // below the 32-bit minimum of -2'147'483'648, so cutting it to an int would show.
    const ValueMap save{
        {"###4", Value("Ravi <&> \"K\" \xe0\xa4\xb0")},
        {"###13", Value(1250)},
        {"###69", Value(1.5)},
        {"big", Value(std::int64_t{-5'000'000'000})},
        {"rate", Value(0.1f)},
        {"flag", Value(true)},
        {"off", Value(false)},
        {"spaces", Value("  padded \r\n\tline \x01")},
        {"empty", Value("")},
        {"", Value("an empty key")},
        {"list",
         Value(ValueList{Value(1), Value(ValueList{Value("a"), Value(ValueMap{})}), Value(ValueList{})})},
        {"map", Value(ValueMap{{"inner", Value(ValueMap{{"deeper", Value(ValueList{Value(2.25)})}})}})},
    };
    const std::string xml = files::formatPropertyList(save);
    EXPECT_THAT(xml, HasSubstr("<plist version=\"1.0\">"));
    EXPECT_THAT(xml, HasSubstr("<key>###13</key>"));
    EXPECT_THAT(xml, HasSubstr("<integer>1250</integer>"));
    const std::optional<ValueMap> back = files::parsePropertyList(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), save.size());
    for (const auto& [key, value] : save) {
        SCOPED_TRACE(key);
        // A property list has a single element for real numbers, so the Float type itself need not
        // survive; the value is compared as a float instead.
        if (value.type() == Value::Type::Float) {
            EXPECT_EQ(back->at(key).asFloat(), value.asFloat());
        } else {
            EXPECT_EQ(back->at(key), value);
        }
    }
    // There is no null in a property list; it comes back as an empty text.
    EXPECT_EQ(files::parsePropertyList(files::formatPropertyList({{"n", Value()}}))->at("n"), Value(""));
}

TEST(PropertyList, ReadsTheStandardFormAndRefusesOthers) {
    const auto parsed = files::parsePropertyList(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>a</key><integer> 42 </integer><key>b</key><real>-2.5e3</real><key>c</key><string/>"
        "<key>d</key><data>AAEC</data><key>a</key><string>last wins</string></dict></plist>");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->at("a"), Value("last wins"));
    EXPECT_EQ(parsed->at("b"), Value(-2500.0));
    EXPECT_EQ(parsed->at("c"), Value(""));
    // An element with no matching value type does not fail the document: its key stays, with a
    // null value.
    EXPECT_TRUE(parsed->at("d").isNull());

    // Each text breaks one rule, such as a key without a value, a root that is no dict, letters
    // after a number, or a tag left open.
    for (const char* malformed : {"", "not xml", "<plist><dict><key>a</key></dict></plist>",
                                  "<plist><array/></plist>", "<dict><key>a</key><string>b</string></dict>",
                                  "<plist><dict><key>a</key><integer>12abc</integer></dict></plist>",
                                  "<plist><dict><string>no key</string></dict></plist>",
                                  "<plist><dict><key>a</key><key>b</key><string>c</string></dict></plist>",
                                  "<plist><dict><key>a</key><string>b</dict>"}) {
        EXPECT_FALSE(files::parsePropertyList(malformed)) << malformed;
    }
    // With no array closed, the text must be refused at any depth. The 10'000 levels are there
    // because a parser that recursed for each one without a limit could exhaust the stack instead
    // of returning.
    std::string deep = "<plist><dict><key>a</key>";
    for (int i = 0; i < 10'000; ++i) {
        deep += "<array>";
    }
    EXPECT_FALSE(files::parsePropertyList(deep + "</dict></plist>"));
}

TEST(PropertyList, AnyChangedByteIsRefusedOrChangesNothing) {
    const ValueMap save{{"###13", Value("1250")}, {"###4", Value("Ravi")}};
    const std::string xml = files::formatPropertyList(save);
    ASSERT_EQ(files::parsePropertyList(xml), save);
    for (std::size_t at = 0; at < xml.size(); ++at) {
        // Flipping the lowest bit turns '1' into '0', so 1250 becomes 0250 in XML that is still
        // well formed. Only a check over the content can notice that.
        for (const unsigned char change : {0x01, 0x10, 0x80}) {
            std::string damaged = xml;
            damaged[at] = static_cast<char>(damaged[at] ^ change);
            const std::optional<ValueMap> back = files::parsePropertyList(damaged);
            EXPECT_TRUE(!back || *back == save) << "byte " << at << " ^ " << int(change);
        }
    }
    // A file as older versions wrote it, with no check, is read as it is.
    const std::string older = xml.substr(0, xml.rfind("<!--"));
    EXPECT_EQ(files::parsePropertyList(older), save);
}

TEST(PropertyList, SetsAsideAnUnreadableSaveButNotAnAsset) {
    TemporaryFolder folder;
    files::setWritablePath(folder.path() + "player");
    files::setAssetRoot(folder.path() + "assets");
    files::setSearchPaths({});
    engine::takeProblems();

    const std::string save = folder.path() + "player/Cricket_GameData_new.plist";
    ASSERT_TRUE(files::writePropertyList(save, {{"###13", Value("500")}}));
    EXPECT_EQ(files::readPropertyList(save)->at("###13"), Value("500"));
    // A file that does not exist gives no value and, as the next line shows, no problem either.
    EXPECT_FALSE(files::readPropertyList(folder.path() + "player/missing.plist"));
    EXPECT_TRUE(engine::takeProblems().empty());

    // A damaged save is kept for the player, and the next write cannot destroy it.
    folder.put("player/Cricket_GameData_new.plist", "<plist><dict><key>###13</key>");
    EXPECT_FALSE(files::readPropertyList(save));
    EXPECT_THAT(engine::takeProblems(), ElementsAre(HasSubstr("Cricket_GameData_new.plist")));
    ASSERT_TRUE(files::writePropertyList(save, {{"###13", Value("0")}}));
    EXPECT_EQ(folder.get("player/Cricket_GameData_new.plist.unreadable"), "<plist><dict><key>###13</key>");

    // A damaged asset is reported and left where it is.
    folder.put("assets/particle.plist", "broken");
    EXPECT_FALSE(files::readPropertyList("particle.plist"));
    EXPECT_EQ(folder.get("assets/particle.plist"), "broken");
    EXPECT_THAT(engine::takeProblems(), ElementsAre(HasSubstr("particle.plist")));
    files::setAssetRoot("");
}

} // namespace
