// What the creator of a lobby writes into its properties, what every entrant reads back, and the profile that
// each user publishes: a lobby or a profile that does not fit the tournament is not taken.
#include <gtest/gtest.h>

#include "core/constants/asset_names.h"
#include "tournament/rules/computer_entrants.h"
#include "tournament/rules/lobby_properties.h"

namespace {

LobbySetup fourPlayerSetup() {
    LobbySetup setup;
    setup.createTime = 1'798'000'000;
    setup.stadium = 19;
    setup.roomIds = {"r0", "r1", "r2"};
    setup.plans.resize(4);
    for (int seat = 0; seat < 4; ++seat) {
        // The plans differ from seat to seat, so a mix-up of seats would show: seat 3 gets {31,
        // 15, 5} and {0, 2, 0}. The remainder keeps the first number of the second group within 0
        // to 2.
        setup.plans[seat] = ComputerPlan{{28 + seat, 15, 5}, {seat % 3, 2, 0}};
    }
    return setup;
}

} // namespace

TEST(LobbySetup, ReadsBackWhatItsCreatorWrote) {
    const RoomProperties properties = lobbyProperties(fourPlayerSetup());
    EXPECT_EQ(properties.at("ROOM_TYPE"), "TLOBBY");
    EXPECT_EQ(properties.at("ROOM_STATUS"), "OPEN");
    EXPECT_EQ(properties.at("ROOM_CAPACITY"), "4");
    EXPECT_EQ(properties.at("STADIUM_ID"), "19");
    // The first 18 characters are exactly the entry of seat 0: its label, then the six numbers of
    // its plan, joined by colons. A dash follows before the next seat's entry.
    EXPECT_EQ(properties.at("AI").substr(0, 18), "AI_0:28:15:5:0:2:0");
    const auto setup = parseLobbySetup(properties, 4);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->createTime, 1'798'000'000);
    EXPECT_EQ(setup->stadium, 19);
    EXPECT_EQ(setup->roomIds, (std::vector<std::string>{"r0", "r1", "r2"}));
    EXPECT_EQ(setup->plans, fourPlayerSetup().plans);
    EXPECT_TRUE(isRoomOpen(properties));
    // The closed properties are a separate result; the const original stays open and is parsed
    // again below.
    EXPECT_FALSE(isRoomOpen(withRoomClosed(properties)));
    EXPECT_FALSE(parseLobbySetup(properties, 8)) << "a four-player lobby is no eight-player one";
}

TEST(LobbySetup, AForgedLobbyIsRefusedWhole) {
    // Each call starts from a valid lobby and overwrites one property, so a refusal can come from
    // that property alone.
    const auto forged = [](const char* key, const std::string& value) {
        RoomProperties properties = lobbyProperties(fourPlayerSetup());
        properties[key] = value;
        return parseLobbySetup(properties, 4);
    };
    // Stadium 19 is accepted in the test above, so 20 is the first number past the end. The text
    // must also be a number as a whole: "3x" is not read as 3.
    EXPECT_FALSE(forged("STADIUM_ID", "20"));
    EXPECT_FALSE(forged("STADIUM_ID", "-1"));
    EXPECT_FALSE(forged("STADIUM_ID", "3x"));
    EXPECT_FALSE(forged("STADIUM_ID", ""));
    // Four entrants need three rooms, two for the first round and one for the final; two ids are
    // too few and five too many.
    EXPECT_FALSE(forged("ROOM_IDS", "r0:r1"));
    EXPECT_FALSE(forged("ROOM_IDS", "r0:r1:r2:r3:r4"));
    EXPECT_FALSE(forged("CREATE_TIME", "-5"));
    // Holds the plans of seats 1 to 3. The cases below put their own entry for seat 0 in front,
    // and the first of them shows that this remainder is valid, so the later refusals are due to
    // seat 0.
    const std::string good = "AI_1:28:15:5:0:2:0-AI_2:28:15:5:0:2:0-AI_3:28:15:5:0:2:0";
    EXPECT_TRUE(forged("AI", "AI_0:28:15:5:0:2:0-" + good));
    EXPECT_FALSE(forged("AI", "AI_0:33:15:5:0:2:0-" + good)) << "a row past the runs table";
    EXPECT_FALSE(forged("AI", "AI_0:28:15:5:0:3:0-" + good)) << "a fourth over";
    EXPECT_FALSE(forged("AI", "AI_0:28:15:5:0:2-" + good)) << "an entry one short";
    // The dash also separates entries, so a minus sign falls where the text would start a new one.
    EXPECT_FALSE(forged("AI", "AI_0:-1:15:5:0:2:0-" + good));
    EXPECT_FALSE(forged("AI", good)) << "a plan too few";
    EXPECT_FALSE(forged("AI", ""));
}

TEST(UserProfileText, OnlyHarmlessPicturesFlagsAndShirtsAreTaken) {
    // The same seat goes through all four texts, so what one call leaves behind is the starting
    // point of the next.
    TGAMEPLAYER seat;
    seat.flag = "IND";
    seat.shirtId = 4;
    applyUserProfile("Asha:fbpics/p3.png", seat);
    EXPECT_EQ(seat.name, "Asha");
    EXPECT_EQ(seat.photo, "fbpics/p3.png");
    EXPECT_EQ(seat.flag, "IND") << "two pieces set only the name and the photo";
    EXPECT_EQ(seat.shirtId, 4);

    // A refused piece is replaced by its default and does not keep the earlier value: the flag
    // goes from IND to WORLD and the shirt from 4 to 0.
    applyUserProfile("Asha:../../etc/passwd:../x:16", seat);
    EXPECT_EQ(seat.photo, image_file::kDefaultPictureBig);
    EXPECT_EQ(seat.flag, "WORLD");
    EXPECT_EQ(seat.shirtId, 0);

    // Pieces are judged one by one: the photo falls back to the default while the flag and the
    // shirt of the same text are taken. Shirt 15 passes where 16 did not.
    applyUserProfile("Asha:/root/secret.png:IND:15", seat);
    EXPECT_EQ(seat.photo, image_file::kDefaultPictureBig);
    EXPECT_EQ(seat.flag, "IND");
    EXPECT_EQ(seat.shirtId, 15);

    applyUserProfile("Nobody", seat);
    EXPECT_EQ(seat.name, "Asha") << "one piece is not a profile";
}
