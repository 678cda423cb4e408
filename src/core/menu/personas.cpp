// The computer's personas, their pictures, and the buddy list in its saved form.
#include <algorithm>
#include <array>

#include "backend/social/photo_loader.h"
#include "core/constants/asset_names.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/util/lists.h"
#include "core/util/random.h"
#include "core/util/text.h"
#include "engine/files.h"

namespace {

// Players new to the game meet the beginners at positions 1 to 9; the rotation then starts at 10.
constexpr int kBeginnerMatches = 3;
constexpr int kBeginners = 9;
constexpr int kRotationStart = 10;
constexpr int kRotationSpare = 12;
constexpr int kLivePictureCode = 3;
constexpr int kOpponentPictureSize = 160;
constexpr int kShirtDraws = 64;
constexpr std::array<int, 13> kTutorialShirts = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr char kFirstSocialPicture = '1';

void refillPersonas(std::vector<AIStruct>& personas) {
    personas = DataManager::sharedDataManager().getAIDataMgrVector();
}

} // namespace

void MenuDataManager::loadAIImagesDataFromPlist() {
    GameDataUtil::sharedInstance().getAIData();
    refillPersonas(personas);
}

// Writes each persona as name, picture, country and shirt, for example "Ann,3,in,7;". The two text
// fields pass through blankSeparators because a comma or semicolon inside them would break the
// entry apart.
std::string MenuDataManager::saveAIIMagesDataToPlist() const {
    std::string text;
    for (const AIStruct& persona : personas) {
        text += UtilHelper::blankSeparators(persona.name) + "," + std::to_string(persona.imageId) + "," +
                UtilHelper::blankSeparators(persona.country) + "," + std::to_string(persona.shirtId) + ";";
    }
    return text;
}

// Picks the next computer opponent and remembers its position in personaIndex. Up to three matches
// played, the pick is random among positions 1 to 9. After that a random start is drawn and later
// calls step on by one. With 30 personas the start lies between 10 and 27; from 27 the next call
// gives 28, the one after falls back to 0, and the call after that draws a new start.
AIStruct MenuDataManager::getRandomAINameandImage() {
    int count = static_cast<int>(personas.size());
    rng::seedWithTime();
    int index = 0;
    if (UserProfile::sharedInstance().matchesPlayed <= kBeginnerMatches) {
        index = rng::below(kBeginners) + 1;
    } else if (personaIndex <= kRotationStart) {
        // With too short a list to skip the beginners, any persona will do.
        index =
            count > kRotationSpare ? rng::below(count - kRotationSpare) + kRotationStart : rng::below(count);
    } else if (personaIndex < count - 2) {
        index = personaIndex + 1;
    }
    personaIndex = index;
    // The position can lie outside a short or empty list, so the list is taken afresh from the
    // table and its first entry used. If there is still no entry, the caller gets a default
    // AIStruct.
    if (!isIndexOf(personas, index)) {
        refillPersonas(personas);
        index = 0;
    }
    const AIStruct* persona = entryAt(personas, index);
    return persona ? *persona : AIStruct{};
}

// Adds the current opponent's name, flag and shirt to the personas. Friend matches and names
// already listed change nothing.
void MenuDataManager::addDataToAiVector(const std::string& name) {
    GameSession& session = GameSession::sharedInstance();
    if (session.gameMode == GameMode::Friend || isItemPresentInVector(name)) {
        return;
    }
    if (!personas.empty()) {
        // Dropping the front entry for each one added keeps a filled list at the same length.
        personas.erase(personas.begin());
    }
    personas.push_back(
        {name, kLivePictureCode, session.opponent.getflagPath(), session.opponent.getTShirtID()});
}

bool MenuDataManager::isItemPresentInVector(std::string_view name) const {
    return std::any_of(personas.begin(), personas.end(),
                       [&](const AIStruct& persona) { return persona.name == name; });
}

