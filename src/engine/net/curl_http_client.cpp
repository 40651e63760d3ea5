/*
 * Sends each HTTP request as one blocking libcurl transfer, calling libcurl through function
 * pointers that Curl() looks up at run time. Send leases an easy handle from the client's pool,
 * points its options at the request, the response and the client's own options, and runs it while
 * callbacks fill in the body and headers. Several threads can send at once, since each has its own
 * handle and the idle list they share is guarded by the pool's mutex. An exception on the way out
 * of Send frees the handle instead of returning it.
 */
#include "engine/net/curl_http_client.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine::net {
namespace {

// Idle handles kept for reuse; each one keeps its own connections alive.
constexpr size_t kMaxIdleHandles = 8;

// libcurl and the two dozen libraries it links (Kerberos, LDAP, SSH, RTMP, GnuTLS...) are loaded with the
// first request rather than with the program: a launch then neither maps them nor binds their symbols, and
// the login panel shows sooner.
struct CurlFunctions {
  CURLcode (*global_init)(long);
  CURL* (*easy_init)();
  void (*easy_cleanup)(CURL*);
  void (*easy_reset)(CURL*);
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_perform)(CURL*);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  const char* (*easy_strerror)(CURLcode);
  curl_slist* (*slist_append)(curl_slist*, const char*);
  void (*slist_free_all)(curl_slist*);
};

// F is deduced from the field, so the signature comes from CurlFunctions alone. The compiler
// cannot check that the field and the name belong together.
template <class F>
bool Bind(void* library, F& f, const char* name) {
  f = reinterpret_cast<F>(dlsym(library, name));
  return f != nullptr;
}

// Loaded and initialised once, kept for the process; throws when the library or a function is missing.
const CurlFunctions& Curl() {
  // The initialiser runs once even when threads race here. It returns nullptr on failure instead
  // of throwing, because a throwing initialiser would run again at the next call; this way a
  // failure is final and later calls throw below.
  static const CurlFunctions* loaded = []() -> const CurlFunctions* {
    void* library = nullptr;
    // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a request.
    for (const char* name : {"libcurl.so.4", "libcurl.so"})
      if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
    if (!library) return nullptr;
    static CurlFunctions c;
    const bool all =
        Bind(library, c.global_init, "curl_global_init") && Bind(library, c.easy_init, "curl_easy_init") &&
        Bind(library, c.easy_cleanup, "curl_easy_cleanup") &&
        Bind(library, c.easy_reset, "curl_easy_reset") && Bind(library, c.easy_setopt, "curl_easy_setopt") &&
        Bind(library, c.easy_perform, "curl_easy_perform") &&
        Bind(library, c.easy_getinfo, "curl_easy_getinfo") &&
        Bind(library, c.easy_strerror, "curl_easy_strerror") &&
        Bind(library, c.slist_append, "curl_slist_append") &&
        Bind(library, c.slist_free_all, "curl_slist_free_all");
    if (!all || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      dlclose(library);
      return nullptr;
    }
    return &c;
  }();
  if (!loaded)
    throw TransportError(TransportError::Kind::Other, "the HTTP library (libcurl) cannot be loaded");
  return *loaded;
}

// Codes without a case become Other, for example a URL whose scheme curl refuses.
// CURLE_OPERATION_TIMEDOUT stands for both the connect limit and the total limit.
TransportError::Kind KindOf(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return TransportError::Kind::Resolve;
    case CURLE_COULDNT_CONNECT:
      return TransportError::Kind::Connect;
    case CURLE_OPERATION_TIMEDOUT:
      return TransportError::Kind::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return TransportError::Kind::Tls;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
      return TransportError::Kind::Protocol;
    default:
      return TransportError::Kind::Other;
  }
}

// The address without its query, which may carry something private.
std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

// May run many times per reply, so it appends. Returning anything but the full byte count makes
// curl abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// Curl passes one complete header line per call, not null-terminated. "Location: a:b\r\n" splits
// at the first colon into "Location" and "a:b"; the blank line that ends the headers has no colon
// and is skipped. Repeated names stay separate entries in order of arrival.
size_t AppendHeader(char* data, size_t size, size_t count, void* user) {
  auto* headers = static_cast<Headers*>(user);
  std::string_view line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    headers->clear();  // a new status line: an interim reply (100 Continue) came first
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    headers->emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  return size * count;
}

// Curl calls this while setting up a TLS connection, after loading its own certificates, so the
// file adds to them where CURLOPT_CAINFO would replace them. An error code returned here fails the
// transfer, and KindOf turns it into Tls.
CURLcode AddCaFile(CURL*, void* sslContext, void* user) {
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  const auto* path = static_cast<const std::string*>(user);
  return X509_STORE_load_file(store, path->c_str()) == 1 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

struct SlistDeleter {
  void operator()(curl_slist* list) const { Curl().slist_free_all(list); }
};

}  // namespace

