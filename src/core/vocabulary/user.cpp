/*
 * Puts an identity back to its defaults and chooses among the built-in avatar pictures.
 */
#include "core/vocabulary/user.h"

#include "core/constants/asset_names.h"
#include "core/util/random.h"
#include "engine/texture.h"

void User::resetInfo() {
    // Comes before the path is cleared, since the texture is dropped by that path.
    if (!m_photoPath.empty()) {
        engine::textures::remove(m_photoPath);
    }
    name.clear();
    userId.clear();
    objectId.clear();
    m_photoPath.clear();
    m_email.clear();
    avatarKind = 2;
    m_flagPath = kWorldFlag;
    m_shirtId = 0;
    m_stadiumId = kDefaultStadiumId;
}

std::string User::getLocalDefaultImages() const {
    switch (avatarKind) {
        case 0: return image_file::kAvatar2;
        case 1:
        case 2: return image_file::kAvatar1;
        default: return {};
    }
}

std::string User::genUserPicRandom() {
    // Restarts the generator behind all of `rng`, so later draws elsewhere follow from this seed
    // too.
    rng::seedWithTimeSquared();
    return rng::below(2) == 0 ? image_file::kAvatar1 : image_file::kAvatar2;
}
