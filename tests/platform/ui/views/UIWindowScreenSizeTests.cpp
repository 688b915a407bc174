#include "platform/ui/views/UIWindow.h"

#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace ui_window_screen_size_tests {

namespace {

using Side = UIWindow::ScreenSide;

// A side of the stand-in's screen is one a phone's screen has: a plain
// number of whole or half points, a width from 320 to 480 and a height from
// 480 to 1024. Anything else (no number, none a phone has, a side that would
// leave no room for a list) is refused, never read as the default.
struct ScreenSideCase {
    const char* name;
    Side side;
    const char* text;
    std::optional<CGFloat> points;  // none: refused
};

const ScreenSideCase kScreenSideCases[] = {
    {"TheDefaultPhonesWidth", Side::width, "375", 375},
    {"AHalfPoint", Side::width, "414.5", 414.5},
    {"AWholeNumberWrittenWithAFraction", Side::height, "667.0", 667},
    {"TheNarrowestWidth", Side::width, "320", 320},
    {"TheWidestWidth", Side::width, "480", 480},
    {"TheShortestHeight", Side::height, "480", 480},
    {"TheTallestHeight", Side::height, "1024", 1024},
    {"NarrowerThanAnyPhone", Side::width, "319.5", std::nullopt},
    {"WiderThanAnyPhone", Side::width, "480.5", std::nullopt},
    {"ShorterThanAnyPhone", Side::height, "479.5", std::nullopt},
    {"TallerThanAnyPhone", Side::height, "1024.5", std::nullopt},
    {"AHeightOfTwo", Side::height, "2", std::nullopt},
    // A height's number is no width: each side has its own range.
    {"AHeightsNumberAsAWidth", Side::width, "667", std::nullopt},
    {"AQuarterPoint", Side::width, "375.25", std::nullopt},
    {"Zero", Side::width, "0", std::nullopt},
    {"Negative", Side::height, "-5", std::nullopt},
    {"NotANumber", Side::width, "nan", std::nullopt},
    {"Infinity", Side::height, "inf", std::nullopt},
    {"AWord", Side::width, "abc", std::nullopt},
    {"AnExponentPastAnySize", Side::width, "1e308", std::nullopt},
    {"AnExponentInRange", Side::width, "3.75e2", std::nullopt},
    {"ElevenDigits", Side::height, "99999999999", std::nullopt},
    {"MoreDigitsThanADoubleHolds", Side::width, "1000000000000000000000000000000000000000000000000000000000000000000"
                                                "0000000000000000000000000000000000000000000000000000000000000000000"
                                                "00000000000000000000000000000000000000000000000000000000000000000000"
                                                "00000000000000000000000000000000000000000000000000000000000000000000"
                                                "000000000000000000000000000000000000000000",
     std::nullopt},
    {"Hexadecimal", Side::width, "0x177", std::nullopt},
    {"APlusSign", Side::width, "+375", std::nullopt},
    {"ALeadingBlank", Side::width, " 375", std::nullopt},
    {"AUnit", Side::width, "375pt", std::nullopt},
    {"Empty", Side::width, "", std::nullopt},
};

class ScreenSideTest : public CaseTest<ScreenSideCase> {};

CASE_TEST(ScreenSideTest, ReadsOnlyASizeAPhonesScreenHas) {
    const auto& row = GetParam();
    std::string error;
    EXPECT_EQ(UIWindow::readScreenSide(row.side, row.text, error), row.points);
    const std::string setting = row.side == Side::width ? "KOZ_SCREEN_WIDTH: " : "KOZ_SCREEN_HEIGHT: ";
    if (row.points) {
        EXPECT_EQ(error, "");
    } else {
        // One line naming the setting, what it takes and what it was given.
        EXPECT_TRUE(error.starts_with(setting)) << error;
        EXPECT_TRUE(error.ends_with(std::string(", not ") + row.text)) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

INSTANTIATE_CASES(Sides, ScreenSideTest, kScreenSideCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenSideTest, TheRefusalSaysTheRange) {
    std::string width, height;
    UIWindow::readScreenSide(Side::width, "abc", width);
    UIWindow::readScreenSide(Side::height, "2", height);
    EXPECT_EQ(width, "KOZ_SCREEN_WIDTH: the screen's width is a number of points a phone's screen has, 320 to 480 in "
                     "whole or half points, not abc");
    EXPECT_EQ(height, "KOZ_SCREEN_HEIGHT: the screen's height is a number of points a phone's screen has, 480 to "
                      "1024 in whole or half points, not 2");
}

// The environment as a start reads it: unset or empty keeps the default, the
// first side refused is the one said.
struct ScreenSettingsCase {
    const char* name;
    const char* width;   // null: unset
    const char* height;  // null: unset
    const char* refused;  // the line's beginning; null: none
};

const ScreenSettingsCase kScreenSettingsCases[] = {
    {"Unset", nullptr, nullptr, nullptr},
    {"EmptyKeepsTheDefault", "", "", nullptr},
    {"ANarrowPhone", "320", "568", nullptr},
    {"TheWidthRefused", "abc", "667", "KOZ_SCREEN_WIDTH: "},
    {"TheHeightRefused", "375", "2", "KOZ_SCREEN_HEIGHT: "},
    {"BothRefusedTheWidthSaid", "0", "0", "KOZ_SCREEN_WIDTH: "},
};

class ScreenSettingsTest : public CaseTest<ScreenSettingsCase> {
protected:
    static void put(const char* name, const char* value) { setOrUnsetEnv(name, value); }
    void SetUp() override {
        saved_[0] = read("KOZ_SCREEN_WIDTH");
        saved_[1] = read("KOZ_SCREEN_HEIGHT");
    }
    void TearDown() override {
        put("KOZ_SCREEN_WIDTH", saved_[0] ? saved_[0]->c_str() : nullptr);
        put("KOZ_SCREEN_HEIGHT", saved_[1] ? saved_[1]->c_str() : nullptr);
    }

private:
    static std::optional<std::string> read(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // The program's own screen (CTest sets a narrow one for some programs).
    std::optional<std::string> saved_[2];
};

CASE_TEST(ScreenSettingsTest, RefusesTheFirstSideNoPhoneHas) {
    const auto& row = GetParam();
    put("KOZ_SCREEN_WIDTH", row.width);
    put("KOZ_SCREEN_HEIGHT", row.height);
    const std::string error = UIWindow::screenSettingsError();
    if (row.refused) {
        EXPECT_TRUE(error.starts_with(row.refused)) << error;
    } else {
        EXPECT_EQ(error, "");
    }
}

INSTANTIATE_CASES(Settings, ScreenSettingsTest, kScreenSettingsCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace ui_window_screen_size_tests
