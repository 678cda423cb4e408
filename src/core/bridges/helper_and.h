// The phone's utilities. Where the Java side lacks a method, a call does nothing and answers false, 0 or "".
#pragma once

#include <string>

namespace HelperAnd {

// The network type on which no pictures are downloaded.
inline constexpr int kSlowNetwork = 2;

void OpeUri(const std::string& uri);
// The phone's own toast.
void showMessage(const std::string& text);
void openPlayStore();
bool IsNetworkAvailable();
bool IsConnectedToWIFI();
int getNetworkType();
std::string getTimeZone();
void appClose();
void resetKeyPressPrevTime();

} // namespace HelperAnd
