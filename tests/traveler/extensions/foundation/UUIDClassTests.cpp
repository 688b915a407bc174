/*
 * Checks how an identifier is taken from the keychain or, when none is kept there, from the
 * device, and then stored for later calls. Each test works in its own temporary home, asks for the
 * identifier and inspects the answer, and most also look at what is left in the keychain or on
 * disk. The switch for the vendor identifier sits on a shared device object and outlives a test,
 * so it is turned back on after each one.
 */
#include "traveler/extensions/foundation/UUIDClass.h"

#include "platform/foundation/system/Device.h"
#include "platform/security/Keychain.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

class UUIDClassTest : public ::testing::Test {
protected:
    void TearDown() override { UIDevice::current().setIdentifierForVendorAvailable(true); }

    // Searches by the generic tag alone, so it finds the item whatever its account is; the account
    // is where the identifier is kept.
    static std::optional<KeychainItem> uuidItem() { return Keychain::standard().find({.generic = std::string("UUID")}); }

    // The keychain file is replaced on every write, so a new inode means a write.
    ino_t keychainInode() const {
        // Zero stands for no file, which lets a test tell that nothing has been written at all.
        struct stat info {};
        if (::stat((home_.path() + "/keychain.json").c_str(), &info) != 0) return 0;
        return info.st_ino;
    }

    ScopedTempHome home_;
};

TEST_F(UUIDClassTest, FirstCallKeepsTheVendorIdentifier) {
    auto vendor = UIDevice::current().identifierForVendor();
    ASSERT_TRUE(vendor.has_value());
    auto uuid = UUIDClass::getUUID();
    ASSERT_TRUE(uuid.has_value());
    EXPECT_EQ(*uuid, *vendor);
    EXPECT_TRUE(std::regex_match(*uuid, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")));
    auto item = uuidItem();
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->account, *uuid);
    EXPECT_EQ(item->generic, "UUID");
    EXPECT_TRUE(item->data.empty());
}

TEST_F(UUIDClassTest, SecondCallReadsTheSameValueWithoutWriting) {
    auto first = UUIDClass::getUUID();
    ASSERT_TRUE(first.has_value());
    ino_t afterFirst = keychainInode();
    // Without this, two missing files would both give 0 and the comparison below would pass for
    // nothing.
    ASSERT_NE(afterFirst, 0u);
    EXPECT_EQ(UUIDClass::getUUID(), first);
    EXPECT_EQ(keychainInode(), afterFirst);
}

TEST_F(UUIDClassTest, KeptIdentifierWinsOverAChangedVendorIdentifier) {
    ASSERT_EQ(Keychain::standard().add({.account = "11111111-2222-3333-4444-555555555555", .generic = "UUID"}),
              KeychainStatus::success);
    EXPECT_EQ(UUIDClass::getUUID(), "11111111-2222-3333-4444-555555555555");
    // With the device unable to give an identifier, the same answer can only come from the
    // keychain.
    UIDevice::current().setIdentifierForVendorAvailable(false);
    EXPECT_EQ(UUIDClass::getUUID(), "11111111-2222-3333-4444-555555555555");
}

// A kill during a write of the vendor identifier's file leaves a copy of
// its own beside it; the launch removes it though the keychain answers.
TEST_F(UUIDClassTest, AHalfWrittenVendorIdentifierGoesWhileTheKeychainHoldsTheIdentifier) {
    ASSERT_EQ(Keychain::standard().add({.account = "11111111-2222-3333-4444-555555555555", .generic = "UUID"}),
              KeychainStatus::success);
    const std::string kept = home_.path() + "/identifierForVendor";
    const std::string leftover = kept + ".partial-Ab12Cd";
    std::ofstream(kept) << "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";
    std::ofstream(leftover) << "E621E1F8-C36C";
    EXPECT_EQ(UUIDClass::getUUID(), "11111111-2222-3333-4444-555555555555");
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(std::filesystem::exists(kept)) << "the identifier's own file stays";
}

TEST_F(UUIDClassTest, KeptEmptyAccountCountsAsNone) {
    ASSERT_EQ(Keychain::standard().add({.account = "", .generic = "UUID"}), KeychainStatus::success);
    auto uuid = UUIDClass::getUUID();
    ASSERT_TRUE(uuid.has_value());
    EXPECT_EQ(uuid, UIDevice::current().identifierForVendor());
    // The item with the empty account no longer answers the search; the new identifier does, so a
    // later call finds it kept.
    EXPECT_EQ(uuidItem()->account, *uuid);
}

TEST_F(UUIDClassTest, NoVendorIdentifierAndNoneKeptGivesNothingAndWritesNothing) {
    UIDevice::current().setIdentifierForVendorAvailable(false);
    EXPECT_EQ(UUIDClass::getUUID(), std::nullopt);
    EXPECT_FALSE(uuidItem().has_value());
    EXPECT_EQ(keychainInode(), 0u);
}

}  // namespace
