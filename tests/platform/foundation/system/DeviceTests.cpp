#include "platform/foundation/system/Device.h"

#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include <sys/stat.h>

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

TEST_F(IdentifierForVendor, ALowerCaseOneIsReadAsUpperCase) {
    ScopedTempHome home;
    std::ofstream(home.path() + "/identifierForVendor") << "e621e1f8-c36c-495a-93fc-0c247a3e6e5f\n";
    EXPECT_EQ(device().identifierForVendor(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
}

// ---- A kept file that is no identifier is set aside with one line, never replaced in silence.

struct UnusableCase {
    const char* name;
    void (*make)(const std::string& file);
    const char* why;
};

const UnusableCase kUnusableCases[] = {
    {"NotAUUID", [](const std::string& file) { std::ofstream(file) << "not-a-uuid-at-all-not-a-uuid-at-all"; },
     "does not hold a UUID"},
    {"OneByte", [](const std::string& file) { std::ofstream(file) << "x"; }, "does not hold a UUID"},
    {"Empty", [](const std::string& file) { std::ofstream{file}; }, "does not hold a UUID"},
    {"Huge", [](const std::string& file) { std::ofstream(file) << std::string(1 << 20, 'a'); },
     "is larger than 4096 bytes"},
    {"AFolder", [](const std::string& file) { std::filesystem::create_directory(file); }, "is not a file"},
    {"APipe", [](const std::string& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is not a file"},
    {"ADanglingLink", [](const std::string& file) { std::filesystem::create_symlink(file + ".gone", file); },
     "is not a file"},
};

class UnusableIdentifier : public CaseTest<UnusableCase> {
protected:
    void TearDown() override { UIDevice::current().setIdentifierForVendorAvailable(true); }
};

CASE_TEST(UnusableIdentifier, IsSetAsideWithOneLineAndANewOneIsKept) {
    const auto& c = GetParam();
    ScopedTempHome home;
    const std::string file = home.path() + "/identifierForVendor", aside = file + ".set-aside-1";
    c.make(file);
    testing::internal::CaptureStderr();
    auto id = UIDevice::current().identifierForVendor();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "UIDevice: " + file + " " + c.why + "; set aside as " + aside +
                                                          ", a new vendor identifier is made\n");
    ASSERT_TRUE(id);
    EXPECT_TRUE(std::regex_match(*id, kUUIDv4)) << *id;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_EQ(readFile(file), *id);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << "kept as it was";
    EXPECT_EQ(UIDevice::current().identifierForVendor(), id) << "the new one is the next call's";
}

INSTANTIATE_CASES(Kinds, UnusableIdentifier, kUnusableCases, [](const auto& info) { return std::string(info.param.name); });

// What a write a kill stopped left, found by the next start on the folder.
TEST_F(IdentifierForVendor, ItsHalfWrittenCopiesAreGoneAfterTheFirstCallAndOthersStay) {
    ScopedTempHome home;
    std::ofstream(home.path() + "/identifierForVendor") << "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";
    for (const char* name : {"identifierForVendor.partial-Ab12Cd", "keychain.json.partial-Ab12Cd", "notes"})
        std::ofstream(home.path() + "/" + name) << "x";
    EXPECT_EQ(device().identifierForVendor(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_FALSE(std::filesystem::exists(home.path() + "/identifierForVendor.partial-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(home.path() + "/keychain.json.partial-Ab12Cd")) << "another owner's";
    EXPECT_TRUE(std::filesystem::exists(home.path() + "/notes"));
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
