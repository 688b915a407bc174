#pragma once

#include "platform/foundation/system/DataDirectory.h"
#include "platform/foundation/values/Variant.h"

#include <cstddef>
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
    // The whole of the resource `name` (a path inside resourcePath()) in
    // `bytes`, read by the rule of a path a setting names
    // (DataDirectory::readNamedFile: a pipe, a device or a folder refused
    // unopened, a file past `limit` bytes unread). One that cannot be read,
    // or is not there unless it is `optional`, is said in one line on
    // stderr, once a run for that file and why: "Bundle: cannot read the
    // resource <path> (is not a file)". Any thread.
    DataDirectory::Open resource(std::string_view name, std::string& bytes, std::size_t limit,
                                 bool optional = false) const;

private:
    Bundle();
    Variant::Map info_;
};
