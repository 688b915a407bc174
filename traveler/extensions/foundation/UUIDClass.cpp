#include "traveler/extensions/foundation/UUIDClass.h"

#include "platform/foundation/system/Device.h"
#include "platform/security/Keychain.h"

#include <cstdio>

namespace {

constexpr std::string_view kIdentifier = "UUID";

KeychainQuery itemQuery() {
    return {.generic = std::string(kIdentifier)};
}

// Keeps `account` as the item's account: updates the item when it exists,
// adds the fresh item otherwise. Never logs the identifier.
void storeAccount(const std::string& account) {
    auto& keychain = Keychain::standard();
    KeychainStatus status = keychain.update(itemQuery(), {.account = account});
    if (status == KeychainStatus::itemNotFound) {
        status = keychain.add({.account = account, .generic = std::string(kIdentifier)});
    }
    if (status != KeychainStatus::success) {
        std::fprintf(stderr, "UUIDClass: the keychain did not keep the device identifier\n");
    }
}

}  // namespace

std::optional<std::string> UUIDClass::getUUID() {
    // Every launch asks here: the vendor identifier's half-written copies go
    // even when the keychain answers and its file is never read.
    UIDevice::current().removeLeftovers();
    auto item = Keychain::standard().find(itemQuery());
    if (item && !item->account.empty()) return item->account;
    auto vendor = UIDevice::current().identifierForVendor();
    if (!vendor || vendor->empty()) return std::nullopt;
    storeAccount(*vendor);
    return vendor;
}
