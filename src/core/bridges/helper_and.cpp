/*
 * Turns each phone utility into a call of a Java method found by name and signature, then reads
 * the answer as a bool, int or string. The methods share no state, and all but the back-key timer
 * go through callHelper.
 */
#include "core/bridges/helper_and.h"

#include "engine/java.h"

namespace HelperAnd {
namespace {

constexpr char kHelperClass[] = "com/util/Helper";
// The engine's own view, which times the back key.
constexpr char kEngineViewClass[] = "engine/GLSurfaceView";
constexpr char kTextParameter[] = "(Ljava/lang/String;)V";

// The signature is in JNI form and must agree with how the caller reads the result: "()Z" goes
// with asBool, "()I" with asInt.
engine::Value callHelper(std::string_view method, std::string_view signature,
                         const engine::ValueList& arguments = {}) {
    return engine::java::call(kHelperClass, method, signature, arguments);
}

} // namespace

void OpeUri(const std::string& uri) {
    callHelper("openUri", kTextParameter, {engine::Value(uri)});
}

void showMessage(const std::string& text) {
    callHelper("showMessage", kTextParameter, {engine::Value(text)});
}

void openPlayStore() {
    callHelper("openPlayStore", "()V");
}

bool IsNetworkAvailable() {
    return callHelper("isNetworkAvailable", "()Z").asBool();
}

bool IsConnectedToWIFI() {
    return callHelper("isConnectedToWifi", "()Z").asBool();
}

int getNetworkType() {
    return callHelper("getNetworkType", "()I").asInt();
}

std::string getTimeZone() {
    return callHelper("getTimeZone", "()Ljava/lang/String;").asString();
}

void appClose() {
    callHelper("closeApp", "()V");
}

void resetKeyPressPrevTime() {
    engine::java::call(kEngineViewClass, "resetKeyPressPrevTime", "()V");
}

} // namespace HelperAnd
