// The game's state over the default pack's tables, with a Java side that records the backend requests and
// answers nothing: the set-up of the tests of the backend bridge and its replies.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "engine/java.h"
#include "engine/value.h"

namespace backend_test {

// The class path is written with slashes, the form JNI uses, not with the dots of Java source.
inline constexpr char kParseHelper[] = "com/brelmomobile/parse/ParseHelper";

// One recorded request. Arguments are numbered from 0 in the order of the Java signature, and the
// reader must pick text or number to match it.
struct JavaCall {
    std::string method;
    engine::ValueList arguments;

    std::string text(std::size_t index) const { return arguments.at(index).asString(); }
    int number(std::size_t index) const { return arguments.at(index).asInt(); }
};

// Each request only lands in the list of calls, so a test plays the server itself by calling the
// bridge's reply methods. A derived fixture that overrides SetUp must call this one first.
class BackendTest : public core_test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::java::forgetAll();
        // Each handler stores its own copy of the method name, since one lambda serves the whole
        // table. The empty value it returns suits the signatures, which all end in V, for void.
        for (const auto& [method, signature] : kRequests)
            engine::java::define(kParseHelper, method, signature,
                                 [this, method = method](const engine::ValueList& a) {
                                     calls.push_back({method, a});
                                     return engine::Value();
                                 });
    }
    void TearDown() override {
        // The handlers hold a pointer to this fixture, so they must be gone before it is
        // destroyed.
        engine::java::forgetAll();
        CoreTest::TearDown();
    }

    // Returns copies in the order of the calls. Requests made later do not appear in a result
    // already taken, so ask again after each step.
    std::vector<JavaCall> callsTo(const std::string& method) const {
        std::vector<JavaCall> found;
        for (const JavaCall& call : calls)
            if (call.method == method)
                found.push_back(call);
        return found;
    }

    std::vector<JavaCall> calls;

private:
    // Name and JNI signature: the argument types stand in brackets and the result follows.
    // "(Ljava/lang/String;I)V" takes a string and an int and returns nothing. Names are compared
    // letter by letter, so tests must repeat the spelling used here.
    static constexpr std::pair<const char*, const char*> kRequests[] = {
        {"createOrSaveUser", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
        {"checkNewVersionAvailable", "()V"},
        {"updateInstallationData", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"checkFBDataAvailability", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"uploadUserChallanges", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"downloadUserChallanges", "(Ljava/lang/String;)V"},
        {"fetchGlobalTopUsers", "(II)V"},
        {"fetchMonthlyTopUsers", "(II)V"},
        {"fetchDailyTopUsers", "(II)V"},
        {"fetchFriendsTopUsers", "(Ljava/lang/String;I)V"},
        {"fetchGlobalTopUsersForTournament", "(II)V"},
        {"fetchTournamnetDailyTopUsers", "(II)V"},
        {"fetchFriendsTopUsers_tournament", "(Ljava/lang/String;I)V"},
        {"fetchEDailyTopUsers", "(II)V"},
        {"saveDateAndTime", "(Ljava/lang/String;I)V"},
        {"saveDateAndTime_tournamnet", "(Ljava/lang/String;I)V"},
        {"saveEventDateAndTime", "(Ljava/lang/String;I)V"},
        {"updateEventUserInfo", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"uploadUserEventData",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"fetchTournamentTimeData", "()V"},
        {"GetTime", "()V"},
    };
};

} // namespace backend_test
