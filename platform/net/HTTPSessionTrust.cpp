#include "platform/net/HTTPSession.h"

#include "platform/net/internal/HTTPSessionInternal.h"

#include "platform/foundation/system/DataDirectory.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Decoding the system's CA bundle costs milliseconds of CPU, and libcurl does
// it again for every new TLS connection whenever a bundle is given in memory
// (and once per multi handle otherwise). The trust stores are therefore built
// once per process, one for each distinct extra CA bundle, and every TLS
// connection of every session gets a reference to its session's store.
// Verification itself is libcurl's, unchanged: peer and host are checked.
class TrustStores {
public:
    static TrustStores& shared() {
        // Never destroyed: connections still being closed at exit hold its stores.
        static auto* stores = new TrustStores;
        return *stores;
    }

    // The store trusting the system's CAs and those of `extraPEM`, with one
    // reference for the caller; null when none could be made.
    X509_STORE* acquire(const std::string& extraPEM) {
        std::lock_guard lock(mutex_);
        for (auto& [pem, store] : stores_) {
            if (pem == extraPEM) {
                X509_STORE_up_ref(store);
                return store;
            }
        }
        X509_STORE* store = build(extraPEM);
        if (!store) return nullptr;
        // A store may hold the whole system bundle (and holds every system CA
        // it has looked up); a process that meets many extra CAs (a test run)
        // keeps only the latest few. Connections and sessions still using an
        // older one hold references of their own.
        if (stores_.size() >= kKept) {
            X509_STORE_free(stores_.front().second);
            stores_.erase(stores_.begin());
        }
        stores_.emplace_back(extraPEM, store);
        X509_STORE_up_ref(store);
        return store;
    }

private:
    static constexpr std::size_t kKept = 4;

    // True when `folder` holds certificates under their subject hashes
    // ("5ad8a5d6.0"), the form OpenSSL looks issuers up in.
    static bool isHashedFolder(const std::string& folder) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            const auto dot = name.find('.');
            if (dot == 8 && name.size() > 9 &&
                std::all_of(name.begin(), name.begin() + 8, [](unsigned char c) { return std::isxdigit(c); }) &&
                std::all_of(name.begin() + 9, name.end(), [](unsigned char c) { return std::isdigit(c); })) {
                return true;
            }
        }
        return false;
    }

    // libcurl's own defaults for the system's CAs plus the extra bundle's
    // certificates. Decoding the whole system bundle is costly; where libcurl's CA folder holds the same certificates under their
    // subject hashes (Debian's /etc/ssl/certs, which update-ca-certificates
    // writes together with the bundle), verification looks up only the
    // issuers it needs there instead. Without such a folder the bundle is
    // decoded whole.
    static X509_STORE* build(const std::string& extraPEM) {
        std::string caFile = "/etc/ssl/certs/ca-certificates.crt";
        std::string caPath;
        if (CURL* probe = curl_easy_init()) {
            char* value = nullptr;
            if (curl_easy_getinfo(probe, CURLINFO_CAINFO, &value) == CURLE_OK) caFile = value ? value : "";
            value = nullptr;
            if (curl_easy_getinfo(probe, CURLINFO_CAPATH, &value) == CURLE_OK && value) caPath = value;
            curl_easy_cleanup(probe);
        }
        X509_STORE* store = X509_STORE_new();
        if (!store) return nullptr;
        if (!caPath.empty() && isHashedFolder(caPath)) {
            (void)X509_STORE_load_locations(store, nullptr, caPath.c_str());
        } else if (!caFile.empty()) {
            (void)X509_STORE_load_locations(store, caFile.c_str(), nullptr);
        }
        if (!extraPEM.empty()) {
            if (BIO* bio = BIO_new_mem_buf(extraPEM.data(), static_cast<int>(extraPEM.size()))) {
                while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
                    (void)X509_STORE_add_cert(store, certificate);
                    X509_free(certificate);
                }
                BIO_free(bio);
            }
        }
        // What libcurl sets on the store it would have built: a trusted
        // intermediate may end the chain.
        X509_STORE_set_flags(store, X509_V_FLAG_PARTIAL_CHAIN);
        // The end of the bundle leaves a "no start line" error queued;
        // it must not be read later as a handshake's error.
        ERR_clear_error();
        return store;
    }

    std::mutex mutex_;
    std::vector<std::pair<std::string, X509_STORE*>> stores_;
};

// libcurl's TLS context callback (transfer thread): the connection trusts
// the session's store.
CURLcode installTrustStore(CURL*, void* sslContext, void* session) {
    X509_STORE* store = static_cast<HTTPSession::Impl*>(session)->trustStore();
    if (!store) return CURLE_SSL_CACERT_BADFILE;
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), store);
    return CURLE_OK;
}

}  // namespace

std::string readExtraTrustFile(const std::string& path) {
    // Larger than any bundle of CAs, the system's own included.
    constexpr std::size_t kLargestBundle = std::size_t{4} << 20;
    std::string text, why;
    // The fixture API's run folder holds the CA it serves with, for the run to trust.
    const std::vector<std::string> runFiles{"fixture-api.run"};
    if (DataDirectory::readSettingFile(path, text, why, runFiles, kLargestBundle) == DataDirectory::Open::file)
        return text;
    static std::mutex mutex;
    static std::vector<std::string> said;
    const std::lock_guard lock(mutex);
    if (std::find(said.begin(), said.end(), path) == said.end()) {
        said.push_back(path);
        std::fprintf(stderr, "HTTPSession: cannot read the extra CA file %s (%s); only the system's CAs are trusted\n",
                     path.c_str(), why.c_str());
    }
    return "";
}

void HTTPSession::Impl::loadTrust() {
    std::string extraPath;
    if (configuration.extraCAFile) {
        extraPath = *configuration.extraCAFile;
    } else if (const char* setting = std::getenv("KOZ_EXTRA_CA_FILE")) {
        extraPath = setting;
    }
    if (extraPath.empty()) return;
    extraCA_ = readExtraTrustFile(extraPath);
}

X509_STORE* HTTPSession::Impl::trustStore() {
    // Built (or found) at the first TLS connection, so a session that only
    // speaks plain HTTP never decodes the system bundle.
    if (!trustStore_) trustStore_ = TrustStores::shared().acquire(extraCA_);
    return trustStore_;
}

void HTTPSession::Impl::useSharedTrust(CURL* easy) {
    // The trust comes from the process's shared store (see TrustStores), so
    // libcurl loads no CA file of its own for the connection.
    // It is set for plain http too, since a redirect may lead to https. A
    // libcurl on another TLS library than OpenSSL has no such callback and
    // keeps its own system trust.
    if (curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, installTrustStore) == CURLE_OK) {
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
}

void HTTPSession::Impl::releaseTrust() {
    if (trustStore_) X509_STORE_free(trustStore_);
    trustStore_ = nullptr;
}