bool MenuDataManager::isFagPathExist(std::string_view code) {
    return findBy(DataManager::sharedDataManager().getflagDataMgrVector(), &flagStruct::code, code) !=
           nullptr;
}

bool MenuDataManager::checkFBImgPath(std::string_view code) {
    // Accepts "10" to "19" and nothing else; "1" and "100" fail on length.
    return code.size() == 2 && code[0] == kFirstSocialPicture && code[1] >= '0' && code[1] <= '9';
}

// Tries the fixed pictures first, then a photo already on the device. Failing both, it requests a
// download and returns the default picture at once, so the caller has to ask again later to get
// the photo.
std::string MenuDataManager::getAIImagePath(const std::string& code) {
    if (code == "0") {
        return image_file::kAvatar1;
    }
    if (code == "1") {
        return image_file::kAvatar2;
    }
    if (checkFBImgPath(code)) {
        return "fbpics/" + code + ".jpg";
    }
    using social::facebook::PhotoKind;
    // The same blank-free key serves the lookup and the download, so a fetched photo can be found
    // again.
    std::string key = UtilHelper::withoutBlanks(code);
    std::string existing = social::facebook::existingPhotoPath(PhotoKind::Opponent, key);
    if (!existing.empty()) {
        return existing;
    }
    // A code that could not be a file name is not fetched at all.
    if (!social::facebook::photoPath(PhotoKind::Opponent, key).empty()) {
        social::facebook::PhotoLoader::getInstance().downloadOppImg(key, kOpponentPictureSize);
    }
    return image_file::kDefaultPictureBig;
}

// Chooses a shirt that differs from the previous one. The number of draws is limited, so the loop
// ends whatever the generator returns.
void MenuDataManager::getRandomtshirtID() {
    rng::seedWithTime();
    int previous = getpreviousColorChanged();
    int shirt = kTutorialShirts[0];
    for (int draw = 0; draw < kShirtDraws; ++draw) {
        shirt =
            kTutorialShirts[static_cast<std::size_t>(rng::below(static_cast<int>(kTutorialShirts.size())))];
        if (shirt != previous) {
            break;
        }
    }
    // Should every draw have repeated the previous shirt, a fixed choice still differs from it: 2
    // after shirt 0, and 0 after any other.
    if (shirt == previous) {
        shirt = previous == kTutorialShirts[0] ? kTutorialShirts[1] : kTutorialShirts[0];
    }
    setTuteOppTshirtID(shirt);
}

std::string MenuDataManager::getBuddyDataString() {
    std::string text;
    for (const BuddyStruct& buddy : GameSession::sharedInstance().buddies) {
        text += UtilHelper::blankSeparators(buddy.name) + "," + UtilHelper::blankSeparators(buddy.userId) +
                "," + std::to_string(buddy.star) + ";";
    }
    return text;
}

bool MenuDataManager::isExitInBuddyVec(const std::vector<BuddyStruct>& list, std::string_view userId) {
    return std::any_of(list.begin(), list.end(),
                       [&](const BuddyStruct& buddy) { return buddy.userId == userId; });
}

// Replaces the whole buddy list with the one in the text, the reverse of getBuddyDataString. Empty
// text therefore leaves no buddies.
void MenuDataManager::convertfromStringToBuddyVector(std::string_view text) {
    std::vector<BuddyStruct>& buddies = GameSession::sharedInstance().buddies;
    buddies.clear();
    for (const std::string& entry : UtilHelper::tokenizeStr(text, ";")) {
        std::vector<std::string> parts = UtilHelper::splitAll(entry, ",");
        // An entry without exactly three fields is passed over and the rest are still read.
        if (parts.size() != 3) {
            continue;
        }
        // The text has the name first, while the record takes the id first, hence the swapped
        // positions.
        buddies.push_back({parts[1], parts[0], UtilHelper::toFloat(parts[2])});
    }
}
