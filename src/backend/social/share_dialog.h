// The phone's own share dialog, and tweets.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/social/graph_object.h"

namespace social::facebook {

struct ShareDialogParams : GraphObject {
    using GraphObject::GraphObject;
    std::vector<std::string> getFriends() const;
    void setFriends(const std::vector<std::string>& ids);
};

struct OpenGraphAction : GraphObject {
    using GraphObject::GraphObject;
    std::vector<std::string> getTags() const;
    void setTags(const std::vector<std::string>& tags);
};

struct OpenGraphActionShareDialogParams : GraphObject {
    using GraphObject::GraphObject;
    std::optional<OpenGraphAction> getAction() const { return getProperty<OpenGraphAction>("action"); }
};

namespace Dialog {

// The outcome holds "didCancel", "completionGesture" and "postId".
using Callback = std::function<void(const GraphObject& outcome, int result)>;

// For either kind of parameters.
bool canPresent();
void present(const ShareDialogParams& params, Callback done);
void present(OpenGraphActionShareDialogParams params, Callback done);
void presentShareLink(const std::string& link, const std::string& name, const std::string& caption,
                      const std::string& description, const std::string& picture, Callback done);

} // namespace Dialog
} // namespace social::facebook

namespace social::twitter::Twitter {

// Only the latest tweet's callback is kept.
void tweet(const std::string& text, const std::string& picture, std::function<void(int result)> done);

} // namespace social::twitter::Twitter
