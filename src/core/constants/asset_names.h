// Names of the widgets, layouts, pictures, armatures and fonts that several screens share.
#pragma once

#include <array>
#include <string>

namespace widget_name {
// These strings have to equal the names stored in the layouts, odd spellings included. Correcting
// "instraction" or "sckipBtn" here alone would make the lookup miss its widget.
inline constexpr char kGround[] = "ground";
inline constexpr char kStadium[] = "stadium";
inline constexpr char kPitch[] = "pitch";
inline constexpr char kServeButton[] = "serveBtn";
inline constexpr char kPowerBarBoundary[] = "powerBarBoundry";
inline constexpr char kPowerBarFiller[] = "powerBarFiller";
inline constexpr char kMarker[] = "marker";
inline constexpr char kServeButtonGlow[] = "serveBtnSfx";
inline constexpr char kSwitchButton[] = "switch_btn";
inline constexpr char kWait[] = "wait";
inline constexpr char kReactionBackground[] = "reactionBG";
inline constexpr char kReactionBar[] = "reactionBar";
inline constexpr char kReactionTick[] = "reactionTick";
inline constexpr char kInstruction[] = "instraction";
inline constexpr char kMessageBackground[] = "msgBg";
inline constexpr char kMessageText[] = "msgText";
inline constexpr char kSkipButton[] = "sckipBtn";
inline constexpr char kHandIndicator[] = "handIndicator";
} // namespace widget_name

namespace layout_file {
inline constexpr char kToss[] = "Layers/GamePlay/tossLayer.json";
// Has no number, so it is a different file from the one ground(0) names.
inline constexpr char kGround[] = "Layers/GamePlay/groundLayer.json";
inline constexpr char kControls[] = "Layers/GamePlay/controlLayer.json";
inline constexpr char kReaction[] = "Layers/GamePlay/reactionLayer.json";
inline constexpr char kWaitingPopup[] = "ToolData/popup_2.ExportJson";
inline constexpr char kTutorial[] = "Layers/GamePlay/tutorial.json";
inline constexpr char kTutorialWelcome[] = "ToolData/tutorial_walcome_panel.ExportJson";
// Begins at "GamePlay/", without the "Layers/" folder that the other paths of that kind have.
inline constexpr char kInningsChange[] = "GamePlay/inning_change.json";

// Grounds count from 0, while the shop's stadium ids count from kDefaultStadiumId.
inline std::string ground(int number) {
    // A stadium id needs kDefaultStadiumId subtracted before it is passed. The number is not
    // checked: 0 gives "groundLayer0.json", and -1 would give "groundLayer-1.json".
    return "Layers/GamePlay/groundLayer" + std::to_string(number) + ".json";
}
} // namespace layout_file

namespace image_file {
inline constexpr char kStumpsBack[] = "sprites/stump_back.png";
inline constexpr char kBall[] = "sprites/ball.png";
inline constexpr char kBallShadow[] = "sprites/ballShadow.png";
inline constexpr char kNonStriker[] = "sprites/non_striker.png";
// A bare name like this one, or like the default pictures and avatars below, carries no folder and
// relies on the installed search paths.
inline constexpr char kLine[] = "line.png";
inline constexpr char kFielderFrame[] = "animation/fielder_01/fielder_010.png";
inline constexpr char kBowlerFrame[] = "animation/bowler_01/bowler_010.png";
inline constexpr char kDefaultPicture[] = "fb_default.jpg";
inline constexpr char kDefaultPictureBig[] = "fb_default_big.jpg";
inline constexpr char kAvatar1[] = "avatar_01.png";
inline constexpr char kAvatar2[] = "avatar_02.png";
// The frames run from batsman_010 to batsman_018, that is batsman_01 followed by a digit from 0 to
// 8. The count is part of the type: a tenth entry without raising it fails to compile, and
// removing one without lowering it leaves a null pointer at the end.
inline constexpr std::array<const char*, 9> kBatsmanFrames = {
    "animation/batsman_01/batsman_010.png", "animation/batsman_01/batsman_011.png",
    "animation/batsman_01/batsman_012.png", "animation/batsman_01/batsman_013.png",
    "animation/batsman_01/batsman_014.png", "animation/batsman_01/batsman_015.png",
    "animation/batsman_01/batsman_016.png", "animation/batsman_01/batsman_017.png",
    "animation/batsman_01/batsman_018.png",
};

// The codes of the pictures that stand for computer opponents: "fbpics/<code>.jpg".
inline constexpr std::array<const char*, 10> kPersonaPictureCodes = {"10", "11", "12", "13", "14",
                                                                     "15", "16", "17", "18", "19"};

inline constexpr char kHatTrick[] = "sprites/hattrick.png";

// Only builds the path, without checking that a picture exists: 5 gives "GameData/batsman/5.png".
inline std::string batsmanPortrait(int id) {
    return "GameData/batsman/" + std::to_string(id) + ".png";
}

// The folder is "Bowlers", capitalised and plural, unlike "batsman" above. Android asset paths are
// case-sensitive, so the difference matters.
inline std::string bowlerPortrait(int id) {
    return "GameData/Bowlers/" + std::to_string(id) + ".png";
}

inline std::string shirt(int id) {
    return "GameData/t_shirt_" + std::to_string(id) + ".png";
}

// The same id names a separate file for each side: 1 gives "opp_t_shirt_1.png" here and
// "t_shirt_1.png" from shirt(). Replacing one texture by file name therefore leaves the other
// side's alone.
inline std::string opponentShirt(int id) {
    return "GameData/opp_t_shirt_" + std::to_string(id) + ".png";
}
} // namespace image_file

