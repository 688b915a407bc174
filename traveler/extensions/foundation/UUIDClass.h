#pragma once

#include <optional>
#include <string>

// The device identifier the server and the analytics library know this device
// by. It lives in the keychain (a generic-password item whose generic
// attribute is "UUID" and whose account is the identifier), not in the
// application's files: the first call takes the vendor identifier
// (UIDevice::identifierForVendor, 36 upper-case hexadecimal characters in five
// groups) and keeps it; every later call gives the kept text, whatever the
// vendor identifier has become since. A kept empty account counts as none.
//
// Nothing when the platform gives no vendor identifier and none is kept; then
// nothing is written. Stateless; main thread.
class UUIDClass {
public:
    UUIDClass() = delete;
    static std::optional<std::string> getUUID();
};
