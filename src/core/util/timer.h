// The fields of the current local time.
#pragma once

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Timer {
public:
    static Timer& SharedInstance();

    TimeOfDay now() const;
    // This and the next two each read the clock anew; take one `now()` when the fields must belong
    // together.
    int GetCurrentSystemHour() const { return now().hour; }
    int GetCurrentSystemMinute() const { return now().minute; }
    int GetCurrentSystemSec() const { return now().second; }
};
