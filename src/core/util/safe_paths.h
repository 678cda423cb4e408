// Tests for names and paths that come from outside the game, before they reach the file system or an address.
#pragma once

#include <string_view>

// One non-empty path element: no separator, no "..", no control character, and of a sane length.
bool isSafeFileName(std::string_view name);

// A picture that a peer may name: a bundled one ("avatar_01.png", "fbpics/12.jpg") or a file directly in one
// of the download folders of this installation's writable folder. Anything else is to be replaced by a
// default.
bool isSafePeerPicturePath(std::string_view path);
