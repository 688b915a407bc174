/*
 * Seals passwords, checks them, and supplies the base64, digests and random bytes that this and
 * the photo code use. A seal is four fields joined by "$": the kind, the iteration count, the salt
 * and the hash. Checking reads the count and the salt back out of the seal, so a seal made with
 * another count still opens. Random bytes come from one source shared by the whole process, which
 * a test can replace. A step that fails shows as none, false or an empty text.
 */
#include "tools/fixture-api/world/WorldPasswords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSealKind = "pbkdf2-sha256";
// Slow enough to be a real key derivation, quick enough that a sign-in in
// a test or a walk waits some tens of milliseconds.
constexpr int kSealIterations = 100000;
// Both sizes are demanded again when a seal is read, so changing either makes worldSealHolds
// refuse the seals already kept.
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

WorldRandomBytes& randomBytes() {
    static WorldRandomBytes source;
    return source;
}

bool drawSalt(unsigned char* salt, int size) {
    // A source that is set and fails is not backed up by RAND_bytes: the failure reaches the
    // caller, which then makes no seal.
    if (randomBytes()) return randomBytes()(salt, size);
    return RAND_bytes(salt, size) == 1;
}

std::string base64Of(const unsigned char* bytes, int size) {
    return worldBase64(std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)));
}

// The bytes of a base64 text of `size` bytes; none for any other text.
std::optional<std::vector<unsigned char>> bytesOf(const std::string& text, int size) {
    // The longest text that can hold size bytes, tested before anything is decoded: 16 bytes give
    // 4 * (18 / 3) = 24 characters, 32 bytes give 4 * (34 / 3) = 44.
    if (text.size() > 4 * ((static_cast<std::size_t>(size) + 2) / 3)) return std::nullopt;
    const auto bytes = worldFromBase64(text);
    if (!bytes || bytes->size() != static_cast<std::size_t>(size)) return std::nullopt;
    return std::vector<unsigned char>(bytes->begin(), bytes->end());
}

bool derive(const std::string& typed, const unsigned char* salt, int saltSize, int iterations, unsigned char* hash) {
    return PKCS5_PBKDF2_HMAC(typed.data(), static_cast<int>(typed.size()), salt, saltSize, iterations, EVP_sha256(),
                             kHashBytes, hash) == 1;
}

}  // namespace

std::string worldBase64(std::string_view bytes) {
    // EVP_EncodeBlock takes an int: a text past its range is written in blocks of whole groups.
    constexpr std::size_t kBlock = 3 * 1024 * 1024;
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += kBlock) {
        const std::size_t size = std::min(kBlock, bytes.size() - start);
        // EVP_EncodeBlock ends its text with a NUL, hence the one byte more, which the resize
        // below drops: 16 bytes make 24 characters and need room for 25.
        std::string block(4 * ((size + 2) / 3) + 1, '\0');
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(block.data()),
                                            reinterpret_cast<const unsigned char*>(bytes.data() + start),
                                            static_cast<int>(size));
        block.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
        text += block;
    }
    return text;
}

std::optional<std::string> worldFromBase64(std::string_view text) {
    constexpr std::size_t kBlock = 4 * 1024 * 1024;
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t start = 0; start < text.size(); start += kBlock) {
        const std::string_view block = text.substr(start, kBlock);
        // Padding stands only at the end of the whole text.
        const std::size_t padding = block.ends_with("==") ? 2 : block.ends_with("=") ? 1 : 0;
        if (padding && start + block.size() != text.size()) return std::nullopt;
        std::string decoded(block.size() / 4 * 3, '\0');
        const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                                         reinterpret_cast<const unsigned char*>(block.data()),
                                         static_cast<int>(block.size()));
        // EVP_DecodeBlock counts the padding's bytes as zeros.
        if (size < 0 || static_cast<std::size_t>(size) < padding) return std::nullopt;
        // 24 characters are counted as 18 bytes; with "==" at the end two are dropped, leaving 16.
        decoded.resize(static_cast<std::size_t>(size) - padding);
        bytes += decoded;
    }
    return bytes;
}

