#include "platform/security/Keychain.h"

#include "platform/foundation/system/DataDirectory.h"
#include "platform/foundation/system/KeptFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include <sys/stat.h>

namespace {

using Tree = nlohmann::json;

constexpr const char* kFileName = "keychain.json";
constexpr const char* kFormat = "KOZKeychain";
constexpr int kVersion = 1;
constexpr unsigned kFileMode = 0600;

// One lock for every keychain object: they may share a file.
std::mutex& fileLock() {
    static std::mutex lock;
    return lock;
}

bool isUTF8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xc2 && c <= 0xdf) {
            extra = 1;
            code = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            extra = 2;
            code = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        // Overlong forms, surrogates and values past U+10FFFF.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10ffff)) ||
            (code >= 0xd800 && code <= 0xdfff)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(const Data& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift : {18, 12, 6, 0}) out.push_back(kAlphabet[(v >> shift) & 0x3f]);
    }
    if (const std::size_t left = bytes.size() - i; left > 0) {
        const std::uint32_t v = (bytes[i] << 16) | (left == 2 ? bytes[i + 1] << 8 : 0);
        out.push_back(kAlphabet[(v >> 18) & 0x3f]);
        out.push_back(kAlphabet[(v >> 12) & 0x3f]);
        out.push_back(left == 2 ? kAlphabet[(v >> 6) & 0x3f] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<Data> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    Data out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (pad == 1 && text[i + 2] == '=') return std::nullopt;
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = k >= 4 - pad ? 0 : value(text[i + k]);
            if (d < 0) return std::nullopt;
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

bool matches(const KeychainItem& item, const KeychainQuery& query) {
    return (!query.service || *query.service == item.service) && (!query.account || *query.account == item.account) &&
           (!query.generic || *query.generic == item.generic);
}

bool textsAreUTF8(const KeychainItem& item) {
    return isUTF8(item.service) && isUTF8(item.account) && isUTF8(item.generic) && isUTF8(item.label) &&
           isUTF8(item.description);
}

bool sameName(const KeychainItem& a, const KeychainItem& b) { return a.service == b.service && a.account == b.account; }

// Says `line` about the file at `path` once for the process: a file that
// cannot be read or written fails every call alike, and one line names it.
void sayOnce(const std::string& path, const std::string& line) {
    static std::mutex saidLock;
    static std::set<std::string> said;
    std::lock_guard guard(saidLock);
    if (said.insert(path + '\n' + line).second) std::fprintf(stderr, "Keychain: %s\n", line.c_str());
}

// A file that exists but holds no keychain (torn, empty, another file's
// text) is set aside under a name of its own, never overwritten or removed, and
// the keychain starts empty in its place, as on a new phone: what it held was
// unreadable already. One line names both. Where it cannot even be renamed, it
// is left as it is and said once for the process, and every call fails. The
// file set aside is private to its owner, as the keychain is.
std::optional<std::vector<KeychainItem>> setAside(const std::string& path, const char* why) {
    std::string error;
    if (auto aside = DataDirectory::setAside(path, {}, error)) {
        // What it holds may be a secret still, whoever widened it.
        ::chmod(aside->c_str(), kFileMode);
        std::fprintf(stderr, "Keychain: %s %s; set aside as %s, the keychain starts empty%s\n", path.c_str(), why,
                     aside->c_str(), error.empty() ? "" : (" (" + error + ")").c_str());
        return std::vector<KeychainItem>{};
    }
    sayOnce(path, path + " " + why + " and cannot be set aside (" + error + "); it is left as it is");
    return std::nullopt;
}

// The items of a keychain file's text; nothing when it is no keychain.
std::optional<std::vector<KeychainItem>> itemsOf(const std::string& text) {
    const Tree tree = Tree::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!tree.is_object()) return std::nullopt;
    auto format = tree.find("format");
    auto version = tree.find("version");
    auto items = tree.find("items");
    if (format == tree.end() || *format != kFormat || version == tree.end() || *version != kVersion ||
        items == tree.end() || !items->is_array()) {
        return std::nullopt;
    }
    std::vector<KeychainItem> out;
    for (const auto& entry : *items) {
        if (!entry.is_object()) return std::nullopt;
        KeychainItem item;
        const std::pair<const char*, std::string*> fields[] = {{"service", &item.service},
                                                               {"account", &item.account},
                                                               {"generic", &item.generic},
                                                               {"label", &item.label},
                                                               {"description", &item.description}};
        for (auto [name, field] : fields) {
            auto it = entry.find(name);
            if (it == entry.end() || !it->is_string()) return std::nullopt;
            *field = it->get_ref<const std::string&>();
        }
        auto data = entry.find("data");
        if (data == entry.end() || !data->is_string()) return std::nullopt;
        auto bytes = fromBase64(data->get_ref<const std::string&>());
        if (!bytes) return std::nullopt;
        item.data = std::move(*bytes);
        out.push_back(std::move(item));
    }
    return out;
}

// Two items never share a service and account; a file that lists one twice
// (edited by hand, restored over) is read as the first of them, which is
// what every call found, and the next write keeps it once. Said once.
void keepFirstOfEach(const std::string& path, std::vector<KeychainItem>& items) {
    std::set<std::pair<std::string, std::string>> names;
    std::string twice;
    std::erase_if(items, [&](const KeychainItem& item) {
        if (names.emplace(item.service, item.account).second) return false;
        if (twice.empty()) twice = item.service + "/" + item.account;
        return true;
    });
    if (!twice.empty())
        sayOnce(path, path + " lists an item twice (" + twice + "); the first is used, and kept once at the next write");
}

// What writes of the file a kill stopped left (a copy that may keep a token
// signed out since), removed as the file is first used in the process.
void removeLeftovers(const std::string& path) {
    static std::set<std::string> cleaned;
    if (cleaned.insert(path).second) DataDirectory::removeLeftovers(path);
}

// An item's name: its service and account.
using Name = std::pair<std::string, std::string>;

// What a keychain file holds unwritten for the run, by the file: the items
// as the run goes on with them, and, by each item's name this run set while
// a write was refused, the item as the file held it at the last such set
// (none: no item). A try again writes only those names, and a name the file
// changed since keeps its newer item.

struct Held {
    std::optional<std::vector<KeychainItem>> items;
    std::map<Name, std::optional<KeychainItem>> before;
    std::unique_ptr<KeptFile> kept;
};

bool keepHeldFile(const std::string& path, bool last, const std::set<Name>& setNow = {});

Held& heldFor(const std::string& path) {
    static std::map<std::string, Held> held;
    auto& entry = held[path];
    if (!entry.kept) {
        entry.kept = std::make_unique<KeptFile>(KeptFile::Lines{
            .owner = "Keychain",
            .file = path,
            .held = "the change holds for this run and is tried again at the next write, in the background and at quit",
            .lost = "what was kept before stays, the change is not kept",
            .again = "Keychain: the keychain is kept in " + path + " again"});
        entry.kept->setRetry([path](bool last) {
            std::lock_guard guard(fileLock());
            return keepHeldFile(path, last);
        });
    }
    return entry;
}

// Whether any keychain file holds a change unwritten: nothing held costs
// no look at the folder.
bool& anyHeld() {
    static bool any = false;
    return any;
}

// The file's items; a file that does not exist yet is an empty keychain.
std::optional<std::vector<KeychainItem>> load(const std::string& path) {
    removeLeftovers(path);
    if (anyHeld()) {
        if (auto& held = heldFor(path); held.items) return held.items;
    }
    std::string text, reason;
    switch (DataDirectory::readFile(path, text, reason)) {
    case DataDirectory::Open::absent:
        return std::vector<KeychainItem>{};
    case DataDirectory::Open::failed:
        sayOnce(path, "cannot read " + path + " (" + reason + ")");
        return std::nullopt;
    case DataDirectory::Open::unsound:
        return setAside(path, reason.c_str());
    case DataDirectory::Open::file:
        break;
    }
    auto items = itemsOf(text);
    if (!items) return setAside(path, "is not a keychain file");
    keepFirstOfEach(path, *items);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        sayOnce(path, "cannot read " + path + " (" + std::strerror(errno) + ")");
        return std::nullopt;
    }
    if ((st.st_mode & 07777) != kFileMode) {
        // Someone widened it (a copy, a restore); the items are secrets, so
        // close it again before anything is kept in it.
        std::fprintf(stderr, "Keychain: %s had mode %04o; set back to 0600\n", path.c_str(),
                     static_cast<unsigned>(st.st_mode & 07777));
        if (::chmod(path.c_str(), kFileMode) != 0) {
            sayOnce(path, "cannot set the mode of " + path + " (" + std::strerror(errno) + ")");
            return std::nullopt;
        }
    }
    return items;
}

