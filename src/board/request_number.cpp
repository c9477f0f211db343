#include "board/request_number.h"

#include <httplib.h>

std::int64_t numberParam(const httplib::Request& request, const char* name, std::int64_t fallback)
{
    if (!request.has_param(name)) return fallback;
    const std::string text = request.get_param_value(name);
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoll(text);
}
