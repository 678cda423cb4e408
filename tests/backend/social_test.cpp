// The social package's edges: JSON and key paths, the player's own graph user, picture files and the cache
// files.
#include "backend/social/facebook.h"
#include "backend/social/file_utils.h"
#include "backend/social/json_utils.h"
#include "backend/social/photo_loader.h"
#include "backend/social/session.h"
#include "backend/social/value_path.h"
#include "core/core_fixture.h"
#include "engine/java.h"
#include "engine/notifications.h"
#include "host/game_callbacks.h"

namespace {

using engine::Value;
using namespace social;
namespace JsonUtils = social::utils::JsonUtils;

// Everything a test hangs on the engine's shared tables is dropped again here, since the handlers
// of the derived fixture hold a pointer to the test object and must not outlive it.
class Social : public core_test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::java::forgetAll();
    }
    void TearDown() override {
        engine::java::forgetAll();
        // Observers are registered with the fixture as their owner, so this one call drops them
        // all; the pointer must be the one given to observe().
        engine::notifications::removeAll(this);
        CoreTest::TearDown();
    }
};

TEST_F(Social, JsonScalarsNullsAndLongNumbersReadAsTheGameExpects) {
    // Starts as false, so the first check on it proves that parse() sets it and does not merely
    // leave it alone.
    bool ok = false;
    EXPECT_TRUE(JsonUtils::parse("true", &ok).asBool());
    EXPECT_TRUE(ok);
    EXPECT_EQ(JsonUtils::parse("\"text\"").asString(), "text");
    EXPECT_EQ(JsonUtils::parse("12").asInt(), 12);

    // A null member is a value of its own: the members after it keep their names.
    const Value object = JsonUtils::parse(R"({"a":null,"b":"x","c":[null,1],"id":12345678901234})", &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(object["a"].isNull());
    EXPECT_EQ(object["b"].asString(), "x");
    EXPECT_EQ(object["c"].asList().size(), 2u);
    // The number is far above the 32-bit limit of 2147483647; as text it must keep every digit,
    // with no rounding and no exponent.
    EXPECT_EQ(object["id"].asString(), "12345678901234");

    const Value list = JsonUtils::parse(R"([3,"a",true])");
    ASSERT_EQ(list.asList().size(), 3u);
    EXPECT_EQ(list.asList()[0].asInt(), 3);
    EXPECT_TRUE(list.asList()[2].asBool());

    // In turn: text cut off after the colon, no text at all, a comma with nothing after it, and a
    // missing colon. The flag is still true from the object above, so a failing parse has to reset
    // it.
    for (const char* malformed : {"{\"a\":", "", "[1,]", "{\"a\" 1}"}) {
        EXPECT_TRUE(JsonUtils::parse(malformed, &ok).isNull()) << malformed;
        EXPECT_FALSE(ok) << malformed;
    }
    engine::ValueMap kept{{"k", Value("v")}};
    // The result tells whether the text was valid JSON, not whether the map was filled: a list
    // gives true and the map keeps its old entry.
    EXPECT_TRUE(JsonUtils::parse("[1]", kept));
    EXPECT_EQ(kept.size(), 1u) << "a list does not replace a map";

    const Value quoted(std::string("say \"hi\" \\ back"));
    // Quotes and the backslash have to be escaped on the way out and restored on the way in, or
    // the two texts differ.
    EXPECT_EQ(JsonUtils::parse(JsonUtils::toJsonString(quoted)).asString(), quoted.asString());
    EXPECT_EQ(JsonUtils::toJsonString(Value(engine::ValueMap{{"_t", Value(1)}})), "{\"_t\":1}");
}

TEST_F(Social, KeyPathsWalkNestedMapsAndMissingOnesReadEmpty) {
    using namespace social::utils;
    Value root =
        JsonUtils::parse(R"({"picture":{"data":{"url":"http://host/p.jpg"}},"n":"42abc","t":"abc"})");
    EXPECT_EQ(ValueGetter::getString(root, "picture/data/url"), "http://host/p.jpg");
    EXPECT_EQ(ValueGetter::getString(root, "picture/none/url"), "");
    EXPECT_EQ(ValueGetter::getString(root, "picture//url"), "");
    // Text is read as a number up to its first foreign character: "42abc" gives 42, and "abc",
    // with no leading digit, gives 0.
    EXPECT_EQ(ValueGetter::getLong(root, "n"), 42);
    EXPECT_EQ(ValueGetter::getLong(root, "t"), 0);

    Value store{engine::ValueMap{}};
    // The store is empty, so set() has to make the maps "__profiles__" and "1234" on its way down.
    // The value does not fit in 32 bits, hence the explicit 64-bit type.
    ValueSetter::set(store, "__profiles__/1234/score", std::int64_t{9000000000});
    EXPECT_EQ(ValueGetter::getString(store, "__profiles__/1234/score"), "9000000000");
    ValueSetter::set(store, "n", 3);
    ValueSetter::set(store, "n/inner", 4); // "n" is no map: nothing is set below it
    EXPECT_EQ(ValueGetter::getInt(store, "n"), 3);
    ValueSetter::clear(store, "missing/path");
    // Clearing a key takes the whole branch below it along, while its neighbour "n" stays; the
    // missing path just before is passed over without creating anything that disturbs them.
    ValueSetter::clear(store, "__profiles__");
    EXPECT_TRUE(ValueGetter::get(store, "__profiles__").isNull());
    EXPECT_EQ(ValueGetter::getInt(store, "n"), 3);
}

// The Java side answers the graph request for "me" as the test says.
class OwnUser : public Social {
protected:
    void SetUp() override {
        Social::SetUp();
        // The signature begins with J, a Java long, so argument 0 is the request's code. The
        // handler only notes it and answers nothing, which lets the test send the reply later,
        // when it chooses.
        engine::java::define("com/social/facebook/Request", "request",
                             "(JLjava/lang/String;Landroid/os/Bundle;I)V",
                             [this](const engine::ValueList& a) {
                                 codes.push_back(a.at(0).asInt64());
                                 return Value();
                             });
        // Both outcomes are watched, so a test sees which of them was posted and also that the
        // other was not.
        for (const char* name : {facebook::FacebookUserDetailDidFetchNotification,
                                 facebook::FacebookUserDetailNotFetchNotification})
            engine::notifications::observe(this, name,
                                           [this, name](const Value&) { posted.emplace_back(name); });
    }
    // Codes of the requests made so far, oldest first.
    std::vector<std::int64_t> codes;
    std::vector<std::string> posted;
};

TEST_F(OwnUser, AnAnswerWithoutAnIdStoresNothingAndSaysSo) {
    facebook::Facebook& facade = facebook::Facebook::getInstance();
    // The order of the rows matters: the facade is one instance for the whole loop, so an empty
    // stored id can only be expected before the row that brings "8765".
    const struct {
        const char* answer;
        const char* notification;
        const char* storedId;
    } cases[] = {
        {R"({"name":"Nobody"})", facebook::FacebookUserDetailNotFetchNotification, ""},
        {"not json", facebook::FacebookUserDetailNotFetchNotification, ""},
        {R"({"id":"8765","name":"Asha"})", facebook::FacebookUserDetailDidFetchNotification, "8765"},
    };
    for (const auto& reply : cases) {
        // Emptied for each row, so that comparing with a list of one name means exactly one
        // notification for this reply.
        posted.clear();
        facade.fetchUserDetails();
        ASSERT_FALSE(codes.empty());
        // The reply has to carry the code of the request just made. The list grows with each row,
        // so that is its last entry.
        Java_com_social_facebook_Request_nativeCallback(codes.back(), 0, "", reply.answer);
        EXPECT_EQ(posted, std::vector<std::string>{reply.notification}) << reply.answer;
        EXPECT_EQ(facade.getUserId(), reply.storedId) << reply.answer;
    }
}

TEST_F(Social, PictureFilesAreNamedOnlyByKeysThatStayInTheirFolder) {
    using facebook::PhotoKind;
    EXPECT_NE(facebook::photoPath(PhotoKind::Leaderboard, "8765"), "");
    // The length of 3 keeps the zero byte inside the key; built from the bare literal, the string
    // would end after "a" and be a harmless name.
    for (const std::string& key : {std::string("../x"), std::string("a/b"), std::string("a\0b", 3),
                                   std::string(".."), std::string()}) {
        for (const PhotoKind kind :
             {PhotoKind::Own, PhotoKind::Friend, PhotoKind::Leaderboard, PhotoKind::Opponent})
            EXPECT_EQ(facebook::photoPath(kind, key), "") << key;
    }
    // A friend's picture is fetched over the web only, and never for an unsafe key.
    facebook::PhotoLoader& loader = facebook::PhotoLoader::getInstance();
    // The loader is a single shared instance, so its count is compared with the value found here
    // and not with zero.
    const int before = loader.getPhotoDownloadCount();
    // Each call has one thing wrong: first the key, with a web address, then twice the address,
    // with a plain key. An unchanged count means that none of them was taken on as a download.
    loader.download("../../escape", "http://127.0.0.1:1/p.jpg");
    loader.download("Mira Castell", "file:///etc/passwd");
    loader.download("Mira Castell", "/etc/passwd");
    EXPECT_EQ(loader.getPhotoDownloadCount(), before);
    EXPECT_TRUE(facebook::isWebAddress("https://host/p.jpg"));
}

TEST_F(Social, AFileIsReportedWrittenOnlyWhenItIsWrittenWhole) {
    namespace FileUtils = social::utils::FileUtils;
    const std::string path = FileUtils::getDocumentPath("picture.jpg");
    EXPECT_TRUE(FileUtils::createFile("bytes", path));
    EXPECT_EQ(read(path), "bytes");
    // The path now names a regular file, so nothing can be created beneath it and opening must
    // fail.
    EXPECT_FALSE(FileUtils::createFile("bytes", path + "/inside"));
    // Linux accepts no bytes for this entry. Depending on the user's rights the failure comes at
    // opening or only at writing, and either has to be reported.
    EXPECT_FALSE(FileUtils::createFile("bytes", "/proc/version"));
}

} // namespace