// Whether `typed` derives `seal`'s hash; false for a text of another form.
bool worldSealHolds(const std::string& seal, const std::string& typed) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const auto dollar = seal.find('$', start);
        // With no further dollar the length runs past the end and is clamped, so this takes the
        // rest. Base64 has no "$" in its alphabet, so a well-formed seal splits into exactly four
        // parts.
        parts.push_back(seal.substr(start, dollar - start));
        if (dollar == std::string::npos) break;
        start = dollar + 1;
    }
    if (parts.size() != 4 || parts[0] != kSealKind) return false;
    char* end = nullptr;
    // end shows whether anything follows the digits. A number too large for a long comes back as
    // LONG_MAX, which the upper bound refuses; that bound also limits how long one check can run.
    const long iterations = std::strtol(parts[1].c_str(), &end, 10);
    // A count far past any this world writes is no seal of its own.
    if (parts[1].empty() || *end != '\0' || iterations < 1 || iterations > 10'000'000) return false;
    const auto salt = bytesOf(parts[2], kSaltBytes);
    const auto hash = bytesOf(parts[3], kHashBytes);
    if (!salt || !hash) return false;
    unsigned char derived[kHashBytes];
    return derive(typed, salt->data(), kSaltBytes, static_cast<int>(iterations), derived) &&
           CRYPTO_memcmp(derived, hash->data(), kHashBytes) == 0;
}

namespace {

std::string hexOf(const unsigned char* bytes, unsigned int size) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // The high half goes first: 0xaf is written "af".
        hex += kHex[bytes[i] >> 4];
        hex += kHex[bytes[i] & 0xf];
    }
    return hex;
}

}  // namespace

std::string worldDigest(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) return {};
    return hexOf(digest, size);
}

std::string worldKeyedDigest(const std::string& secret, const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // An empty secret gets no digest, so a caller must take an empty result as a failure, not as a
    // value to compare.
    if (secret.empty() || !HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
                                reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &size))
        return {};
    return hexOf(digest, size);
}

std::optional<std::string> worldRandomBytes(int size) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!drawSalt(reinterpret_cast<unsigned char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

void worldSetRandomBytesForTesting(WorldRandomBytes source) { randomBytes() = std::move(source); }

std::optional<std::string> worldPasswordSeal(const std::string& typed) {
    unsigned char salt[kSaltBytes];
    unsigned char hash[kHashBytes];
    // The order matters: derive reads the salt, so it runs only once the draw has succeeded.
    if (!drawSalt(salt, kSaltBytes) || !derive(typed, salt, kSaltBytes, kSealIterations, hash)) return std::nullopt;
    return std::string(kSealKind) + "$" + std::to_string(kSealIterations) + "$" + base64Of(salt, kSaltBytes) + "$" +
           base64Of(hash, kHashBytes);
}

bool worldPasswordMatches(const WorldJson& account, const std::string& typed) {
    if (!account.is_object()) return false;
    if (const auto seal = account.find("password_hash");
        seal != account.end() && seal->is_string() && worldSealHolds(seal->get_ref<const std::string&>(), typed))
        return true;
    // A password still held as typed (the catalogue's, or a world kept by an
    // earlier version, whatever else its entry holds) signs in until the
    // next write seals it.
    const auto kept = account.find("password");
    if (kept == account.end() || !kept->is_string()) return false;
    const std::string& plain = kept->get_ref<const std::string&>();
    // CRYPTO_memcmp reads the same count from both texts, so their lengths must be equal before it
    // runs.
    return plain.size() == typed.size() && CRYPTO_memcmp(plain.data(), typed.data(), typed.size()) == 0;
}

bool worldSetPassword(WorldJson& account, const std::string& typed) {
    // Made before the account is touched, so a failure leaves the old password working.
    auto seal = worldPasswordSeal(typed);
    if (!seal) return false;
    // Left in, the old text would go on signing in beside the new hash, since worldPasswordMatches
    // tries it second.
    account.erase("password");
    account["password_hash"] = std::move(*seal);
    return true;
}
