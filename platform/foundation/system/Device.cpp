#include "platform/foundation/system/Device.h"

#include "platform/foundation/system/DataDirectory.h"
#include "platform/foundation/values/UUID.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <set>

namespace {
constexpr const char* kIdentifierFile = "identifierForVendor";
// A UUID and a line end, with room to spare: anything larger is no identifier.
constexpr std::size_t kLargestFile = 4096;

void readEnv(const char* name, std::string& into) {
    if (const char* v = std::getenv(name); v && *v) into = v;
}

// The 8-4-4-4-12 hexadecimal form, upper-cased; nothing for any other text.
std::optional<std::string> uuidText(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.size() != 36) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const auto c = static_cast<unsigned char>(text[i]);
        if (dash ? c != '-' : !std::isxdigit(c)) return std::nullopt;
        text[i] = static_cast<char>(std::toupper(c));
    }
    return text;
}

// Says a failure once for the process: each call would fail alike.
void sayOnce(const std::string& line) {
    static std::mutex lock;
    static std::set<std::string> said;
    std::lock_guard guard(lock);
    if (said.insert(line).second) std::fprintf(stderr, "UIDevice: %s\n", line.c_str());
}

// What a write of the identifier a kill stopped left, removed as the
// folder's identifier is first asked for.
void removeLeftoversOnce(const std::string& file) {
    static std::mutex lock;
    static std::set<std::string> cleaned;
    std::lock_guard guard(lock);
    if (cleaned.insert(file).second) DataDirectory::removeLeftovers(file);
}

}  // namespace

UIDevice::UIDevice() {
    readEnv("KOZ_DEVICE_MODEL", model_);
    readEnv("KOZ_DEVICE_MODEL_NAME", modelName_);
    readEnv("KOZ_OS_VERSION", systemVersion_);
}

UIDevice& UIDevice::current() {
    static UIDevice device;
    return device;
}

void UIDevice::removeLeftovers() const {
    if (auto file = DataDirectory::file(kIdentifierFile)) removeLeftoversOnce(*file);
}

std::optional<std::string> UIDevice::identifierForVendor() const {
    if (!identifierForVendorAvailable_) return std::nullopt;
    auto file = DataDirectory::file(kIdentifierFile);
    if (!file) return std::nullopt;
    removeLeftoversOnce(*file);
    // Read anew each time: it is asked for rarely, and a test that moves the
    // data folder must see that folder's identifier.
    std::string text, reason;
    switch (DataDirectory::readFile(*file, text, reason, kLargestFile)) {
    case DataDirectory::Open::file:
        if (auto stored = uuidText(std::move(text))) return stored;
        reason = "does not hold a UUID";
        [[fallthrough]];
    case DataDirectory::Open::unsound: {
        // Kept as it was, as every file of the folder that cannot be used.
        std::string error;
        auto aside = DataDirectory::setAside(*file, {}, error);
        if (!aside) {
            sayOnce(*file + " " + reason + " and cannot be set aside (" + error + "); there is no vendor identifier");
            return std::nullopt;
        }
        std::fprintf(stderr, "UIDevice: %s %s; set aside as %s, a new vendor identifier is made%s\n", file->c_str(),
                     reason.c_str(), aside->c_str(), error.empty() ? "" : (" (" + error + ")").c_str());
        break;
    }
    case DataDirectory::Open::failed:
        sayOnce("cannot read " + *file + " (" + reason + "); there is no vendor identifier");
        return std::nullopt;
    case DataDirectory::Open::absent:
        break;
    }
    std::string fresh = randomUUIDString();
    if (!DataDirectory::writeFileAtomically(*file, fresh, 0600)) {
        std::fprintf(stderr, "UIDevice: cannot keep the vendor identifier in %s\n", file->c_str());
        return std::nullopt;
    }
    return fresh;
}
