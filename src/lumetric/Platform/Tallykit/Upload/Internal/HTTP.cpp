/*
 * Posts JSON batches with libcurl, and blocks the calling thread until there is an answer, an
 * error, a timeout or the exit of the process. A client checks the scheme, takes an exit delay,
 * and makes its libcurl handles at the first post that gets so far. Later posts reuse them, so
 * that the connection and the fixed options carry over, while address, proxy, body and timeout are
 * set anew.
 */
#include "lumetric/Platform/Tallykit/Upload/Internal/HTTP.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "lumetric/Platform/Base/Crypto.h"
#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Shutdown.h"

namespace lumetric::tallykit::http {
namespace {

constexpr long connectTimeoutMilliseconds = 10'000;

/// How often a waiting transfer looks whether the process is exiting.
constexpr int exitCheckMilliseconds = 50;

// Empty if the address cannot be parsed, which `isLoopback` then takes for an ordinary host.
std::string hostOf(const std::string& address) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  curl_url_set(parts.get(), CURLUPART_URL, address.c_str(), 0);
  curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
  const std::unique_ptr<char, void (*)(void*)> owner(host, curl_free);
  return host ? host : "";
}

/// A proxy would take such an address to mean itself.
bool isLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  // libcurl leaves the brackets around an IPv6 host.
  return host == "localhost" || host == "[::1]";
}

// Without a write function libcurl would print the body to stdout. Any other count than the one
// received would fail the transfer.
std::size_t discard(char* /*bytes*/, std::size_t size, std::size_t count, void* /*context*/) {
  return size * count;
}

/// libcurl's objects, which keep the connection between requests.
class Handles {
 public:
  Handles() {
    // An empty "Expect" spares large batches a round trip.
    for (const char* header : {"Content-Type: application/json", "Expect:"}) {
      headers_ = curl_slist_append(headers_, header);
    }
    set(CURLOPT_HTTPHEADER, headers_);
    set(CURLOPT_WRITEFUNCTION, discard);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TCP_NODELAY, 1L);
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    set(CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMilliseconds);
    set(CURLOPT_UPLOAD_BUFFERSIZE, 128L * 1024);
    // An empty variable counts as unset, and libcurl's default stays. In a process that runs with
    // raised privileges, `secure_getenv` finds neither variable.
    if (const char* file = secure_getenv("SSL_CERT_FILE"); file && *file != '\0') {
      set(CURLOPT_CAINFO, file);
    }
    if (const char* directory = secure_getenv("SSL_CERT_DIR"); directory && *directory != '\0') {
      set(CURLOPT_CAPATH, directory);
    }
  }

  Handles(const Handles&) = delete;
  Handles& operator=(const Handles&) = delete;

  // The header list goes last, because the easy handle points to it without owning it.
  ~Handles() {
    curl_easy_cleanup(easy_);
    curl_multi_cleanup(multi_);
    curl_slist_free_all(headers_);
  }

  UploadResponse post(const URL& url, std::string_view json, Seconds timeout) {
    // libcurl copies the address but not the body, so `json` must stay valid until `perform`
    // returns. A null proxy leaves the choice to the environment, while an empty one rules proxies
    // out. The timeout is at least 1 ms, since libcurl takes 0 for no limit.
    const std::string address = url.absoluteString();
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_PROXY, isLoopback(hostOf(address)) ? "" : nullptr);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json.size()));
    set(CURLOPT_POSTFIELDS, json.data());
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(saturate<int>(timeout.count() * 1000), 1)));

    const CURLcode result = perform();
    long status = 0;
    curl_off_t retryAfter = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy_, CURLINFO_RETRY_AFTER, &retryAfter);
    // The status is the answer, and the body is ignored: one that breaks off or never ends changes
    // nothing. An interim status is no answer.
    if (result != CURLE_OK && status < 200) {
      // A connection that breaks after a 503 header still yields 503; one that breaks after a 100
      // yields status 0 and libcurl's error text.
      return {0, {}, curl_easy_strerror(result)};
    }
    // The delay is zero if the answer had no Retry-After header.
    return {static_cast<int>(status), Seconds(retryAfter), {}};
  }

 private:
  // `curl_easy_setopt` is variadic and converts nothing, so each value must already have the type
  // that its option expects, such as `1L` rather than `1`.
  template <class Setting>
  void set(CURLoption option, Setting setting) {
    curl_easy_setopt(easy_, option, setting);
  }

  // The multi interface lets the wait be cut into pieces of at most 50 ms, with a look at
  // `isExiting` between them.
  CURLcode perform() {
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
      return CURLE_FAILED_INIT;
    }
    int running = 0;
    while (curl_multi_perform(multi_, &running) == CURLM_OK && running > 0 && !isExiting()) {
      curl_multi_poll(multi_, nullptr, 0, exitCheckMilliseconds, nullptr);
    }
    int remaining = 0;
    const CURLMsg* done = curl_multi_info_read(multi_, &remaining);
    // There is no message if the loop ended before the transfer did, as at exit. The result is
    // copied now because removing the handle invalidates the message.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi_, easy_);
    return result;
  }

  CURLM* const multi_ = curl_multi_init();
  CURL* const easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
};

class Client final : public UploadClient {
 public:
  ~Client() override {
    // The delay lives until the end of this block, and so covers the closing of the connection.
    if (const ExitDelay delay; delay.isGranted()) {
      handles_.reset();
      return;
    }
    // Closing a connection needs the TLS library, which may be gone by now.
    static Immortal<Guarded<std::vector<std::unique_ptr<Handles>>>> abandoned;
    // The list takes the handles over, so the destruction of the member that follows finds nothing
    // to close.
    abandoned->withLock([this](auto& all) { all.push_back(std::move(handles_)); });
  }

  UploadResponse post(const URL& url, std::string_view json, Seconds timeout) override {
    if (url.scheme() != "http" && url.scheme() != "https") {
      return {0, {}, "the address is neither http nor https"};
    }
    // Held until the post returns, so it covers the making of the handles too.
    const ExitDelay delay;
    if (!delay.isGranted()) {
      return {0, {}, "the process is exiting"};
    }
    if (!handles_) {
      handles_ = std::make_unique<Handles>();
    }
    return handles_->post(url, json, timeout);
  }

 private:
  std::unique_ptr<Handles> handles_;
};

}  // namespace

// OpenSSL comes first, since `curl_global_init` would otherwise be the one to initialize it.
void setUp() {
  crypto::startOpenSSL();
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::unique_ptr<UploadClient> makeClient() {
  return std::make_unique<Client>();
}

}  // namespace lumetric::tallykit::http
