// Told of the older social bridge's results, and of every connect result of the multiplayer service.
#pragma once

#include <string>

struct FacebookUser;

class FacebookListener {
public:
    virtual ~FacebookListener() = default;

    virtual void fbSessionCallback(int /*result*/) {}
    virtual void fbMessageCallback(int /*result*/) {}
    virtual void fbPageLikeCallback(int /*result*/) {}
    virtual void fbUserDetailCallback(int /*result*/, const FacebookUser& /*user*/) {}
    virtual void fbUserPhotoCallback(const std::string& /*path*/, const std::string& /*userId*/) {}
    virtual void fbFriendListCallBack(int /*result*/) {}
    virtual void onConnectionDone(int /*result*/) {}
    virtual void scheduleConRecvory() {}
};