struct CurlHttpClient::Pool {
  // One request's handle: back to the pool after a complete exchange, dropped after a failure.
  struct Lease {
    Pool& pool;
    CURL* handle;
    bool keep = false;
    ~Lease() {
      if (keep) {
        pool.Give(handle);
      } else {
        Curl().easy_cleanup(handle);
      }
    }
  };

  std::mutex mutex;
  std::vector<CURL*> idle;

  CURL* Take() {
    {
      std::lock_guard lock(mutex);
      if (!idle.empty()) {
        // The handle returned last is taken first, as its connections are the likeliest to be
        // still open.
        CURL* handle = idle.back();
        idle.pop_back();
        return handle;
      }
    }
    CURL* handle = Curl().easy_init();
    if (!handle) throw TransportError(TransportError::Kind::Other, "could not create an HTTP handle");
    return handle;
  }
  // Forgets the request's options (they point at its buffers) but keeps the handle's live connections.
  void Give(CURL* handle) {
    // The reset must come before the handle is listed, since another thread may take it as soon as
    // the lock is released.
    Curl().easy_reset(handle);
    {
      std::lock_guard lock(mutex);
      if (idle.size() < kMaxIdleHandles) {
        idle.push_back(handle);
        return;
      }
    }
    // Cleanup closes connections, so it runs outside the lock.
    Curl().easy_cleanup(handle);
  }
  // Frees idle handles only, so no Send may still be running. A client that never sent has none
  // and does not load libcurl here.
  ~Pool() {
    for (CURL* handle : idle) Curl().easy_cleanup(handle);
  }
};

CurlHttpClient::CurlHttpClient(CurlHttpOptions options)
    : options_(std::move(options)), pool_(std::make_unique<Pool>()) {}

CurlHttpClient::~CurlHttpClient() = default;

HttpResponse CurlHttpClient::Send(const HttpRequest& request) {
  // Declared before the lease: the handle may still write to it while being cleaned up.
  char errorText[CURL_ERROR_SIZE] = {};
  const CurlFunctions& curlLib = Curl();
  Pool::Lease lease{*pool_, pool_->Take()};
  CURL* curl = lease.handle;
  HttpResponse response;

  std::unique_ptr<curl_slist, SlistDeleter> headerList;
  auto addHeader = [&](const std::string& line) {
    // Append returns the head of the list, which after the first header is the pointer already
    // held. Resetting to it without the release would free the list just extended. On failure the
    // old list is untouched and still owned.
    curl_slist* grown = curlLib.slist_append(headerList.get(), line.c_str());
    if (!grown) throw TransportError(TransportError::Kind::Other, "out of memory building HTTP headers");
    (void)headerList.release();
    headerList.reset(grown);
  };
  for (const auto& [name, value] : HeadersFor(request)) {
    // "Name;" is curl's way of sending a header with an empty value; "Name:" would remove it.
    addHeader(value.empty() ? name + ";" : name + ": " + value);
  }
  addHeader("Expect:");  // no 100-continue round trip before a body

  curlLib.easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  // Without this curl may use signals for timeouts, which does not suit a program with several
  // threads.
  curlLib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curlLib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curlLib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
  // The total includes connecting: with the defaults, a connect that takes 4 s leaves 11 s for the
  // rest.
  curlLib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.totalTimeout.count()));
  curlLib.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curlLib.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.caFile.empty()) {
    curlLib.easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, &AddCaFile);
    curlLib.easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &options_.caFile);
  }
  curlLib.easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curlLib.easy_setopt(curl, CURLOPT_HTTPHEADER, headerList.get());
  curlLib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
  curlLib.easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  curlLib.easy_setopt(curl, CURLOPT_HEADERFUNCTION, &AppendHeader);
  curlLib.easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);

  const std::string& method = request.method;
  if (method == "GET") {
    curlLib.easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  } else if (method == "POST" || method == "PUT" || method == "DELETE") {
    // Changes only the verb. Whether a body is sent depends on the POST options below, so a DELETE
    // with an empty body goes out without one.
    if (method != "POST") curlLib.easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (method != "DELETE" || !request.body.empty()) {
      // The explicit size lets the body hold zero bytes. Curl does not copy POSTFIELDS, so the
      // request must stay unchanged until the transfer ends.
      curlLib.easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curlLib.easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
  } else {
    throw std::invalid_argument("unsupported HTTP method " + method);
  }

  CURLcode code = curlLib.easy_perform(curl);
  // An HTTP error status is not a failure here: a 404 arrives as CURLE_OK and is returned as a
  // normal response.
  if (code != CURLE_OK) {
    std::string detail = errorText[0] ? errorText : curlLib.easy_strerror(code);
    throw TransportError(KindOf(code),
                         fmt::format("{} {} failed: {}", method, WithoutQuery(request.url), detail));
  }
  long status = 0;
  curlLib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  lease.keep = true;
  return response;
}

}  // namespace engine::net
