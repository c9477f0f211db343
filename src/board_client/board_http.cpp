#include "board_client/board_http.h"

#include <curl/curl.h>

#include <cstdlib>

namespace {

// How often a request looks at its caller's flag while curl waits: a game
// that quits is never kept waiting longer than this for a request to end.
const int kCancelLookMs = 50;

std::size_t keepBody(char* data, std::size_t size, std::size_t count, void* answer)
{
    static_cast<std::string*>(answer)->append(data, size * count);
    return size * count;
}

// The machine's proxy is for the world, never for the board on this machine;
// the player's own no_proxy list is kept.
std::string noProxyList()
{
    std::string list = "127.0.0.1,localhost,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const char* own = std::getenv(name); own && *own) list += std::string(",") + own;
    return list;
}

curl_slist* headersFor(const HttpRequest& request, std::string& authorization)
{
    curl_slist* headers = nullptr;
    if (!request.contentType.empty())
        headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
    if (!request.key.empty()) {
        authorization = "Authorization: Bearer " + request.key;
        headers = curl_slist_append(headers, authorization.c_str());
    }
    return curl_slist_append(headers, "Expect:");  // no wait for a "100 Continue"
}

void setUp(CURL* easy, const HttpRequest& request, const std::string& noProxy, curl_slist* headers,
           std::string& body)
{
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kBoardConnectSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kBoardRequestSeconds);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    if (request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    }
}

// The transfer through a multi handle of its own, so that the wait for the
// board is sliced and the caller's flag seen between the slices.
CURLcode runTransfer(CURL* easy, const std::atomic<bool>& cancelled)
{
    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, easy);
    int running = 1;
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    while (running > 0 && !cancelled) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (running > 0) curl_multi_poll(multi, nullptr, 0, kCancelLookMs, nullptr);
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE) result = message->data.result;
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    return result;
}

}  // namespace

std::string escapedForUrl(const std::string& text)
{
    char* escaped = curl_easy_escape(nullptr, text.c_str(), int(text.size()));
    const std::string part = escaped ? escaped : "";
    curl_free(escaped);
    return part;
}

void startHttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }
void stopHttpClient() { curl_global_cleanup(); }

HttpAnswer performRequest(const HttpRequest& request, const std::atomic<bool>& cancelled)
{
    HttpAnswer answer;
    CURL* easy = curl_easy_init();
    if (!easy) {
        answer.failure = "no curl handle";
        return answer;
    }
    const std::string noProxy = noProxyList();
    std::string authorization;
    curl_slist* headers = headersFor(request, authorization);
    setUp(easy, request, noProxy, headers, answer.body);
    const CURLcode result = runTransfer(easy, cancelled);
    if (result == CURLE_OK)
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answer.status);
    else
        answer.failure = cancelled ? "cancelled" : curl_easy_strerror(result);
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
    return answer;
}
