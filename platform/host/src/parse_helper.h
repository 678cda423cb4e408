// The Java class through which the game reaches the hosted backend.
#pragma once

#include <string>

#include "backend_client.h"
#include "java_class.h"

namespace host {

class ParseHelper {
public:
    ParseHelper(Screen& screen, BackendClient& backend);

private:
    void defineRecord(const JavaClass& java);
    void defineBoards(const JavaClass& java);
    void defineEvents(const JavaClass& java);

    void saveRecord(Arguments arguments);
    void checkVersion();
    void insistForStartUp(const std::string& operation, const engine::ValueMap& fields,
                          const BackendClient::Done& done);
    void pushEvents();
    void pushJoinedEvents();
    void storePicture(const std::string& address, const std::string& file);

    Screen& m_screen;
    BackendClient& m_backend;
    // The object id that the game last named or was given: many of its requests do not say who is asking.
    std::string m_player;
    bool m_eventsPushed = false;
};

} // namespace host
