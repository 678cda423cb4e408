/*
 * Stands in for the phone's utilities on a desktop: addresses go to the browser, messages to the
 * Screen, and network questions get the state that BackendClient last saw. defineDevice registers
 * all of it under the Java names that the game calls. A video is a timed card that reports its own
 * end, and calls with nothing to do here are bound to ignore, so that they still find a
 * definition. openStorePage is also what ParseHelper uses for an update.
 */
#include "device.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "backend_client.h"
#include "engine/clock.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "host/game_callbacks.h"
#include "java_class.h"
#include "screen.h"

namespace host {
namespace {

constexpr float kVideoSeconds = 4;
constexpr int kNoConnection = 0, kFastConnection = 1;

// The address is one argument of the opener and never meets a shell.
bool startBrowser(std::string address) {
    // With neither X11 nor Wayland there is nowhere to show a browser; false makes openAddress put
    // the address in a toast instead.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return false;
    // The argument array wants writable characters, hence a string of its own here and the address
    // taken by value.
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    // A finished child stays a zombie until someone waits for it. The wait has its own thread,
    // because the opener may run for a while and the game must not stall.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // Says only that the opener was started; its exit status is not looked at.
    return true;
}

void openAddress(Screen& screen, const std::string& address) {
    // Any other scheme is ignored without a toast.
    if ((address.starts_with("http://") || address.starts_with("https://")) && !startBrowser(address))
        screen.toast("No browser to open " + address);
}

// Such as "Asia/Kolkata GMT+05:30".
std::string timeZone() {
    // TZ wins over the system's link. With the error argument, a missing link gives an empty name
    // instead of an exception.
    const char* variable = std::getenv("TZ");
    std::error_code error;
    std::string name = variable ? variable : std::filesystem::read_symlink("/etc/localtime", error).string();
    constexpr std::string_view kFolder = "zoneinfo/";
    // "/usr/share/zoneinfo/Asia/Kolkata" becomes "Asia/Kolkata"; a name without the folder stays
    // whole.
    if (const std::size_t found = name.rfind(kFolder); found != std::string::npos)
        name.erase(0, found + kFolder.size());

    const std::time_t now = engine::clock::seconds();
    std::tm local{};
    localtime_r(&now, &local);
    // The sign is printed separately, so the division works on a positive number: an offset of
    // -12600 seconds is 210 minutes and prints as GMT-03:30.
    const long minutes = std::abs(local.tm_gmtoff) / 60;
    return fmt::format("{} GMT{}{:02}:{:02}", name, local.tm_gmtoff < 0 ? '-' : '+', minutes / 60,
                       minutes % 60);
}

// The card cannot be skipped, because its one dismissal always pays.
void playVideo(Screen& screen) {
    using namespace engine;
    // No onCancel is set on this card, so the back key leaves it open.
    Dialog& card = screen.open("video");
    const auto bar = card.find<LoadingBar>("progress");
    card.find("ball")->runAction(jumpBy(kVideoSeconds, {}, 90, 6));
    // The order matters: the bar fills over the four seconds, then the game is told, and only then
    // does the card, which carries this action, remove itself.
    card.runAction(sequence(
        {tween(kVideoSeconds, 0, 100, [bar](float percent) { bar->setPercent(static_cast<int>(percent)); }),
         call([] { Java_com_util_POKKTVideoHelper_OnAdDissmiss(0); }), removeSelf()}));
}

void ignore(Arguments) {}

} // namespace

void openStorePage(Screen& screen) {
    openAddress(screen, engine::deployment()["store_url"].asString() +
                            "/store/apps/details?id=com.brelmomobile.cricket");
}

void defineDevice(Screen& screen, const BackendClient& backend) {
    // The lambdas below refer to the caller's Screen and BackendClient, not to this function's
    // parameters, so they still work after it returns.
    const JavaClass helper("com/util/Helper");
    helper.procedure("openUri", "S",
                     [&](Arguments arguments) { openAddress(screen, arguments.at(0).asString()); });
    helper.procedure("showMessage", "S",
                     [&](Arguments arguments) { screen.toast(arguments.at(0).asString()); });
    helper.procedure("openPlayStore", "", [&](Arguments) { openStorePage(screen); });
    helper.procedure("closeApp", "", [](Arguments) { engine::director::quit(); });
    for (const char* question : {"isNetworkAvailable", "isConnectedToWifi"})
        helper.method(question, "", "Z", [&](Arguments) { return backend.isReachable(); });
    // Follows the same flag as the two questions above, so the three answers cannot contradict
    // each other.
    helper.method("getNetworkType", "", "I",
                  [&](Arguments) { return backend.isReachable() ? kFastConnection : kNoConnection; });
    helper.method("getTimeZone", "", "S", [](Arguments) { return timeZone(); });

    const JavaClass video("com/util/POKKTVideoHelper");
    video.method("isVedioADAvailable", "", "Z", [](Arguments) { return true; });
    video.procedure("playVideoAd", "", [&](Arguments) { playVideo(screen); });

    // There is no messenger to hand the text to, so the player is shown it and passes it on.
    JavaClass("com.brelmomobile.wap/WAPUtils").procedure("shareOnWhatsApp", "S", [&](Arguments arguments) {
        // Done and cancel both just close the dialog, so the answer is ignored.
        screen.confirm("Tell a friend", arguments.at(0).asString(), "Done", [](bool) {});
    });

    JavaClass("engine/GLSurfaceView").procedure("resetKeyPressPrevTime", "", ignore);
    JavaClass("com/brelmomobile/Analytic/AnalyticBridge").procedure("ApsalarEvent", "S", ignore);
    for (const char* promotion :
         {"startDiscoveryItem", "stopDiscoveryItem", "setDiscoveryItemPos", "showPopUpAD"})
        JavaClass("com/brelmomobile/kestros/DiscoveryItem").procedure(promotion, "", ignore);
}

} // namespace host
