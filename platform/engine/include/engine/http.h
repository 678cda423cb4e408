// HTTP requests that run on a worker thread and complete on the main thread, in a later frame.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine::http {

struct Request {
    std::string url; // http or https; anything else fails
    std::string method = "GET";
    std::string body;
    std::vector<std::string> headers; // "Name: value"
    int timeoutSeconds = 10;
    // An answer larger than this is dropped as it comes, and the request fails.
    std::size_t maxBytes = 8 * 1024 * 1024;
};

struct Response {
    int status = 0; // 0 when no answer came
    std::string body;

    bool ok() const { return status >= 200 && status < 300; }
};

// Requests are made, and complete, in the order they are sent. Those still queued at exit get a moment to go
// out.
void send(Request request, std::function<void(const Response&)> done);

} // namespace engine::http
