// The certificates of the loopback servers: a CA of the run's own and a
// server certificate it signed, made in process. Every loopback server of
// every test and console run makes a pair, so they cost no processes.
#include "tools/loopback/LocalHTTPServer.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Valid for two days from now: longer than any run, too short to matter if
// a folder outlives its process.
constexpr long kValiditySeconds = 2L * 24 * 60 * 60;

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

// A step of the making that failed, in one line: what could not be made
// (a file or a folder, named, with errno's text) or which part of a
// certificate the library refused.
[[noreturn]] void failed(const std::string& line) { throw std::runtime_error(line); }
[[noreturn]] void fail(const std::string& what) { failed("cannot make the loopback certificates (" + what + ")"); }
[[noreturn]] void failedFile(const std::string& verb, const std::string& path, int error) {
    failed("cannot " + verb + " " + path + " (" + std::strerror(error) + ")");
}

Key makeKey() {
    Key key(EVP_EC_gen("P-256"));
    if (!key) fail("no P-256 key");
    return key;
}

void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension || X509_add_ext(certificate, extension, -1) != 1) {
        X509_EXTENSION_free(extension);
        fail(std::string("no extension ") + OBJ_nid2sn(nid));
    }
    X509_EXTENSION_free(extension);
}

// A version 3 certificate of `key` for `commonName`, valid from now, with a
// random serial number; unsigned, its issuer not yet named.
Certificate makeCertificate(EVP_PKEY* key, const char* commonName) {
    Certificate certificate(X509_new());
    if (!certificate || X509_set_version(certificate.get(), 2) != 1) fail("no certificate");
    std::unique_ptr<BIGNUM, decltype(&BN_free)> serial(BN_new(), &BN_free);
    if (!serial || BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
        !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate.get())))
        fail("no serial number");
    if (!X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0) ||
        !X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValiditySeconds))
        fail("no validity");
    if (X509_set_pubkey(certificate.get(), key) != 1) fail("no public key");
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    if (X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                                   0) != 1)
        fail("no subject");
    return certificate;
}

void sign(X509* certificate, X509* issuer, EVP_PKEY* issuerKey) {
    if (X509_set_issuer_name(certificate, X509_get_subject_name(issuer)) != 1 ||
        X509_sign(certificate, issuerKey, EVP_sha256()) <= 0)
        fail("not signed");
}

// Writes what `write` puts in a memory buffer into a new file at `path`
// with the given mode (a private key readable by its owner only), so a
// write the disk refuses (full, or failing) is seen with its own errno.
template <typename Write>
void writePEM(const std::string& path, mode_t mode, Write write) {
    std::unique_ptr<BIO, decltype(&BIO_free)> buffer(BIO_new(BIO_s_mem()), &BIO_free);
    if (!buffer || write(buffer.get()) != 1) fail("no PEM text for " + path);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &bytes);
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) failedFile("write", path, errno);
    for (long done = 0; done < size;) {
        const ssize_t wrote = ::write(descriptor, bytes + done, static_cast<std::size_t>(size - done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const int error = wrote < 0 ? errno : EIO;
            ::close(descriptor);
            failedFile("write", path, error);
        }
        done += wrote;
    }
    if (::close(descriptor) != 0 && errno != EINTR) failedFile("write", path, errno);
}

void makeCertificates(const std::string& folder) {
    const Key caKey = makeKey();
    const Certificate ca = makeCertificate(caKey.get(), "koz-test-ca");
    addExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    addExtension(ca.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    sign(ca.get(), ca.get(), caKey.get());

    const Key serverKey = makeKey();
    const Certificate server = makeCertificate(serverKey.get(), "127.0.0.1");
    addExtension(server.get(), ca.get(), NID_basic_constraints, "CA:FALSE");
    addExtension(server.get(), ca.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    addExtension(server.get(), ca.get(), NID_subject_key_identifier, "hash");
    addExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    sign(server.get(), ca.get(), caKey.get());

    writePEM(folder + "/ca.pem", 0644, [&](BIO* bio) { return PEM_write_bio_X509(bio, ca.get()); });
    writePEM(folder + "/server.pem", 0644, [&](BIO* bio) { return PEM_write_bio_X509(bio, server.get()); });
    writePEM(folder + "/server.key", 0600, [&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

// The folders made by this process that are still there: removed when it
// exits, so a server kept for a whole program (the tests' shared API
// stand-in is never destroyed) leaves no key behind.
struct MadeFolders {
    std::mutex mutex;
    std::vector<std::string> paths;
};

MadeFolders& madeFolders() {
    static MadeFolders* const folders = [] {
        auto* made = new MadeFolders();
        std::atexit([] {
            MadeFolders& all = madeFolders();
            const std::lock_guard lock(all.mutex);
            for (const std::string& path : all.paths) {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
            all.paths.clear();
        });
        return made;
    }();
    return *folders;
}

std::string makeTempFolder(const std::string& parent) {
    std::error_code noTemporary;
    const std::filesystem::path base =
        parent.empty() ? std::filesystem::temp_directory_path(noTemporary) : std::filesystem::path(parent);
    if (noTemporary) failed("cannot make the loopback certificates (no temporary folder: " + noTemporary.message() + ")");
    std::string pattern = (base / "koz-tls-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) failedFile("make a folder in", base.string(), errno);
    return pattern;
}
}  // namespace

std::string makeLoopbackCertificateFolder(const std::string& parent) {
    MadeFolders& folders = madeFolders();
    std::string folder = makeTempFolder(parent);
    {
        const std::lock_guard lock(folders.mutex);
        folders.paths.push_back(folder);
    }
    try {
        makeCertificates(folder);
    } catch (...) {
        removeLoopbackCertificateFolder(folder);
        throw;
    }
    return folder;
}

void removeLoopbackCertificateFolder(const std::string& folder) {
    MadeFolders& folders = madeFolders();
    const std::lock_guard lock(folders.mutex);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::erase(folders.paths, folder);
}
