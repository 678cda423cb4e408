// What a live opponent sends: the session's texts, the ball-by-ball data and room updates.
#include "core/session/game_session.h"
#include "fuzz_input.h"
#include "multiplayer/data_transfer.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/rules/peer_text.h"

// Hands the input's text to one of six receiving paths and counts as passed if the process
// survives. The session, transfer and relay objects are shared instances that nothing here resets,
// so what one input leaves in them can affect the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::useGameFolders();
    const fuzz::Input input = fuzz::split(data, size);
    const std::string text(input.text);
    GameSession& session = GameSession::sharedInstance();
    session.opponent.userId = "ravi";
    // Bytes above 5 wrap round: 10 % 6 is 4, a chat message. Only a remainder of 5 reaches the
    // default.
    switch (input.selector % 6) {
        case 0:
            peer_text::parse(text);
            peer_text::fields(text);
            peer_text::photoFromPeer(text, "facebookImages/");
            break;
        case 1: session.setRecivedMessage(text, session.opponent.userId); break;
        case 2: DataTransfer::Instance().onDataRecieved(text); break;
        case 3: RelayManager::sharedInstance().onUpdatePeersReceived(text, false); break;
        case 4: RelayManager::sharedInstance().onChatReceived({text, "ravi", 0, false}); break;
        default: RelayManager::sharedInstance().onPrivateChatReceived("ravi", text); break;
    }
    return 0;
}