// The file's text for `items`.
std::string textOf(const std::vector<KeychainItem>& items) {
    Tree list = Tree::array();
    for (const auto& item : items) {
        list.push_back({{"service", item.service},
                        {"account", item.account},
                        {"generic", item.generic},
                        {"label", item.label},
                        {"description", item.description},
                        {"data", base64(item.data)}});
    }
    const Tree file = {{"format", kFormat}, {"version", kVersion}, {"items", std::move(list)}};
    // Texts were checked as UTF-8 on the way in, so the strict dump cannot
    // fail; the replacing handler only keeps it from ever throwing.
    return file.dump(1, '\t', false, Tree::error_handler_t::replace);
}

const KeychainItem* named(const std::vector<KeychainItem>& items, const Name& name) {
    for (const auto& item : items)
        if (item.service == name.first && item.account == name.second) return &item;
    return nullptr;
}

bool same(const KeychainItem* a, const std::optional<KeychainItem>& b) {
    if (!a || !b) return !a && !b;
    return a->service == b->service && a->account == b->account && a->generic == b->generic && a->label == b->label &&
           a->description == b->description && a->data == b->data;
}

// What the file holds now, read past what is held for it; nothing when it
// cannot be read or used.
std::optional<std::vector<KeychainItem>> fileItems(const std::string& path) {
    std::string text, reason;
    switch (DataDirectory::readFile(path, text, reason)) {
    case DataDirectory::Open::absent:
        return std::vector<KeychainItem>{};
    case DataDirectory::Open::file:
        if (auto items = itemsOf(text)) {
            keepFirstOfEach(path, *items);
            return items;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<KeychainItem> itemOrNone(const KeychainItem* item) {
    return item ? std::optional<KeychainItem>(*item) : std::nullopt;
}

// The held items put over what the file holds now. The names the change
// being written sets take this run's item whatever the file holds, as a
// set does: the newest set wins. Every other name this run changed while
// held takes this run's item only where the file still holds what it held
// as that change was held; one another holder wrote since keeps the file's.
std::vector<KeychainItem> merged(const std::vector<KeychainItem>& now, const Held& held, const std::set<Name>& setNow) {
    std::vector<KeychainItem> out = now;
    const auto putMine = [&](const Name& name) {
        const KeychainItem* mine = named(*held.items, name);
        auto at = std::find_if(out.begin(), out.end(), [&](const KeychainItem& item) {
            return item.service == name.first && item.account == name.second;
        });
        if (at != out.end() && mine) *at = *mine;
        else if (at != out.end()) out.erase(at);
        else if (mine) out.push_back(*mine);
    };
    for (const auto& name : setNow) putMine(name);
    for (const auto& [name, before] : held.before) {
        if (setNow.contains(name)) continue;
        if (!same(named(now, name), before)) continue;  // written since by another holder
        putMine(name);
    }
    return out;
}

// The names whose items `items` changes from `before`.
std::set<Name> changedNames(const std::vector<KeychainItem>& before, const std::vector<KeychainItem>& items) {
    std::set<Name> names;
    for (const auto* side : {&before, &items})
        for (const auto& item : *side) {
            Name name{item.service, item.account};
            if (!same(named(items, name), itemOrNone(named(before, name)))) names.insert(std::move(name));
        }
    return names;
}

// Writes the items whole, atomically, the names this change sets as they
// are set; one that cannot be written holds them for the run (Held) and is
// tried again with every later write, each name set now over what the file
// holds under it now (what this run read, where the file cannot be read), so
// only a write of another holder's after this set keeps its own. Said by the
// kept file's lines.
KeychainStatus save(const std::string& path, const std::vector<KeychainItem>& before,
                    const std::vector<KeychainItem>& items) {
    auto& held = heldFor(path);
    const auto setNow = changedNames(before, items);
    held.items = items;
    anyHeld() = true;
    if (keepHeldFile(path, false, setNow)) return KeychainStatus::success;
    const auto now = fileItems(path);
    for (const auto& name : setNow) {
        if (now) held.before.insert_or_assign(name, itemOrNone(named(*now, name)));
        else held.before.try_emplace(name, itemOrNone(named(before, name)));
    }
    return KeychainStatus::ioError;
}

// Tries again what the file holds unwritten, merged onto what it holds now;
// `setNow`, the names the change asking it sets.
bool keepHeldFile(const std::string& path, bool last, const std::set<Name>& setNow) {
    auto& held = heldFor(path);
    if (!held.items) return held.kept->kept();
    std::vector<KeychainItem> items;
    const bool written = held.kept->keep(
        [&] {
            auto now = fileItems(path);
            items = now ? merged(*now, held, setNow) : *held.items;
            std::string error;
            if (DataDirectory::writeFileAtomically(path, textOf(items), kFileMode, error)) return std::string();
            return error.empty() ? std::string("unknown error") : error;
        },
        last);
    if (!written) return false;
    held.items.reset();
    held.before.clear();
    return true;
}

// A change refused as the file cannot be read or used (said by the read):
// nothing of it is kept, and the keychain says so until a write of the
// file works.
KeychainStatus refused(const std::string& path) {
    heldFor(path).kept->refuse();
    anyHeld() = true;
    return KeychainStatus::ioError;
}

}  // namespace

Keychain& Keychain::standard() {
    static Keychain keychain;
    return keychain;
}

Keychain::Keychain(std::string filePath) : filePath_(std::move(filePath)) {}

std::optional<std::string> Keychain::filePath() const {
    if (filePath_) return filePath_;
    return DataDirectory::file(kFileName);
}

std::optional<KeychainItem> Keychain::find(const KeychainQuery& query) const {
    std::lock_guard guard(fileLock());
    auto path = filePath();
    if (!path) return std::nullopt;
    auto items = load(*path);
    if (!items) return std::nullopt;
    for (auto& item : *items) {
        if (matches(item, query)) return std::move(item);
    }
    return std::nullopt;
}

KeychainStatus Keychain::add(const KeychainItem& item) {
    if (!textsAreUTF8(item)) return KeychainStatus::param;
    std::lock_guard guard(fileLock());
    auto path = filePath();
    if (!path) return KeychainStatus::ioError;
    auto items = load(*path);
    if (!items) return refused(*path);
    for (const auto& existing : *items) {
        if (sameName(existing, item)) return KeychainStatus::duplicateItem;
    }
    const auto before = *items;
    items->push_back(item);
    return save(*path, before, *items);
}

KeychainStatus Keychain::update(const KeychainQuery& query, const KeychainChanges& changes) {
    for (const auto* text : {&changes.service, &changes.account, &changes.generic, &changes.label,
                             &changes.description}) {
        if (*text && !isUTF8(**text)) return KeychainStatus::param;
    }
    std::lock_guard guard(fileLock());
    auto path = filePath();
    if (!path) return KeychainStatus::ioError;
    auto items = load(*path);
    if (!items) return refused(*path);
    const auto before = *items;
    bool found = false;
    for (auto& item : *items) {
        if (!matches(item, query)) continue;
        found = true;
        if (changes.service) item.service = *changes.service;
        if (changes.account) item.account = *changes.account;
        if (changes.generic) item.generic = *changes.generic;
        if (changes.label) item.label = *changes.label;
        if (changes.description) item.description = *changes.description;
        if (changes.data) item.data = *changes.data;
    }
    if (!found) return KeychainStatus::itemNotFound;
    for (std::size_t i = 0; i < items->size(); ++i) {
        for (std::size_t k = i + 1; k < items->size(); ++k) {
            if (sameName((*items)[i], (*items)[k])) return KeychainStatus::duplicateItem;
        }
    }
    return save(*path, before, *items);
}

KeychainStatus Keychain::remove(const KeychainQuery& query) {
    std::lock_guard guard(fileLock());
    auto path = filePath();
    if (!path) return KeychainStatus::ioError;
    auto items = load(*path);
    if (!items) return refused(*path);
    const auto before = *items;
    const auto removed = std::erase_if(*items, [&](const KeychainItem& item) { return matches(item, query); });
    if (removed == 0) return KeychainStatus::itemNotFound;
    return save(*path, before, *items);
}

bool Keychain::isKept() const {
    std::lock_guard guard(fileLock());
    if (!anyHeld()) return true;
    auto path = filePath();
    return !path || heldFor(*path).kept->kept();
}

bool Keychain::keepHeld(bool last) {
    std::lock_guard guard(fileLock());
    // Asked at every write of the store: nothing held costs no look at the folder.
    if (!anyHeld()) return true;
    auto path = filePath();
    return !path || keepHeldFile(*path, last);
}

namespace {
KeychainQuery byKey(std::string_view key) {
    return {.service = std::string(Keychain::kDefaultService), .account = std::string(key), .generic = std::nullopt};
}
}  // namespace

std::optional<Data> Keychain::data(std::string_view key) const {
    auto item = find(byKey(key));
    if (!item) return std::nullopt;
    return std::move(item->data);
}

std::optional<std::string> Keychain::string(std::string_view key) const {
    auto bytes = data(key);
    if (!bytes) return std::nullopt;
    std::string text = stringFromData(*bytes);
    if (!isUTF8(text)) return std::nullopt;
    return text;
}

KeychainStatus Keychain::setData(std::string_view key, const Data& value) {
    auto status = update(byKey(key), {.data = value});
    if (status != KeychainStatus::itemNotFound) return status;
    return add({.service = std::string(kDefaultService), .account = std::string(key), .data = value});
}

KeychainStatus Keychain::setString(std::string_view key, std::string_view value) {
    return setData(key, dataFromString(value));
}

KeychainStatus Keychain::removeValue(std::string_view key) {
    auto status = remove(byKey(key));
    return status == KeychainStatus::itemNotFound ? KeychainStatus::success : status;
}
