// A peer's delivery and stroke are made safe before the match acts on them.
#include "match/rules/ball_messages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Feeds hand-built messages to checkedStroke and checkedDelivery and compares what comes back. Two
// treatments show: a stroke whose id, side or score cannot be right is replaced as a whole by a
// ball left alone, while times, flags, power and pitch points are brought into range one by one.
// The screen gives the bounds for a pitch point, and the second argument of checkedStroke is the
// longest time a stroke may carry.
const engine::Rect kScreen{{0, 0}, {640, 960}};

BattingData stroke(int id, int side, float seconds, int score, int r) {
    BattingData data;
    data.setAnimeID(id);
    data.setShotSide(side);
    data.setDiffTime(seconds);
    data.setScore(score);
    data.setShotRandVal(r);
    return data;
}

// The neutral stroke has side -1, not 0, so a BattingData full of zeros would fail here.
void expectLeftAlone(const BattingData& data) {
    EXPECT_EQ(data.getAnimeID(), 0);
    EXPECT_EQ(data.getShotSide(), -1);
    EXPECT_EQ(data.getDiffTime(), 0);
    EXPECT_EQ(data.getScore(), 0);
    EXPECT_EQ(data.getShotRandVal(), 0);
}

TEST(PeerStroke, AStrokeOfOursPassesAsSent) {
    const auto checked = checkedStroke(stroke(8, 2, 1.25f, 6, 37), 3);
    EXPECT_EQ(checked.getAnimeID(), 8);
    EXPECT_EQ(checked.getShotSide(), 2);
    EXPECT_FLOAT_EQ(checked.getDiffTime(), 1.25f);
    EXPECT_EQ(checked.getScore(), 6);
    EXPECT_EQ(checked.getShotRandVal(), 37);
    // A swing that missed and hit the stumps, and a ball left to hit them.
    EXPECT_EQ(checkedStroke(stroke(3, 1, 1, kBowled, 2), 3).getScore(), kBowled);
    EXPECT_EQ(checkedStroke(stroke(0, -1, 0, kBowled, 0), 3).getScore(), kBowled);
}

TEST(PeerStroke, WhatNoStrokeOfOursCanBeIsABallLeftAlone) {
    // Ids 4, 10, 13 and -2 are refused, then the scores 5 and 999, then side 3. The last case has
    // id 0, which may carry kBowled but not runs.
    expectLeftAlone(checkedStroke(stroke(4, 1, 1, 4, 1), 3));
    expectLeftAlone(checkedStroke(stroke(10, 1, 1, 4, 1), 3));
    expectLeftAlone(checkedStroke(stroke(13, 1, 1, 4, 1), 3));
    expectLeftAlone(checkedStroke(stroke(-2, 1, 1, 4, 1), 3));
    expectLeftAlone(checkedStroke(stroke(1, 1, 1, 5, 1), 3));
    expectLeftAlone(checkedStroke(stroke(1, 1, 1, 999, 1), 3));
    expectLeftAlone(checkedStroke(stroke(1, 3, 1, 4, 1), 3));
    expectLeftAlone(checkedStroke(stroke(0, -1, 0, 6, 0), 3));
}

TEST(PeerStroke, TimesAndValuesAreKeptInRange) {
    EXPECT_FLOAT_EQ(checkedStroke(stroke(1, 2, 1e9f, 4, 1), 3).getDiffTime(), 3);
    EXPECT_FLOAT_EQ(checkedStroke(stroke(1, 2, -4, 4, 1), 3).getDiffTime(), 0);
    // NaN fails every ordered comparison, so a plain clamp can let it through; here it must become
    // 0.
    EXPECT_FLOAT_EQ(checkedStroke(stroke(1, 2, std::nanf(""), 4, 1), 3).getDiffTime(), 0);
    // Only the value's parity is read, so it survives.
    EXPECT_EQ(checkedStroke(stroke(1, 2, 1, 4, 12345), 3).getShotRandVal() % 2, 1);
    // -7 comes back a hundred higher, as 93: no longer negative and still odd.
    EXPECT_EQ(checkedStroke(stroke(1, 2, 1, 4, -7), 3).getShotRandVal(), 93);

    BattingData data = stroke(1, 2, 1, 4, 1);
    data.setIsWideBall(0.5f);
    data.setSwipeX1Recieve(7);
    data.setSwipeY2Recieve(std::nanf(""));
    const auto checked = checkedStroke(data, 3);
    // A flag of 0.5 counts as set and becomes a full 1, while a swipe coordinate of 7 is cut to
    // the top of its range, 1.
    EXPECT_EQ(checked.getIsWideBall(), 1);
    EXPECT_EQ(checked.getSwipeX1Recieve(), 1);
    EXPECT_EQ(checked.getSwipeY2Recieve(), 0);
}

TEST(PeerDelivery, PowerPitchPointAndFlagsAreKeptInRange) {
    BollingData data;
    data.setPower(500);
    data.setTipPos({-40, 2000});
    data.setSide(7);
    data.setIsNoBall(3);
    auto checked = checkedDelivery(data, kScreen);
    EXPECT_EQ(checked.getPower(), 100);
    EXPECT_EQ(checked.getTipPos(), engine::Vec2(0, 960));
    EXPECT_EQ(checked.getSide(), 0);
    EXPECT_EQ(checked.getIsNoBall(), 1);

    data.setPower(-5);
    data.setTipPos({std::nanf(""), 10});
    data.setSide(1);
    data.setIsNoBall(0);
    checked = checkedDelivery(data, kScreen);
    EXPECT_EQ(checked.getPower(), 0);
    // One unusable coordinate discards the whole point: the valid y of 10 is dropped too and the
    // centre of the screen is used.
    EXPECT_EQ(checked.getTipPos(), engine::Vec2(320, 480));
    EXPECT_EQ(checked.getSide(), 1);
    EXPECT_EQ(checked.getIsNoBall(), 0);
}

} // namespace
