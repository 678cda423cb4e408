/*
 * Covers the texts that arrive from the other player, first through the parser alone and then
 * through the session that stores the result. A text is split at semicolons into "Z", a tag and
 * its fields, and lists inside a field are split at commas. Parsing yields one type per kind of
 * text, with optional parts left empty when they were not sent. The session tests then check how
 * these parts meet the tables, the limits of the room and what is already known of the opponent.
 */
#include "multiplayer/rules/peer_text.h"

#include <gtest/gtest.h>

#include "core/session/game_session.h"
#include "core/session/session_tables.h"

namespace {

using namespace peer_text;

// The number of fields needed depends on the tag: P needs a name, BAT needs ids, names and
// pictures, BOW does without pictures, and RBOW needs nothing more. A wrong first field or a
// missing one gives no value at all, while an unknown tag gives Ignored, so a text of an
// unfamiliar kind is not taken for a broken one.
TEST(PeerText, ReadsEachTagAndRejectsShortOrForeignTexts) {
    const struct {
        const char* text;
        bool read;
    } cases[] = {
        {"Z;P;Bob;Bob;u1;1.png;5", true},
        {"Z;P;Bob", true},
        {"Z;P", false},       // too short for its tag
        {"X;P;Bob;x", false}, // not a session text
        {"", false},
        {";;;", false},
        {"Z;BAT;1,;2,;3", true},
        {"Z;BAT;1,;2,", false}, // the batsmen's text needs its pictures
        {"Z;BOW;1,;2,", true},
        {"Z;RBOW", true},
        {"Z;RBOW;", true},
        {"Z;WHATEVER", true}, // an unknown tag is read and ignored
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse(c.text).has_value(), c.read) << c.text;
    }
    EXPECT_TRUE(std::holds_alternative<Ignored>(*parse("Z;SHOP_DATA;1,2,")));
    EXPECT_TRUE(std::holds_alternative<ResendRequest>(*parse("Z;RBOW;")));
    EXPECT_EQ(std::get<ResendRequest>(*parse("Z;RBOW;")).role, PlayerRole::Bowler);
}

TEST(PeerText, LineUpsStopAtTheShortestListAndKeepTheirPictures) {
    // Three ids but two names make two entries. Pictures do not limit the count; the second entry
    // simply has none.
    const auto batsmen = std::get<LineUpText>(*parse("Z;BAT;999,1,3,;55,56,;101,"));
    ASSERT_EQ(batsmen.entries.size(), 2u);
    EXPECT_EQ(batsmen.entries[0].tableId, 999);
    EXPECT_EQ(batsmen.entries[1].nameId, 56);
    EXPECT_EQ(batsmen.entries[0].image, 101);
    EXPECT_FALSE(batsmen.entries[1].image.has_value());
    EXPECT_FALSE(batsmen.itemIds.has_value());

    std::string longList = "Z;BAT;";
    std::string nameList = ";";
    // Thirty ids and thirty names agree in length, so only kMaxLineUp can cut the list.
    for (int i = 0; i < 30; ++i) {
        longList += "1,";
        nameList += "55,";
    }
    EXPECT_EQ(std::get<LineUpText>(*parse(longList + nameList + ";101,")).entries.size(), kMaxLineUp);

    // In a bowlers' text the items stand between names and pictures, so they are recognised only
    // when a further field follows. With "3," as the last field, neither items nor pictures are
    // read.
    const auto withItems = std::get<LineUpText>(*parse("Z;BOW;1,2,;55,66,;3,9,;7,"));
    EXPECT_EQ(withItems.entries.size(), 2u);
    EXPECT_EQ(withItems.itemIds, (IntList{3, 9}));
    EXPECT_EQ(withItems.entries[0].image, 7);
    const auto withoutItems = std::get<LineUpText>(*parse("Z;BOW;1,2,;55,66,;3,"));
    EXPECT_FALSE(withoutItems.itemIds.has_value());
    EXPECT_FALSE(withoutItems.entries[0].image.has_value());
    // Malformed numbers read as 0, which the line-up then plays as the default row.
    EXPECT_EQ(std::get<LineUpText>(*parse("Z;BOW;x,;55,")).entries[0].tableId, 0);
}

