// The social network's own dialogs, shown by the Java side:
//     RequestDialogBuilder().setMessage(text).setTo(ids).build().show();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/value.h"

namespace social::facebook {

// The member of an app request's data that holds its type.
inline constexpr char AppRequestsDataTypeKey[] = "_t";

struct WebDialog {
    using Callback = std::function<void(int result, const engine::ValueMap& outcome)>;

    std::string dialog;
    engine::ValueMap params;
    Callback callback;

    // The callback is kept until the dialog closes; this object need not be.
    void show() const;
};

class RequestDialogBuilder {
public:
    using Callback = std::function<void(int result, const std::string& requestId,
                                        const std::vector<std::string>& recipients)>;

    RequestDialogBuilder& setMessage(const std::string& message) { return set("message", message); }
    RequestDialogBuilder& setTitle(const std::string& title) { return set("title", title); }
    RequestDialogBuilder& setTo(const std::string& id) { return set("to", id); }
    RequestDialogBuilder& setTo(const std::vector<std::string>& ids);
    RequestDialogBuilder& setActionType(const std::string& type) { return set("action_type", type); }
    RequestDialogBuilder& setObjectId(const std::string& id) { return set("object_id", id); }
    RequestDialogBuilder& setData(const std::string& key, const std::string& text);
    RequestDialogBuilder& setType(int type);
    RequestDialogBuilder& setCallback(Callback callback);

    WebDialog build() const;

private:
    RequestDialogBuilder& set(const char* key, const std::string& text);

    engine::ValueMap m_params;
    engine::ValueMap m_data;
    Callback m_callback;
};

class FeedDialogBuilder {
public:
    using Callback = std::function<void(int result, const std::string& postId)>;

    FeedDialogBuilder& setName(const std::string& name) { return set("name", name); }
    FeedDialogBuilder& setLink(const std::string& link) { return set("link", link); }
    FeedDialogBuilder& setCaption(const std::string& caption) { return set("caption", caption); }
    FeedDialogBuilder& setDescription(const std::string& text) { return set("description", text); }
    FeedDialogBuilder& setTo(const std::string& id) { return set("to", id); }
    FeedDialogBuilder& setCallback(Callback callback);

    WebDialog build() const;

private:
    FeedDialogBuilder& set(const char* key, const std::string& text);

    engine::ValueMap m_params;
    Callback m_callback;
};

} // namespace social::facebook
