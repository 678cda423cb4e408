/*
 * Keeps the figures of those frames of a scene that went over the budget, had a long update or put
 * textures on the card, and prints them with counts of how often slow frames of game and twin fall
 * together. add has to be called once per frame and in order, since it numbers the frames itself
 * and compares the screen with that of the frame before. Printing changes nothing: it works out
 * from the kept figures, by the same budget, which frames were slow.
 */
#include "match_frames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/director.h"
#include "scene_walk.h"

namespace bench {
namespace {

// Frames apart that still count as the same moment, game against twin; and as the same second.
constexpr int kSameMoment = 2;
constexpr int kSameSecond = 60;
// An update this long is kept, so that the slowest can be told.
constexpr double kNotedUpdateMilliseconds = 1;
// These limits shorten the lists alone; the counts printed ahead of them cover all the kept
// frames.
constexpr std::size_t kMostListed = 12;
constexpr std::size_t kMostAppeared = 5;
// Counted in bytes: a text of 30 shows its first 28 and three dots.
constexpr std::size_t kLongestText = 28;

// What the screen shows, as texts and node names, sorted; and how many nodes.
std::vector<std::string> shownNow(int& nodes) {
    const engine::Value screen = drive::describeScreen();
    std::vector<std::string> shown;
    nodes = 0;
    for (const engine::Value& node : screen.asList()) {
        ++nodes;
        const std::string text = node["text"].asString();
        const std::string name = node["name"].asString();
        // A text wins over a name, and its quotes keep it apart from a name with the same letters.
        // A node with neither is counted but not listed.
        if (!text.empty()) {
            shown.push_back(
                "\"" + (text.size() > kLongestText ? text.substr(0, kLongestText) + "..." : text) + "\"");
        } else if (!name.empty()) {
            shown.push_back(name);
        }
    }
    // unique drops equal neighbours only, so the sort comes first; set_difference in add needs the
    // order as well. Five nodes of one name give one entry but count as five.
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    return shown;
}

} // namespace

void MatchFrames::add(const FrameFigures& frame) {
    int nodes = 0;
    std::vector<std::string> shown = shownNow(nodes);
    // The index is taken before the counter moves on, so the first frame is 0, with no nodes
    // before it.
    Noted noted{m_frames, frame, {}, nodes, m_nodes};
    if (gameSlow(noted) || twinSlow(noted) || frame.update > kNotedUpdateMilliseconds ||
        frame.drawSpent.uploads > 0) {
        // Has to run while m_shown still holds the frame before. On the first frame that is empty,
        // so everything counts as new.
        std::set_difference(shown.begin(), shown.end(), m_shown.begin(), m_shown.end(),
                            std::back_inserter(noted.appeared));
        m_noted.push_back(std::move(noted));
    }
    // Moved on for kept and unkept frames alike; otherwise the next comparison would reach back to
    // the last kept frame.
    m_shown = std::move(shown);
    m_nodes = nodes;
    ++m_frames;
}

// Reaching the budget exactly is not slow: with a budget of 16, 9 + 7 passes and 9 + 8 is over.
bool MatchFrames::gameSlow(const Noted& frame) const {
    return frame.figures.update + frame.figures.draw > m_budget;
}

// The twin's time counts only if it was drawn for this frame.
bool MatchFrames::twinSlow(const Noted& frame) const {
    return frame.figures.twinDrawn && frame.figures.twin > m_budget;
}

// Both ends are included: for index 10 and 2 apart, frames 8 to 12 count. Searching the kept
// frames is enough, since add keeps all that are slow.
bool MatchFrames::twinSlowNear(int index, int apart) const {
    return std::any_of(m_noted.begin(), m_noted.end(), [&](const Noted& frame) {
        return std::abs(frame.index - index) <= apart && twinSlow(frame);
    });
}

// Marks frames instead of adding up windows, so overlaps count once. With 100 frames, the twin
// slow at 0 and 3, and 2 apart, the windows 0 to 2 and 1 to 5 mark six frames, a share of 0.06.
double MatchFrames::shareNearTwinSlow(int apart) const {
    if (m_frames == 0) {
        return 0;
    }
    std::vector<bool> near(static_cast<std::size_t>(m_frames), false);
    for (const Noted& frame : m_noted) {
        if (twinSlow(frame)) {
            for (int i = std::max(0, frame.index - apart); i <= std::min(m_frames - 1, frame.index + apart);
                 ++i) {
                near[static_cast<std::size_t>(i)] = true;
            }
        }
    }
    return static_cast<double>(std::count(near.begin(), near.end(), true)) / m_frames;
}

bool MatchFrames::gameSlowNear(int index) const {
    return std::any_of(m_noted.begin(), m_noted.end(), [&](const Noted& frame) {
        return std::abs(frame.index - index) <= kSameMoment && gameSlow(frame);
    });
}

std::string MatchFrames::moment(const Noted& frame) const {
    char at[64];
    std::snprintf(at, sizeof at, "frame %d (%.1f s)", frame.index, frame.index * engine::kUpdateSeconds);
    // Copied out now, because the buffer is used again for the node counts.
    std::string said = at;
    if (frame.nodes != frame.nodesBefore) {
        std::snprintf(at, sizeof at, ", nodes shown %d to %d", frame.nodesBefore, frame.nodes);
        said += at;
    }
    if (!frame.appeared.empty()) {
        said += ", new on screen:";
        for (std::size_t i = 0; i < std::min(frame.appeared.size(), kMostAppeared); ++i) {
            said += " " + frame.appeared[i];
        }
        // With seven new entries, five are named and "and 2 more" follows.
        if (frame.appeared.size() > kMostAppeared) {
            said += " and " + std::to_string(frame.appeared.size() - kMostAppeared) + " more";
        }
    }
    return said;
}

void MatchFrames::printGame(const Noted& frame) const {
    const FrameFigures& f = frame.figures;
    std::printf("  %s: update %.1f ms, draw %.1f ms of which present %.1f ms", moment(frame).c_str(),
                f.update, f.draw, f.drawSpent.presentMilliseconds);
    if (f.drawSpent.uploads > 0) {
        std::printf(" and %d pictures put on the card (%.1f MB) %.1f ms", f.drawSpent.uploads,
                    f.drawSpent.uploadedMegabytes, f.drawSpent.uploadMilliseconds);
    }
    if (f.twinDrawn) {
        std::printf("; twin %.1f ms", f.twin);
    }
    std::printf("\n");
}

void MatchFrames::print() const {
    std::vector<const Noted*> slow;
    std::vector<const Noted*> twin;
    std::vector<const Noted*> updates;
    for (const Noted& frame : m_noted) {
        if (gameSlow(frame)) {
            slow.push_back(&frame);
        }
        if (twinSlow(frame)) {
            twin.push_back(&frame);
        }
        // Takes in all the kept frames, slow or not, as the source for both the uploads and the
        // slowest updates.
        updates.push_back(&frame);
    }
    const auto sameMoment = static_cast<int>(std::count_if(slow.begin(), slow.end(), [&](const Noted* frame) {
        return twinSlowNear(frame->index, kSameMoment);
    }));
    const auto sameSecond = static_cast<int>(std::count_if(slow.begin(), slow.end(), [&](const Noted* frame) {
        return twinSlowNear(frame->index, kSameSecond);
    }));
    // Each slow frame by the largest part of its time.
    int inUpdate = 0;
    int inPresent = 0;
    int uploading = 0;
    for (const Noted* frame : slow) {
        const FrameFigures& f = frame->figures;
        const double present = f.drawSpent.presentMilliseconds;
        // A slow frame falls into one of three groups: the update if it took at least as long as
        // the drawing, else the present if it was at least half of the drawing, else the rest,
        // found below by subtraction. With update 4, draw 14 and present 8 it goes to the present,
        // as 8 is more than the other 6. Uploads are counted apart and overlap these groups.
        inUpdate += f.update >= f.draw ? 1 : 0;
        inPresent += f.update < f.draw && present >= f.draw - present ? 1 : 0;
        uploading += f.drawSpent.uploads > 0 ? 1 : 0;
    }
    std::printf(
        "(the match scene's %d frames over %.1f ms, by frame from the scene's first; most of the time "
        "in the update %d, in the present %d, in drawing before the present %d; %d put pictures on "
        "the graphics card; %d had the twin over within %d frames:\n",
        static_cast<int>(slow.size()), m_budget, inUpdate, inPresent,
        static_cast<int>(slow.size()) - inUpdate - inPresent, uploading, sameMoment, kSameMoment);
    // Were the slow frames of game and twin independent, a slow frame of the game would have one of the
    // twin's within a second as often as any frame has.
    std::printf("  %d of them had the twin over within a second, where %.0f %% of all frames had\n",
                sameSecond, 100 * shareNearTwinSlow(kSameSecond));
    for (std::size_t i = 0; i < std::min(slow.size(), kMostListed); ++i) {
        printGame(*slow[i]);
    }
    std::vector<const Noted*> uploads;
    // Picked out before the sort below, so that these frames stay in scene order.
    std::copy_if(updates.begin(), updates.end(), std::back_inserter(uploads),
                 [](const Noted* frame) { return frame->figures.drawSpent.uploads > 0; });
    std::printf("  the %d frames that put pictures on the graphics card:\n",
                static_cast<int>(uploads.size()));
    for (std::size_t i = 0; i < std::min(uploads.size(), kMostListed); ++i) {
        printGame(*uploads[i]);
    }
    // Updates over kNotedUpdateMilliseconds were all kept, so the head of this list holds the
    // scene's slowest whenever one passed that mark.
    std::sort(updates.begin(), updates.end(),
              [](const Noted* a, const Noted* b) { return a->figures.update > b->figures.update; });
    constexpr std::size_t kSlowestUpdates = 5;
    std::printf("  the slowest updates:\n");
    for (std::size_t i = 0; i < std::min(updates.size(), kSlowestUpdates); ++i) {
        std::printf("  %.1f ms at %s\n", updates[i]->figures.update, moment(*updates[i]).c_str());
    }
    // The reverse question: slow frames of the twin with no slow frame of the game close by, which
    // the game's own work does not account for.
    const auto twinAlone = static_cast<int>(std::count_if(
        twin.begin(), twin.end(), [&](const Noted* frame) { return !gameSlowNear(frame->index); }));
    std::printf("  the twin's %d frames over, %d of them with the game not over within %d frames:\n",
                static_cast<int>(twin.size()), twinAlone, kSameMoment);
    for (std::size_t i = 0; i < std::min(twin.size(), kMostListed); ++i) {
        const FrameFigures& f = twin[i]->figures;
        std::printf("  %s: twin %.1f ms of which present %.1f ms; game %.1f ms\n", moment(*twin[i]).c_str(),
                    f.twin, f.twinPresent, f.update + f.draw);
    }
    std::printf(")\n");
}

} // namespace bench
