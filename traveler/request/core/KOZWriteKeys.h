#pragma once

#include "platform/foundation/values/Data.h"
#include "platform/foundation/values/Variant.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The keys the server knows the application's writes by. Every write (POST,
// PUT, DELETE) goes out with an "Idempotency-Key" header holding a key made
// on the device (a random UUID): the server answers a key it has seen with
// what it did the first time, without doing it again.
//
// A key lives as long as the write's outcome is not known. A write whose
// answer was lost on every try (lost()) keeps its key, so the same write
// sent again (the same method, path and parameters: the traveller tapping
// again) carries it and learns what was done rather than doing it twice.
// An answer to any write of the same path (answered()) forgets the lost
// ones there: a removal answered after a lost addition, then the addition
// again, is a new write, never the old one's answer replayed over the
// removal.
//
// Owned by KOZNetManager; main thread only. Holds only keys and the writes'
// identities, which are never logged.
class KOZWriteKeys {
public:
    using Parameters = Variant::Map;
    using ImageParameter = std::map<std::string, Data>;

    // The header the key travels in.
    static constexpr std::string_view header = "Idempotency-Key";

    // The identity of one write: its method, path, parameters and image
    // parts, the same text for the same write.
    static std::string identity(std::string_view method, const std::string& path,
                                const std::optional<Parameters>& parameters,
                                const std::optional<ImageParameter>& imageParameter);

    // The key of the write `identity` to `path`: the lost one's when the
    // same write's answer was lost and nothing of that path was answered
    // since, else a new one.
    std::string keyFor(const std::string& identity, const std::string& path);
    // The write's answer was lost on every try: its key stays for the same
    // write sent again.
    void lost(const std::string& identity, const std::string& path, const std::string& key);
    // A write to `path` was answered: every lost write there is forgotten.
    void answered(const std::string& path);

    // How many writes keep their key for a try again.
    std::size_t lostCount() const { return lost_.size(); }
    // Only tests call it: nothing is kept, as in a fresh process.
    void forgetForTesting() { lost_.clear(); }

private:
    struct Lost {
        std::string path;
        std::string key;
    };
    // By identity.
    std::map<std::string, Lost> lost_;
};
