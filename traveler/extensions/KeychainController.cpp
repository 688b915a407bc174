/*
 * Generates, from one macro, twelve functions that each return a reference to their own constant
 * string.
 */
#include "traveler/extensions/KeychainController.h"

// The function-local static is built once even when threads race on the first call, and does not
// depend on the initialization order of other source files.
#define KOZ_KEYCHAIN_NAME(function, text)   \
    const std::string& function() {         \
        static const std::string value = text; \
        return value;                       \
    }

KOZ_KEYCHAIN_NAME(kSecClassValue, "class")
KOZ_KEYCHAIN_NAME(kSecAttrAccountValue, "acct")
KOZ_KEYCHAIN_NAME(kSecValueDataValue, "v_Data")
KOZ_KEYCHAIN_NAME(kSecAttrGenericValue, "gena")
KOZ_KEYCHAIN_NAME(kSecAttrServiceValue, "svce")
KOZ_KEYCHAIN_NAME(kSecAttrAccessValue, "pdmn")
KOZ_KEYCHAIN_NAME(kSecMatchLimitValue, "m_Limit")
KOZ_KEYCHAIN_NAME(kSecReturnDataValue, "r_Data")
KOZ_KEYCHAIN_NAME(kSecMatchLimitOneValue, "m_LimitOne")
KOZ_KEYCHAIN_NAME(kSecAttrAccessGroupValue, "agrp")
KOZ_KEYCHAIN_NAME(kSecClassGenericPasswordValue, "genp")
KOZ_KEYCHAIN_NAME(serviceIdentifier, "KozunaTraveler.Keychain")

#undef KOZ_KEYCHAIN_NAME
