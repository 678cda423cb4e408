// The app requests that other players have sent, moved from the social network into a cache.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/social/data.h"
#include "backend/social/request.h"

namespace social::facebook {

// Posted after every fetch, failed ones too.
inline constexpr char FacebookRequestsDidFetchNotification[] = "FacebookRequestsDidFetchNotification";

class AppRequests {
public:
    static AppRequests& getInstance();

    void fetchAppRequests(ListCallback<GraphRequest> done = {});

    std::optional<GraphRequest> getRequest(const std::string& id) const;
    std::vector<GraphRequest> getRequests() const;
    std::vector<GraphRequest> getRequests(int type) const;

    void clearRequest(const std::string& id);
    void clearRequest(const GraphRequest& request) { clearRequest(request.getId()); }
    void purgeData();

private:
    AppRequests();
    void store(GraphRequest request);

    data::Data m_store;
};

} // namespace social::facebook
