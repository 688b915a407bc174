#include "traveler/request/core/KOZWriteKeys.h"

#include "platform/foundation/values/UUID.h"
#include "platform/json/JSON.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

namespace {

// FNV-1a of an image part's bytes: the identity names the photo without
// holding it.
std::string writeKeysDigest(const Data& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const auto byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// `path` is `base` or below it ("/users", "/users/wake"; never "/usersx").
bool within(std::string_view path, std::string_view base) {
    return path.starts_with(base) && (path.size() == base.size() || path[base.size()] == '/');
}

// The segment after `base` + "/" (the id of "/messenger/rooms/12/messages"),
// and whether anything follows it; none when there is no segment.
std::optional<std::string_view> idAfter(std::string_view path, std::string_view base, bool* more = nullptr) {
    if (!within(path, base) || path.size() <= base.size() + 1) return std::nullopt;
    auto rest = path.substr(base.size() + 1);
    const auto end = rest.find('/');
    if (more) *more = end != std::string_view::npos;
    auto id = rest.substr(0, end);
    if (id.empty()) return std::nullopt;
    return id;
}

constexpr std::string_view kRooms = "/messenger/rooms";
constexpr std::string_view kReservations = "/traveler/reservations";

std::optional<std::string> reservationOf(std::string_view path, bool* more = nullptr) {
    auto id = idAfter(path, kReservations, more);
    // Only a number names a reservation: "/traveler/reservations/finish" is the finished list.
    if (!id || !std::all_of(id->begin(), id->end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return "reservation:" + std::string(*id);
}

}  // namespace

std::string KOZWriteKeys::identity(std::string_view method, const std::string& path,
                                   const std::optional<Parameters>& parameters,
                                   const std::optional<ImageParameter>& imageParameter) {
    std::string text(method);
    text += ' ';
    text += path;
    // Variant::Map iterates its keys in order: the same parameters give the same text.
    text += '\n';
    text += parameters ? JSON::fromVariant(Variant(*parameters)).rawString() : std::string("-");
    if (imageParameter)
        for (const auto& [name, bytes] : *imageParameter) text += '\n' + name + ':' + writeKeysDigest(bytes);
    return text;
}

std::string KOZWriteKeys::subject(std::string_view path) {
    if (within(path, "/wishlists") || within(path, "/wished_travel_dates") || within(path, "/traveler/plans"))
        return "wishes";
    if (within(path, "/users") || within(path, "/auth") || within(path, "/verifications") || within(path, "/launch"))
        return "account";
    if (auto room = idAfter(path, kRooms)) return "room:" + std::string(*room);
    if (auto reservation = reservationOf(path)) return *reservation;
    return std::string(path);
}

std::optional<std::string> KOZWriteKeys::readSubject(std::string_view path) {
    if (within(path, "/wishlists")) return "wishes";
    if (path == "/users" || path == "/users/session" || path == "/auth") return "account";
    bool more = false;
    if (auto room = idAfter(path, kRooms, &more)) {
        const auto rest = path.substr(kRooms.size() + 1 + room->size());
        if (rest.empty() || rest == "/messages") return "room:" + std::string(*room);
        return std::nullopt;
    }
    if (auto reservation = reservationOf(path, &more); reservation && !more) return reservation;
    return std::nullopt;
}

std::string KOZWriteKeys::keyFor(const std::string& identity, const std::string& account, bool* kept) {
    auto write = KOZUnsettledWrites::matching(identity, account);
    if (kept) *kept = write.has_value();
    return write ? write->key : randomUUIDString();
}

void KOZWriteKeys::lost(const std::string& identity, std::string_view method, const std::string& path,
                        const std::optional<Parameters>& parameters, const std::string& key,
                        const std::string& account, bool resend) {
    Write write;
    write.key = key;
    write.digest = KOZUnsettledWrites::digestOf(key, identity);
    write.method = std::string(method);
    write.path = path;
    write.subject = subject(path);
    write.account = account;
    write.parameters = parameters;
    write.resend = resend;
    KOZUnsettledWrites::keep(write);
}

std::vector<KOZWriteKeys::Write> KOZWriteKeys::forgetWhere(const std::string& subject, const std::string& key,
                                                           const std::string& account, std::optional<Write>* own) {
    std::vector<Write> ended;
    for (auto& write : KOZUnsettledWrites::all()) {
        if (!key.empty() && write.key == key) {
            KOZUnsettledWrites::forget(write.key);
            settling_.erase(write.key);
            if (own) *own = std::move(write);
            continue;
        }
        // One being sent again is settled by its own answer.
        if (write.subject != subject || write.account != account || settling_.contains(write.key)) continue;
        KOZUnsettledWrites::forget(write.key);
        ended.push_back(std::move(write));
    }
    return ended;
}

std::vector<KOZWriteKeys::Write> KOZWriteKeys::answered(const std::string& subject, const std::string& key,
                                                        const std::string& account, std::optional<Write>* own) {
    return forgetWhere(subject, key, account, own);
}

std::vector<KOZWriteKeys::Write> KOZWriteKeys::read(std::string_view path, const std::string& account) {
    auto shown = readSubject(path);
    if (!shown) return {};
    return forgetWhere(*shown, "", account, nullptr);
}

std::vector<KOZWriteKeys::Write> KOZWriteKeys::toSettle(const std::string& account) const {
    auto writes = KOZUnsettledWrites::all();
    std::erase_if(writes, [&](const Write& write) {
        return !write.resend || write.account != account || settling_.contains(write.key);
    });
    return writes;
}

void KOZWriteKeys::settling(const std::string& key, bool underWay) {
    if (underWay) settling_.insert(key);
    else settling_.erase(key);
}

void KOZWriteKeys::settled(const std::string& key) {
    settling_.erase(key);
    KOZUnsettledWrites::forget(key);
}

void KOZWriteKeys::forgetSignedIn() {
    for (const auto& write : KOZUnsettledWrites::all()) {
        if (write.account.empty()) continue;
        settling_.erase(write.key);
        KOZUnsettledWrites::forget(write.key);
    }
}
