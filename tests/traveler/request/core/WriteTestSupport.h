#pragma once

// What the tests of writes share: a fixture that sends writes through the
// request layer with the subject their endpoint would declare, the
// writeSettled posts heard, and the forms a secret could be kept in.
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/HeldWrites.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/request/core/KOZWriteKeys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace koz_write_tests {

using Parameters = KOZWriteKeys::Parameters;

class WriteKeysTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        netManager().outbox().forgetForTesting();
    }
    void TearDown() override {
        held.reset();
        settle();
        apiServer().reset();
        netManager().outbox().forgetForTesting();
        netManager().set(std::nullopt);
    }

    // Sends `method` to `path` through the request layer, as a write of
    // `subject` (its path when none is given), with `images` as its photo
    // parts; the outcome's data's "done" member when it succeeds.
    void write(HTTPMethod method, const std::string& path, const Parameters& parameters, Outcome& outcome,
               std::optional<std::string>* done = nullptr, const std::string& subject = {},
               const std::optional<KOZWriteKeys::ImageParameter>& images = std::nullopt) {
        netManager().send(method, path, subject.empty() ? path : subject, parameters, images,
                          [&outcome, done](const KOZNetManager::JSONResult& result) {
                              EXPECT_FALSE(outcome.done) << "completion called twice";
                              outcome.done = true;
                              outcome.success = result.has_value();
                              if (!result) outcome.failure = result.error();
                              else if (done && *result) *done = (**result)["done"].optString();
                          });
    }
    std::vector<std::string> keysOf(const std::string& path) const {
        std::vector<std::string> keys;
        for (const auto& request : apiServer().requests())
            if (request.path == path) keys.push_back(request.header("idempotency-key").value_or("<none>"));
        return keys;
    }
    // `member` signs in with its own token, as the account service does.
    static void signIn(const std::string& member, const std::string& token) {
        netManager().set(token);
        KOZSession::setMember(member);
    }
    std::size_t kept() const { return netManager().outbox().count(); }

    std::optional<HeldWrite> held;
};

// Every writeSettled posted while it lives, in order.
class SettledWrites {
public:
    SettledWrites()
        : token_(NotificationCenter::defaultCenter().addObserver(
              ext::NotificationName::writeSettled, [this](const Notification& note) { posted.push_back(note.userInfo); })) {}
    ~SettledWrites() { NotificationCenter::defaultCenter().removeObserver(token_); }
    SettledWrites(const SettledWrites&) = delete;
    SettledWrites& operator=(const SettledWrites&) = delete;

    // The outcome posted for `key`, "" when none, failing on a second one.
    std::string outcomeOf(const std::string& key) const {
        std::string outcome;
        for (const auto& info : posted) {
            const auto* posted = info.at("key").text();
            if (!posted || *posted != key) continue;
            EXPECT_TRUE(outcome.empty()) << "settled twice: " << key;
            outcome = *info.at("outcome").text();
        }
        return outcome;
    }
    std::vector<Variant::Map> posted;

private:
    NotificationToken token_;
};

inline std::string base64(const std::string& text) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0;
    unsigned value = 0;
    for (const unsigned char c : text) {
        value = (value << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kAlphabet[(value >> bits) & 0x3f];
        }
    }
    if (bits > 0) out += kAlphabet[(value << (6 - bits)) & 0x3f];
    return out;
}

inline std::string percentEncoded(const std::string& text) {
    std::string out;
    char part[4];
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            std::snprintf(part, sizeof part, "%%%02X", c);
            out += part;
        }
    }
    return out;
}

constexpr const char* kToken = "token-of-the-traveller-a";


}  // namespace koz_write_tests
