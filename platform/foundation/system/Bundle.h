#pragma once

#include "platform/foundation/values/Variant.h"

#include <string>
#include <string_view>

// The application bundle: its information dictionary and where its resources
// lie. The dictionary starts from the application's built-in values and can be
// changed by configuration (and by tests).
class Bundle {
public:
    static Bundle& main();

    const Variant::Map& infoDictionary() const { return info_; }
    // The value for a key of the information dictionary; null when missing.
    const Variant& object(std::string_view infoDictionaryKey) const;
    void setInfo(std::string_view key, Variant value);
    void removeInfo(std::string_view key);

    // The folder of bundled resources: KOZ_RESOURCES when set, else the
    // resources folder of the source tree the program was built from.
    std::string resourcePath() const;

private:
    Bundle();
    Variant::Map info_;
};
