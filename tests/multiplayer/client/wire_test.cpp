/*
 * Pins the relay client's wire format byte by byte, together with the readers that turn payloads
 * into values. The helpers assemble incoming frames by hand, so the decoder is measured against
 * literal bytes. Those bytes pass through FrameDecoder into a list of frames, which buildResponse
 * and buildNotify then take apart, while outgoing frames and the log-in payload are compared with
 * fixed text. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "multiplayer/client/wire.h"

namespace Relay {
namespace {

// Puts the highest byte first, as the length fields need it: 10 becomes 0, 0, 0, 10. Each cast
// keeps just the low eight bits of the shifted value.
std::string word(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The header is nine bytes: 1, the code, the result, 0, 2 and four length bytes. The length counts
// the payload alone, so an empty payload still makes a whole frame.
std::string response(int code, int result, const std::string& payload) {
    return std::string{1, static_cast<char>(code), static_cast<char>(result), 0, 2} + word(payload.size()) +
           payload;
}

// With no result byte this header is eight bytes, one shorter than a response's, so the first byte
// decides where the length stands.
std::string notification(int code, const std::string& payload) {
    return std::string{2, static_cast<char>(code), 0, 2} + word(payload.size()) + payload;
}

TEST(RelayWire, FramesSplitAtEveryByteDecodeInOrder) {
    // The frames take 20, 34, 9 and 8 bytes, 71 together. The empty ones are complete as soon as
    // their header is.
    const std::string stream = response(7, 0, R"({"id":"r1"})") +
                               notification(12, R"({"sender":"b","chat":"hi"})") + response(63, 0, "") +
                               notification(10, "");
    // Both ends count: at 0 the first piece is empty, at 71 the second.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameDecoder decoder;
        std::vector<FrameDecoder::Frame> frames;
        ASSERT_EQ(decoder.feed(std::string_view(stream).substr(0, cut), frames), FrameDecoder::Status::Ok);
        // Both calls fill the same vector, so feed must append: with a cut at 30 the first call
        // yields one frame and the second adds three.
        ASSERT_EQ(decoder.feed(std::string_view(stream).substr(cut), frames), FrameDecoder::Status::Ok);
        ASSERT_EQ(frames.size(), 4u) << "cut at " << cut;
        EXPECT_FALSE(decoder.holdsPartial());
        EXPECT_EQ(buildResponse(frames[0].bytes).payload, R"({"id":"r1"})");
        EXPECT_EQ(buildNotify(frames[1].bytes).updateType, 12);
        EXPECT_EQ(buildResponse(frames[2].bytes).requestType, 63);
        EXPECT_EQ(buildNotify(frames[3].bytes).payload, "");
    }
    // Byte by byte: every frame comes out as soon as its last byte is there.
    FrameDecoder decoder;
    std::vector<FrameDecoder::Frame> frames;
    // The view points at the loop's own copy of the byte, which is gone after the step, so the
    // decoder must copy what it keeps of an unfinished frame.
    for (const char byte : stream)
        ASSERT_EQ(decoder.feed(std::string_view(&byte, 1), frames), FrameDecoder::Status::Ok);
    EXPECT_EQ(frames.size(), 4u);
}

TEST(RelayWire, OversizedOrUnknownFramesBreakTheStream) {
    // The two long cases supply a header alone, so the length must be refused before any payload
    // arrives. 0xFFFFFFF7 is 2^32 - 9: adding the nine header bytes in 32 bits would wrap to 0 and
    // make the frame look tiny.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"unknown first byte", std::string{0, 7, 0, 0, 2} + word(0)},
        {"unknown byte after a frame", response(7, 0, "") + "\x05"},
        {"response too long", std::string{1, 7, 0, 0, 2} + word(0xFFFFFFF7u)},
        {"notification too long", std::string{2, 10, 0, 1} + word(kMaxIncomingPayload + 1)},
    };
    for (const auto& broken : cases) {
        FrameDecoder decoder;
        std::vector<FrameDecoder::Frame> frames;
        EXPECT_EQ(decoder.feed(broken.bytes, frames), FrameDecoder::Status::Broken) << broken.what;
        EXPECT_FALSE(decoder.holdsPartial()) << broken.what;
    }
}

TEST(RelayWire, RequestFrameHeader) {
    const std::string frame = buildRequestFrame(7, R"({"id":"x"})", 0x01020304);
    // The third argument fills bytes 2 to 5, highest byte first. Byte 10 is the reserved one, byte
    // 11 tells JSON (2) from raw (1), and bytes 12 to 15 hold the payload length.
    EXPECT_EQ(frame.substr(0, 16), (std::string{0, 7, 1, 2, 3, 4, 0, 0, 0, 0, 0, 2} + word(10)));
    EXPECT_EQ(frame.substr(16), R"({"id":"x"})");
    // Empty payloads and updates are raw; the UDP channel marks its reserved byte.
    EXPECT_EQ(buildRequestFrame(18, "", 0)[11], 1);
    // The payload is valid JSON and still goes out as raw, so the request code decides here and
    // not the text.
    EXPECT_EQ(buildRequestFrame(13, "{}", 0)[11], 1);
    EXPECT_EQ(buildRequestFrame(32, "\x01x", 0)[11], 1);
    EXPECT_EQ(buildRequestFrame(13, "a", 0, Channel::Udp)[10], 2);
}

TEST(RelayWire, LogInIsSignedWithTheSecretKey) {
    const AuthInput input{"alice",
                          std::string(64, 'a'),
                          "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",
                          "1.0",
                          getODataUTCDateFilter(1425719103),
                          60};
    // Month and day are padded to two digits, but hour, minute and second are not.
    EXPECT_EQ(input.timeStamp, "2015-03-07T9:5:3.000Z");
    // The signature is already URL-escaped: %2B and %3D are the + and = of its base64 text.
    EXPECT_EQ(authSignature(input), "AIBZGErQdAdSlb4lOxG%2BL3Ht5Q4%3D");
    EXPECT_EQ(buildAuthPayload(input),
              R"({"apiKey":")" + input.appKey +
                  R"(","version":"1.0","timeStamp":"2015-03-07T9:5:3.000Z","user":"alice",)"
                  R"("signature":"AIBZGErQdAdSlb4lOxG%2BL3Ht5Q4%3D","keepalive":6,"recoverytime":60})");
    EXPECT_EQ(getODataUTCDateFilter(1447338600), "2015-11-12T14:30:0.000Z");
    const unsigned char bytes[] = {0xFB, 0xFF, 'a', 'b'};
    EXPECT_EQ(base64_encode(bytes, 4), "+/9hYg==");
    EXPECT_EQ(urlencode("aZ9-._~+/= "), "aZ9-._~%2B%2F%3D%20");
}

TEST(RelayWire, PayloadReadersAndLists) {
    const std::string payload = R"({"s":"t","n":5,"b":true,"o":{"a":1},"x":"y","p":"{\"k\":\"v\",\"m\":3}"})";
    EXPECT_EQ(getJSONString("s", payload), "t");
    EXPECT_EQ(getJSONString("n", payload), "");
    EXPECT_EQ(getJSONString("missing", payload), "");
    EXPECT_EQ(getJSONInt("n", payload), 5);
    // A number of the wrong type reads as 0 and a missing one as -1, whereas strings give an empty
    // text in both cases.
    EXPECT_EQ(getJSONInt("s", payload), 0);
    EXPECT_EQ(getJSONInt("missing", payload), -1);
    EXPECT_TRUE(getJSONBool("b", payload));
    EXPECT_FALSE(getJSONBool("n", payload));
    EXPECT_EQ(getJSONObjectAsString("o", payload), R"({"a":1})");
    // The member is a string that itself holds JSON, so it is parsed twice. A value that is no
    // string keeps its key with an empty text.
    EXPECT_EQ(getJSONProperties("p", payload), (Properties{{"k", "v"}, {"m", ""}}));
    EXPECT_EQ(getJSONString("s", "not json"), "");
    // A payload is read only as far as its length.
    EXPECT_EQ(getJSONString("s", std::string_view(R"({"s":"t"}garbage)", 9)), "t");

    EXPECT_EQ(splitList("alpha;beta;"), (std::vector<std::string>{"alpha", "beta"}));
    // A name counts only once a semicolon closes it, so beta is dropped here. joinList writes no
    // semicolon after its last name.
    EXPECT_EQ(splitList("alpha;beta"), (std::vector<std::string>{"alpha"}));
    EXPECT_EQ(joinList({"a", "b", "c"}), "a;b;c");
    EXPECT_EQ(propertiesText({}), "{}");
    EXPECT_EQ(propertiesText({{"b", "2"}, {"a", "1"}}), R"({"a":"1","b":"2"})");

    const room_struct room = buildRoomData(R"({"id":"r","owner":"o","name":"n","maxUsers":2})", 3);
    EXPECT_EQ(room.roomId, "r");
    EXPECT_EQ(room.owner, "o");
    EXPECT_EQ(room.name, "n");
    EXPECT_EQ(room.maxUsers, 2);
    EXPECT_EQ(room.result, 3);
}

TEST(RelayWire, ParsedPayloadReadsNestedRoomsAndLists) {
    const JsonPayload rooms(R"({"r1":{"owner":"a","maxUsers":2},"r2":7,"r3":{"name":"n"}})");
    const auto members = rooms.objects();
    // The number under r2 is kept as a member, so positions still match the payload.
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "r1");
    EXPECT_EQ(buildRoomData(members[0].second, 0).owner, "a");
    EXPECT_EQ(buildRoomData(members[0].second, 0).maxUsers, 2);
    // A member that is no object reads as an empty room, as a payload that is no object does.
    EXPECT_EQ(members[1].first, "r2");
    EXPECT_EQ(buildRoomData(members[1].second, 0).maxUsers, -1);
    EXPECT_EQ(members[2].second.text("name"), "n");

    const JsonPayload history(R"({"history":[{"sender":"s","id":"1"},3,{"sender":"t"}]})");
    const auto moves = history.list("history");
    // Unlike objects(), list() skips elements that are no objects: the 3 is gone and the third
    // element moves to index 1.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].text("sender"), "s");
    EXPECT_EQ(moves[0].text("id"), "1");
    EXPECT_EQ(moves[1].text("sender"), "t");
    EXPECT_TRUE(history.list("missing").empty());
    EXPECT_TRUE(JsonPayload("[1,2]").objects().empty());
    EXPECT_EQ(buildLobbyData(JsonPayload(R"({"id":"l","isPrimary":true})"), 0).isPrimary, true);
}

} // namespace
} // namespace Relay
