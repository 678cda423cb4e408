// Adding the match's opponent to the buddies, as the match's chat bar and the result screen both offer.
#pragma once

// Puts the opponent on the buddy list and tells him so; a computer opponent is nobody to add, and the
// player is told that instead.
void addOpponentAsBuddy();
