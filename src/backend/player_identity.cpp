/*
 * Chooses how the local player is named to the backend, from the stored profile or, for the social
 * id and picture, from an open Facebook session.
 */
#include "backend/player_identity.h"

#include "backend/social/facebook.h"
#include "core/constants/asset_names.h"
#include "core/profile/user_profile.h"
#include "core/util/text.h"

namespace player_identity {

using namespace social::facebook;

const std::string& objectId() {
    return UserProfile::sharedInstance().user.objectId;
}

std::string socialId() {
    return isSessionOpen() ? Facebook::getInstance().getUserId() : "";
}

std::string name() {
    return UtilHelper::blankSeparators(UserProfile::sharedInstance().user.name);
}

std::string pictureCode() {
    // While the session is open the social id itself is the picture code.
    if (isSessionOpen())
        return UtilHelper::withoutBlanks(socialId());
    // Every photo path other than the first avatar's gives the second code.
    return UserProfile::sharedInstance().user.getPhotoPath() == image_file::kAvatar1 ? kFirstAvatarCode
                                                                                     : kSecondAvatarCode;
}

} // namespace player_identity
