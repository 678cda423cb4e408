// The countries a player can stand for. The codes also name the flag pictures.
#pragma once

#include <array>

inline constexpr std::array<const char*, 13> kCountryCodes = {"IND", "AUS", "RSA", "PAK", "ENG", "WI", "BAN",
                                                              "NZ",  "SRI", "IRE", "SCO", "AFG", "UAE"};
inline constexpr char kDefaultCountry[] = "IND";
inline constexpr char kWorldFlag[] = "WORLD"; // a player without a country
