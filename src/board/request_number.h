// A whole number from a request's query, as the API and the pages read an
// offset or a limit.
#pragma once

#include <cstdint>

namespace httplib {
struct Request;
}

// The parameter `name` as a whole number of at most nine digits, `fallback`
// when the request has none, -1 when it is no such number.
std::int64_t numberParam(const httplib::Request& request, const char* name, std::int64_t fallback);
