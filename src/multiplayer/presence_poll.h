// Asks the service, one at a time from the last to the first, whether each of some users or rooms is there.
#pragma once

#include <string>
#include <vector>

class PresencePoll {
public:
    enum class Subject { Users, Rooms };

    explicit PresencePoll(Subject subject) : m_subject(subject) {}

    void start(std::vector<std::string> ids);
    // Call every frame. True once every answer has come.
    bool step();
    // In the order of the ids.
    const std::vector<bool>& results() const { return m_results; }

private:
    Subject m_subject;
    std::vector<std::string> m_unasked;
    std::vector<bool> m_results;
    bool m_waiting = false;
};
