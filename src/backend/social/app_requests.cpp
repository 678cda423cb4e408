/*
 * Fetches app requests, keeps them in a property list file and answers queries from it. A fetched
 * request is stored under its id and its deletion is then requested through the service, so later
 * reads rely on the local copy until clearRequest() or purgeData() drops it.
 */
#include "backend/social/app_requests.h"

#include "backend/social/file_utils.h"
#include "backend/social/json_utils.h"
#include "backend/social/web_dialog.h"
#include "core/util/single_instance.h"
#include "engine/notifications.h"

namespace social::facebook {
namespace {

constexpr char kRequests[] = "__requests__";

// Id "42" gives "__requests__/42"; with all requests under one key, purgeData() can clear them
// together.
std::string pathOf(const std::string& id) {
    return std::string(kRequests) + "/" + id;
}

} // namespace

AppRequests& AppRequests::getInstance() {
    static SingleInstance<AppRequests> instance(
        [] { return std::shared_ptr<AppRequests>(new AppRequests()); });
    return instance.get();
}

AppRequests::AppRequests() : m_store(utils::FileUtils::getDocumentPath("apprequests.plist")) {}

void AppRequests::fetchAppRequests(ListCallback<GraphRequest> done) {
    Request::requestForAppRequests([this, done = std::move(done)](int error,
                                                                  const std::vector<GraphRequest>& requests) {
        // Storing comes before the callback and the notification, so both can already read the new
        // requests from the store. The notification is posted after an error or an empty answer
        // too.
        for (const GraphRequest& request : requests)
            store(request);
        if (!requests.empty())
            m_store.save();
        if (done)
            done(error, requests);
        engine::notifications::post(FacebookRequestsDidFetchNotification);
    }).execute();
}

void AppRequests::store(GraphRequest request) {
    // "data" arrives as JSON text and is replaced by the parsed map, which lets getRequests(type)
    // look inside it; text that fails to parse is dropped. The request is a copy, so the fetch
    // callback still gets the original text.
    if (const std::string json = request.getString("data"); !json.empty()) {
        engine::ValueMap data;
        if (utils::JsonUtils::parse(json, data))
            request.set("data", data);
        else
            request.clear("data");
    }
    m_store.set(pathOf(request.getId()), request.getValue());
    Request::requestForDelete(request.getId(), {}).execute();
}

std::optional<GraphRequest> AppRequests::getRequest(const std::string& id) const {
    return m_store.getProperty<GraphRequest>(pathOf(id));
}

std::vector<GraphRequest> AppRequests::getRequests() const {
    std::vector<GraphRequest> requests;
    for (const auto& entry : m_store.get(kRequests).asMap())
        requests.emplace_back(entry.second);
    return requests;
}

std::vector<GraphRequest> AppRequests::getRequests(int type) const {
    const std::string typePath = std::string("data/") + AppRequestsDataTypeKey;
    std::vector<GraphRequest> requests = getRequests();
    // A request without a type is removed before its value is read, so it cannot match any type.
    std::erase_if(requests, [&](const GraphRequest& request) {
        return !request.hasProperty(typePath) || request.getInt(typePath) != type;
    });
    return requests;
}

void AppRequests::clearRequest(const std::string& id) {
    m_store.clear(pathOf(id));
    m_store.save();
}

void AppRequests::purgeData() {
    m_store.clear(kRequests);
    m_store.save();
}

} // namespace social::facebook
