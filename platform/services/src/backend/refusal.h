// How a handler turns a request down. Its transaction is rolled back, so a refused request changes nothing.
#pragma once

#include <stdexcept>
#include <string>

namespace services::backend {

enum class Status {
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    TooLarge = 413,
    TooMany = 429
};

struct Refusal : std::runtime_error {
    Refusal(Status code, const std::string& reason) : std::runtime_error(reason), status(code) {}
    Status status;
};

inline void require(bool holds, const char* reason, Status status = Status::BadRequest) {
    if (!holds)
        throw Refusal(status, reason);
}

} // namespace services::backend
