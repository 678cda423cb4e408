// The store of timed events: the joined-event text, the filter by the backend's list, and the code check.
#include <gtest/gtest.h>

#include "tournament/event_manger.h"
#include "tournament/rules/splitstring.h"

namespace {

// Builds a store whose codes follow from the ids, so "e1" gets the code "CODEe1" that the code
// check below relies on.
EventManger store(const std::vector<std::string>& ids) {
    EventManger events;
    for (const auto& id : ids) {
        events.events.push_back({id, "Event " + id, "CODE" + id, "6", "", "3", "", ""});
    }
    return events;
}

} // namespace

TEST(EventStore, TheJoinedTextKeepsOnlyListedEventsInTheirOrder) {
    // The store lists e2 before e1 while the text names e1 first, so the checks can tell the
    // store's order from the text's.
    EventManger events = store({"e2", "e1"});
    // The store has no e9, so its pair is dropped and is missing again when the text is written
    // back below.
    events.setUserJoinedEventDataString("e1;p1,e9;p9,e2;p2,");
    ASSERT_EQ(events.joined.size(), 2u);
    EXPECT_EQ(events.joined[0].eventId, "e2");
    EXPECT_EQ(events.joined[1].eventId, "e1");
    EXPECT_EQ(events.getLParseID("e1"), "p1");
    EXPECT_EQ(events.getLParseID("e9"), "");
    EXPECT_EQ(events.getUserJoinedEventDataString(), "e2;p2,e1;p1,");
    EXPECT_TRUE(events.getUseNotJoinedEventList().empty());

    // A joining that the backend has not answered yet has no entry id, and reads back the same.
    EventManger fresh = store({"e1", "e2"});
    fresh.joined.push_back({"e1", ""});
    const std::string text = fresh.getUserJoinedEventDataString();
    EXPECT_EQ(text, "e1;,");
    // Reading replaces the list: the entry pushed above is not doubled, and an empty text further
    // down clears it.
    fresh.setUserJoinedEventDataString(text);
    ASSERT_EQ(fresh.joined.size(), 1u);
    EXPECT_EQ(fresh.joined[0].eventId, "e1");
    EXPECT_EQ(fresh.joined[0].entryId, "");
    EXPECT_EQ(fresh.getUseNotJoinedEventList(), std::vector<std::string>{"e2"});

    fresh.setUserJoinedEventDataString("");
    EXPECT_TRUE(fresh.joined.empty());
    // The extra parentheses keep the macro from splitting the braced list at its comma; the
    // one-element list above needs none.
    EXPECT_EQ(fresh.getUseNotJoinedEventList(), (std::vector<std::string>{"e1", "e2"}));
}

TEST(EventStore, CodesMatchExactlyAndOnlyForListedEvents) {
    const EventManger events = store({"e1"});
    EXPECT_TRUE(events.isEnteredCodeValid("CODEe1", "e1"));
    // One wrong letter case, a space at either end, no code at all, and a code one character
    // short.
    for (const char* wrong : {"codee1", "CODEe1 ", " CODEe1", "", "CODEe"}) {
        EXPECT_FALSE(events.isEnteredCodeValid(wrong, "e1")) << wrong;
    }
    EXPECT_FALSE(events.isEnteredCodeValid("CODEe1", "e2"));
    // The index of the first event is 0, so a missing event has to be recognised by -1 and not by
    // a false value.
    EXPECT_EQ(events.getEventDataIndex("e1"), 0);
    EXPECT_EQ(events.getEventDataIndex("e2"), -1);
    EXPECT_EQ(events.geteventdata("e2"), nullptr);
}

TEST(TextSplitter, EmptyPiecesOnlyWhenAskedAndNeverAtTheEnd) {
    EXPECT_EQ(splitstring("a::b").split(':'), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitstring("a::b").split(':', true), (std::vector<std::string>{"a", "", "b"}));
    // A closing separator adds no empty piece even when empty pieces are asked for, unlike the
    // doubled one in the middle.
    EXPECT_EQ(splitstring("a:b:").split(':', true), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(splitstring("").split(':', true).empty());
    EXPECT_EQ(splitstring("whole").split(':'), std::vector<std::string>{"whole"});
}
