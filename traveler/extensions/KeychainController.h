#pragma once

#include <string>

// A placeholder the application keeps beside the device identifier's
// keychain item (UUIDClass): it has no state and no operations.
class KeychainController {
public:
    KeychainController() = default;
};

// The keychain's attribute names, as the platform's Security constants spell
// them, and the service name the controller is known by. Made on first use;
// nothing reads them yet.
const std::string& kSecClassValue();
const std::string& kSecAttrAccountValue();
const std::string& kSecValueDataValue();
const std::string& kSecAttrGenericValue();
const std::string& kSecAttrServiceValue();
const std::string& kSecAttrAccessValue();
const std::string& kSecMatchLimitValue();
const std::string& kSecReturnDataValue();
const std::string& kSecMatchLimitOneValue();
const std::string& kSecAttrAccessGroupValue();
const std::string& kSecClassGenericPasswordValue();
const std::string& serviceIdentifier();
