// Missing or malformed content: one line on standard error, never a crash.
#pragma once

#include <string>
#include <vector>

namespace engine {

// A line that was reported before is not printed again.
void reportProblem(const std::string& line);

// What has been reported since the last call. Tests fail on it.
std::vector<std::string> takeProblems();

} // namespace engine
