// What the backend and the social platform answer: records, boards, events, challenges and friends.
#include "backend/native_callbacks.h"
#include "backend/social/json_utils.h"
#include "fuzz_input.h"

// Each input makes one call. The selector's low four bits pick the reader and the bits above them
// become the rank, so one number steers both: 52 is 3 * 16 + 4, which runs case 4 with rank 3.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::useGameFolders();
    const fuzz::Input input = fuzz::split(data, size);
    // The copy gives the readers a terminated C string, which a view does not promise, and it must
    // live until the call returns. A zero byte inside the input ends the text early for those that
    // take c, while case 0 gets the full length.
    const std::string text(input.text);
    const char* c = text.c_str();
    const int rank = input.selector >> 4;
    switch (input.selector % 16) {
        case 0: social::utils::JsonUtils::parse(text); break;
        case 1: Java_com_brelmomobile_parse_ParseHelper_loadUserDataFromParse(c, "object-1"); break;
        case 2: Java_com_brelmomobile_parse_ParseHelper_loadVersionData(c); break;
        case 3: Java_com_brelmomobile_parse_ParseHelper_loadChallengesData(c); break;
        case 4: Java_com_brelmomobile_parse_ParseHelper_setGlobalScoreBoardData(c, rank); break;
        case 5: Java_com_brelmomobile_parse_ParseHelper_setMonthlyScoreBoardData(c, rank, 40); break;
        case 6: Java_com_brelmomobile_parse_ParseHelper_setFriendsScoreBoardData(c, rank); break;
        case 7: Java_com_brelmomobile_parse_ParseHelper_setEventListData(c); break;
        case 8: Java_com_brelmomobile_parse_ParseHelper_setUserJoinedEventListData(c); break;
        case 9: Java_com_brelmomobile_parse_ParseHelper_loadTournamentTimeData(c); break;
        case 10: Java_com_brelmomobile_parse_ParseHelper_setNetworkTime(c); break;
        case 11: Java_com_brelmomobile_parse_ParseHelper_setFBDataAvailable(c); break;
        case 12: Java_com_util_SocialManager_nativeFBUserDetailsRequestComplete(1, c); break;
        case 13: Java_com_util_SocialManager_nativeFBFriendsRequestComplete(1, c); break;
        case 14: Java_com_brelmomobile_parse_ParseHelper_setTournamnetGlobalScoreBoardData(c, rank); break;
        // The remainder 15 lands here, so no selector goes without a reader.
        default: Java_com_brelmomobile_parse_ParseHelper_setEDailyScoreBoardData(c, rank, 12); break;
    }
    return 0;
}
