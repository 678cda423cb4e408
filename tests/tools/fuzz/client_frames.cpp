// The multiplayer client's side of the wire: the byte stream cut into frames, and every payload reader.
#include "fuzz_input.h"
#include "multiplayer/client/wire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input = fuzz::split(data, size);
    Relay::FrameDecoder decoder;
    std::vector<Relay::FrameDecoder::Frame> frames;
    // The stream arrives in pieces whose length the selector sets, as a slow link would cut it.
    const std::size_t piece = 1 + input.selector % 64;
    for (std::size_t at = 0; at < input.text.size(); at += piece) {
        if (decoder.feed(input.text.substr(at, piece), frames) == Relay::FrameDecoder::Status::Broken) {
            break;
        }
    }
    for (const auto& frame : frames) {
        std::string payload;
        if (frame.type == Relay::MessageType::Response) {
            const Relay::response_struct response = Relay::buildResponse(frame.bytes);
            payload = response.payload;
            Relay::buildRoomData(payload, response.resultCode);
            Relay::buildLobbyData(Relay::JsonPayload(payload), response.resultCode);
        } else {
            payload = Relay::buildNotify(frame.bytes).payload;
        }
        Relay::getJSONString("name", payload);
        Relay::getJSONInt("id", payload);
        Relay::getJSONBool("isPrimary", payload);
        Relay::getJSONObjectAsString("properties", payload);
        Relay::getJSONProperties("properties", payload);
        const Relay::JsonPayload parsed(payload);
        for (const auto& member : parsed.objects())
            Relay::buildRoomData(member.second, 0);
        for (const Relay::JsonPayload& entry : parsed.list("history"))
            entry.text("sender");
        Relay::splitList(Relay::getJSONString("usernames", payload));
    }
    return 0;
}