TEST(PeerText, ProfileKeepsOnlyUsableFlagsAndShirtRows) {
    // The flag is the fourth figure, followed by shirt, tournaments won, stadium and ability.
    const auto good = std::get<ProfileText>(*parse("Z;PF;12,300,40,AUS,7,2,9,2.500000"));
    EXPECT_EQ(good.figures.size(), 8u);
    EXPECT_EQ(good.flag, "AUS");
    EXPECT_EQ(good.shirt, 7);
    EXPECT_EQ(good.tournamentsWon, 2);
    EXPECT_EQ(good.stadium, 9);
    EXPECT_FLOAT_EQ(*good.ability, 2.5f);

    // An unusable flag is left empty so that nothing is built from it, while a shirt outside the
    // rows becomes row 0: 99 and -1 both do, 15 is kept.
    const auto hostile = std::get<ProfileText>(*parse("Z;PF;1,2,3,../../secret,99,4"));
    EXPECT_FALSE(hostile.flag.has_value());
    EXPECT_EQ(hostile.shirt, 0);
    EXPECT_EQ(std::get<ProfileText>(*parse("Z;PF;1,2,3,IND,-1")).shirt, 0);
    EXPECT_EQ(std::get<ProfileText>(*parse("Z;PF;1,2,3,IND,15")).shirt, 15);

    const auto threeFigures = std::get<ProfileText>(*parse("Z;PF;1,2,3"));
    EXPECT_EQ(threeFigures.figures.size(), 3u);
    // Parts that were not sent stay empty, which differs from a shirt sent as 0.
    EXPECT_FALSE(threeFigures.flag || threeFigures.shirt || threeFigures.ability);
}