namespace font_file {
inline constexpr char kSmall[] = "blue_22/font.fnt";
inline constexpr char kMessage[] = "Layers/GamePlay/tutorial/52_font/font.fnt";
} // namespace font_file

// Pairs the export file's path with the name of the armature inside it. In each entry below, the
// name equals the file name without its extension, so the two must be changed together.
struct ArmatureName {
    const char* file;
    const char* name;
};

namespace armature_name {
inline constexpr ArmatureName kBatsman = {"animation/batsman_01/batsman_01.ExportJson", "batsman_01"};
inline constexpr ArmatureName kBowler = {"animation/bowler_01/bowler_01.ExportJson", "bowler_01"};
inline constexpr ArmatureName kUmpire = {"animation/umpire_01/umpire_01.ExportJson", "umpire_01"};
inline constexpr ArmatureName kFielder = {"animation/fielder_01/fielder_01.ExportJson", "fielder_01"};
inline constexpr ArmatureName kStumps = {"animation/bold_01/bold_01.ExportJson", "bold_01"};
// The folder, "scoreAnime", differs from the armature's name here, so the path cannot be derived
// from the name.
inline constexpr ArmatureName kRunsSign = {"animation/scoreAnime/four_six_animation.ExportJson",
                                           "four_six_animation"};
inline constexpr ArmatureName kInningsBanner = {"animation/your_01/your_01.ExportJson", "your_01"};
inline constexpr ArmatureName kResult = {"animation/result/result.ExportJson", "result"};
inline constexpr ArmatureName kCameraFlash = {"animation/cameraflash/cameraflash.ExportJson", "cameraflash"};
inline constexpr ArmatureName kBoard = {"animation/board/board.ExportJson", "board"};
inline constexpr ArmatureName kDuckOut = {"animation/duckout_01/duckout_01.ExportJson", "duckout_01"};
// A new constant above does not join this list by itself: it must be added here and the count
// raised. A count larger than the list would leave entries with null file and name.
inline constexpr std::array<ArmatureName, 11> kMatchArmatures = {
    kBatsman,       kBowler, kUmpire,      kFielder, kStumps, kRunsSign,
    kInningsBanner, kResult, kCameraFlash, kBoard,   kDuckOut};

// This armature and the two after it are not in kMatchArmatures, so code that walks that list does
// not reach them.
inline constexpr ArmatureName kLiveUser = {"TournamentAnim/liveUser_anim/liveUser_anim.ExportJson",
                                           "liveUser_anim"};
inline constexpr ArmatureName kJoinLoading = {
    "TournamentAnim/joint_player_loading/joint_player_loading.ExportJson", "joint_player_loading"};
inline constexpr ArmatureName kTournamentTime = {"TournamentAnim/timeanimation/timeanimation.ExportJson",
                                                 "timeanimation"};
} // namespace armature_name

namespace movement_name {
// Valid indices are 0 to 11, and code that picks by index depends on this order: kStrokes[3] is
// "batsman_left_shot_01". Append new movements at the end to keep existing indices stable.
inline constexpr std::array<const char*, 12> kStrokes = {
    "batsman_right_shot_01",
    "batsman_right_shot_02",
    "batsman_right_shot_03",
    "batsman_left_shot_01",
    "batsman_left_shot_02",
    "batsman_left_shot_03",
    "lshot_03",
    "Rshot_03",
    "Rshot_04",
    "Sshot_02",
    "sweep",
    "ls",
};
inline constexpr char kSix[] = "six";
inline constexpr char kFour[] = "four";
inline constexpr char kThree[] = "three";
inline constexpr char kOut[] = "out";
// Spelled "bold" in the data, as in the armature name "bold_01"; the string has to stay that way
// to match.
inline constexpr char kBowled[] = "bold";
inline constexpr char kYourBowling[] = "your bowling";
inline constexpr char kYourBatting[] = "your batting";
inline constexpr char kDraw[] = "DRAW";
inline constexpr char kLose[] = "LOSE";
inline constexpr char kWin[] = "WIN";
// Has a capital F, while the armature of the same constant name is "cameraflash"; the two strings
// are not interchangeable.
inline constexpr char kCameraFlash[] = "cameraFlash";
// Upper case, unlike kSix and kFour above, so neither pair can stand in for the other in an exact
// name match.
inline constexpr char kBoardSix[] = "SIX";
inline constexpr char kBoardFour[] = "FOUR";
} // namespace movement_name
