// The pictures that the backend draws itself, as PNG bytes. The id chooses the colours.
#pragma once

#include <string>

namespace services::backend {

std::string drawProfilePicture(const std::string& id, int size);
std::string drawEventImage(const std::string& id);
std::string drawEventIcon(const std::string& id);

} // namespace services::backend