// A path from the other device is never used as it stands. If it contains the known picture
// folder, only a plain file name after it is taken and placed in our own folder for opponents; an
// empty name, a further slash or a step upwards gives the fallback photo. A bare file name such as
// avatar_01.png passes unchanged.
TEST(PeerText, PhotosStayInsideOurOwnFolders) {
    const std::string writable = "/home/p/.local/kovalta/";
    const struct {
        const char* field;
        std::string expected;
    } cases[] = {
        {"/storage/emulated/0/facebookImages/4711.jpg", writable + "facebookOppImg/4711.jpg"},
        {"facebookImages/4711.jpg", writable + "facebookOppImg/4711.jpg"},
        {"facebookImages/../../.ssh/id_rsa", kFallbackPhoto},
        {"facebookImages/../x.jpg", kFallbackPhoto},
        {"facebookImages/", kFallbackPhoto},
        {"facebookImages/a/b.jpg", kFallbackPhoto},
        {"/etc/passwd", kFallbackPhoto},
        {"../../etc/passwd", kFallbackPhoto},
        {"", kFallbackPhoto},
        {"1.png", "1.png"},
        {"avatar_01.png", "avatar_01.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(photoFromPeer(c.field, writable), c.expected) << c.field;
    }
}

TEST(PeerText, IdentitySuffixCutsTheNameAndKeepsItOneField) {
    EXPECT_EQ(identitySuffix("Christopherson", "u7", 42), ";Christophe;u7;1.png;42");
    // Separators inside name and id become spaces; otherwise the receiver would count more fields
    // and read the toss from the wrong place.
    EXPECT_EQ(identitySuffix("a;b,c", "id;x", -1), ";a b c;id x;1.png;-1");
    // Ten characters, not ten bytes: the cut never splits a letter.
    EXPECT_EQ(identitySuffix("ऋषभऋषभऋषभऋषभ", "u", 1), ";ऋषभऋषभऋषभऋ;u;1.png;1");
    // Five fields: the empty one before the leading semicolon, then name, id, photo and toss.
    EXPECT_EQ(fields(identitySuffix("x;y;z", "u", 3)).size(), 5u);
}

// Clears what the texts fill in: the opponent, his line-up and his items. The bowler limit is
// static and outlives a test, so it is set here too.
class PeerMessages : public ::testing::Test {
protected:
    void SetUp() override {
        session_test::useFixtureTables();
        session.opponent.resetInfo();
        session.opponentLineUp = {};
        session.opponentItems.clear();
        GameSession::MAX_BOWLER_ALLOWED = 3;
    }
    GameSession& session = GameSession::sharedInstance();
};

TEST_F(PeerMessages, AnIdentityIsTakenOnlyFromItsOwnSender) {
    // The id inside the text differs from the sender's, so the whole text is dropped, the name
    // included.
    session.setRecivedMessage("Z;G;intruder;Mallory;intruder;1.png;3", "alice");
    EXPECT_TRUE(session.opponent.userId.empty());
    EXPECT_TRUE(session.opponent.name.empty());

    session.setRecivedMessage("Z;G;alice;Alice;alice;1.png;3", "alice");
    EXPECT_EQ(session.opponent.userId, "alice");
    EXPECT_EQ(session.opponent.name, "Alice");

    // A name already told is not replaced by the suffix.
    session.setRecivedMessage("Z;P;Alice Long", "alice");
    // The suffix only fills a name that is still empty; a P text, as above, replaces it.
    session.setRecivedMessage("Z;G;alice;Other;alice;1.png;3", "alice");
    EXPECT_EQ(session.opponent.name, "Alice Long");
}

TEST_F(PeerMessages, TossFillsAMissingPhotoAndNeverAPathOfTheSender) {
    session.setRecivedMessage("Z;T;1234;Bob;bob;1.png;1234");
    EXPECT_EQ(session.opponentToss, 1234);
    EXPECT_EQ(session.opponent.getPhotoPath(), "1.png");

    // The photo from the first toss has to be forgotten first, because a toss only fills a missing
    // one and the path below would not be looked at.
    session.opponent.resetInfo();
    session.setRecivedMessage("Z;T;77;Bob;bob;../../../../etc/shadow;77");
    EXPECT_EQ(session.opponent.getPhotoPath(), kFallbackPhoto);

    session.setRecivedMessage("Z;I;facebookImages/../../../x");
    EXPECT_EQ(session.opponent.getPhotoPath(), kFallbackPhoto);
}

TEST_F(PeerMessages, ProfileSetsTheOpponentsFlagShirtAndAbility) {
    session.setRecivedMessage("Z;PF;12,300,40,AUS,99,2,9,2.5");
    EXPECT_EQ(session.opponent.getflagPath(), "AUS");
    // Shirt 99 is outside the rows and arrives as 0, just as in the parser.
    EXPECT_EQ(session.opponent.getTShirtID(), 0);
    // The trophy points are the sixth figure, the tournaments won.
    EXPECT_EQ(session.getOppTrophyPoints(), 2);
    EXPECT_EQ(session.opponent.getstadiumID(), 9);
    EXPECT_FLOAT_EQ(session.getAvgAbilityoFOpponentTeam(), 2.5f);
    // The figures are also kept as a list, with all eight that were sent.
    EXPECT_EQ(session.opponentProfile.size(), 8u);
}

TEST_F(PeerMessages, LineUpsUseTheDefaultRowForUnknownIdsAndReplaceARepeat) {
    const std::string batsmen = "Z;BAT;999,5,3,;55,56,;7,";
    session.setRecivedMessage(batsmen);
    // The same text may come twice, for instance after a resend request, so the line-up must be
    // replaced and not grow to four.
    session.setRecivedMessage(batsmen);
    ASSERT_EQ(session.opponentLineUp.batsmen.size(), 2u);
    const auto& unknown = *session.opponentLineUp.batsmen[0];
    // An id not in the table takes its figures from the default row but keeps the name and picture
    // that were sent with it.
    EXPECT_EQ(unknown.id, kDefaultPlayerId);
    EXPECT_EQ(unknown.image, 7);
    EXPECT_EQ(unknown.name, "Bat 55");
    EXPECT_EQ(unknown.playerNameId, 55);
    const auto& star = *session.opponentLineUp.batsmen[1];
    EXPECT_EQ(star.id, session_test::kStarBatsmanA);
    EXPECT_EQ(star.image, session_test::kStarBatsmanA); // no picture sent: the row's

    // Four bowlers where the room allows three; the items come once however often the text does.
    const std::string bowlers = "Z;BOW;1,2,-4,3,;60,61,62,63,;3,3,50,;1,2,3,4,";
    session.setRecivedMessage(bowlers);
    session.setRecivedMessage(bowlers);
    ASSERT_EQ(session.opponentLineUp.bowlers.size(), 3u);
    // Id -4 gets the default row as well, with its picture 3; the fourth bowler falls to the limit
    // of three.
    EXPECT_EQ(session.opponentLineUp.bowlers[2]->id, kDefaultPlayerId);
    EXPECT_EQ(session.opponentLineUp.bowlers[2]->image, 3);
    EXPECT_EQ(session.opponentLineUp.bowlers[0]->name, "Bowl 60");
    ASSERT_EQ(session.opponentItems.size(), 2u); // shop row 3 twice; 50 is no item
    EXPECT_EQ(session.opponentItems[0].itemId, 3);

    // From the eighth on, the opponent's batsmen carry the bowler names of the table of names.
    session.setRecivedMessage("Z;BAT;1,1,1,1,1,1,1,1,1,;55,56,57,58,59,60,61,62,63,;;");
    ASSERT_EQ(session.opponentLineUp.batsmen.size(), 9u);
    EXPECT_EQ(session.opponentLineUp.batsmen[6]->name, "Bat 61");
    EXPECT_EQ(session.opponentLineUp.batsmen[7]->name, "Bowl 62");

    // Names for more players than the line-up holds touch only those it has.
    session.setRecivedMessage(batsmen);
    // Names are matched by position: 57 and 58 go to the two batsmen, and 59 and 60 find nobody
    // and are dropped.
    session.setRecivedMessage("Z;BAT_NAME;57,58,59,60,");
    EXPECT_EQ(session.opponentLineUp.batsmen[1]->name, "Bat 58");
}

} // namespace
