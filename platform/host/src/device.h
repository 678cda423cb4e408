// The phone's utilities, advertising and analytics.
#pragma once

namespace host {

class BackendClient;
class Screen;

// Both must outlive the definitions.
void defineDevice(Screen& screen, const BackendClient& backend);

void openStorePage(Screen& screen);

} // namespace host
