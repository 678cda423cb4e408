// One call of the social graph, performed by the Java side. Error code 0 is success.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/social/graph_object.h"

namespace social::facebook {

using UserCallback = std::function<void(int error, const std::optional<GraphUser>&)>;
template <class T>
using ListCallback = std::function<void(int error, const std::vector<T>&)>;
using SuccessCallback = std::function<void(int error, bool success)>;

struct Request {
    enum class Method { Get = 0, Post = 1, Delete = 2 };
    using Callback = std::function<void(int error, const GraphObject&)>;

    std::string graphPath;
    engine::ValueMap params;
    Method method = Method::Get;
    Callback callback;

    // The callback is kept until the answer comes; the request itself need not be.
    void execute() const;

    static Request requestForMe(UserCallback done);
    static Request requestForFriends(ListCallback<GraphUser> done);
    static Request requestForInvitableFriends(ListCallback<GraphUser> done);
    static Request requestForAppRequests(ListCallback<GraphRequest> done);
    static Request requestForScores(ListCallback<GraphScore> done);
    static Request requestForMyScore(ListCallback<GraphScore> done);
    static Request requestForPostScore(std::int64_t score, SuccessCallback done);
    static Request requestForPostPhoto(SuccessCallback done);
    static Request requestForDelete(std::string path, SuccessCallback done);
};

} // namespace social::facebook
