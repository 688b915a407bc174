#include "platform/foundation/system/Device.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

// A namespace of its own: the program compiles its sources in unity batches.
namespace device_tests {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Upper-case 8-4-4-4-12 hexadecimal, version 4, RFC 4122 variant.
const std::regex kUUIDv4("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");

class IdentifierForVendor : public testing::Test {
protected:
    void TearDown() override { UIDevice::current().setIdentifierForVendorAvailable(true); }
    UIDevice& device() { return UIDevice::current(); }
};

TEST_F(IdentifierForVendor, IsAVersion4UUIDMadeOnceAndKeptInTheDataFolder) {
    ScopedTempHome first;
    auto id = device().identifierForVendor();
    ASSERT_TRUE(id);
    EXPECT_TRUE(std::regex_match(*id, kUUIDv4)) << *id;
    EXPECT_EQ(device().identifierForVendor(), id);
    EXPECT_EQ(readFile(first.path() + "/identifierForVendor"), *id);

    std::optional<std::string> other;
    {
        ScopedTempHome second;
        other = device().identifierForVendor();
    }
    ASSERT_TRUE(other);
    EXPECT_NE(*other, *id);
    // Back in the first data folder, as after a relaunch: the kept one.
    EXPECT_EQ(device().identifierForVendor(), id);
}

TEST_F(IdentifierForVendor, TheTestHookMakesItAbsentWithoutLosingTheKeptOne) {
    ScopedTempHome home;
    auto id = device().identifierForVendor();
    device().setIdentifierForVendorAvailable(false);
    EXPECT_EQ(device().identifierForVendor(), std::nullopt);
    device().setIdentifierForVendorAvailable(true);
    EXPECT_EQ(device().identifierForVendor(), id);
}

TEST_F(IdentifierForVendor, AKeptFileThatIsNotAUUIDIsReplacedAndALowerCaseOneIsReadAsUpperCase) {
    ScopedTempHome home;
    const std::string file = home.path() + "/identifierForVendor";
    std::ofstream(file) << "not-a-uuid-at-all-not-a-uuid-at-all";
    testing::internal::CaptureStderr();
    auto id = device().identifierForVendor();
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(id);
    EXPECT_TRUE(std::regex_match(*id, kUUIDv4)) << *id;
    EXPECT_EQ(readFile(file), *id);

    std::ofstream(file) << "e621e1f8-c36c-495a-93fc-0c247a3e6e5f\n";
    EXPECT_EQ(device().identifierForVendor(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
}

TEST_F(IdentifierForVendor, IsAbsentWhenItCannotBeKept) {
    ScopedTempHome home;
    std::ofstream(home.path() + "/blocker") << "x";
    const std::string unusable = home.path() + "/blocker/home";
    const std::string previous = std::getenv("KOZ_HOME");
    setenv("KOZ_HOME", unusable.c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(device().identifierForVendor(), std::nullopt);
    testing::internal::GetCapturedStderr();
    setenv("KOZ_HOME", previous.c_str(), 1);
}

TEST(DeviceOrientationRequests, AreWantedWhileBeginsOutnumberEnds) {
    auto& device = UIDevice::current();
    EXPECT_FALSE(device.isGeneratingDeviceOrientationNotifications());
    device.beginGeneratingDeviceOrientationNotifications();
    device.beginGeneratingDeviceOrientationNotifications();
    device.endGeneratingDeviceOrientationNotifications();
    EXPECT_TRUE(device.isGeneratingDeviceOrientationNotifications());
    device.endGeneratingDeviceOrientationNotifications();
    device.endGeneratingDeviceOrientationNotifications();
    EXPECT_FALSE(device.isGeneratingDeviceOrientationNotifications()) << "an extra end does not go below none";
    device.beginGeneratingDeviceOrientationNotifications();
    EXPECT_TRUE(device.isGeneratingDeviceOrientationNotifications());
    device.endGeneratingDeviceOrientationNotifications();
}

}  // namespace

}  // namespace device_tests
