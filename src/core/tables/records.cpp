/*
 * Tells stars from default players by comparing the row's name.
 */
#include "core/tables/records.h"

#include "core/constants/texts.h"

bool TablePlayer::isStar() const {
    return name != texts::kDefaultPlayer;
}
