/*
 * Treats a null value as a missing one, and gives empty text when a step towards the picture's
 * address is missing.
 */
#include "backend/social/graph_object.h"

namespace social::facebook {

bool GraphObject::hasProperty(const std::string& path) const {
    return !get(path).isNull();
}

std::string GraphUser::getPictureUrl() const {
    const auto picture = getPicture();
    const auto data = picture ? picture->getPictureData() : std::nullopt;
    return data ? data->getUrl() : "";
}

} // namespace social::facebook
