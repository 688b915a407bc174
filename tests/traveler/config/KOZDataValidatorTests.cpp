/*
 * Checks that KOZDataValidator::userName answers the message to show for a name, or nothing when
 * the name will do. A name that is blank once trimmed is asked for, and one of fewer than three
 * characters is told to be longer.
 */
#include "traveler/config/KOZDataValidator.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_data_validator_tests {

namespace {

constexpr const char* kAskName = "이름을 입력해주세요.";
constexpr const char* kTooShort = "이름은 3자 이상 입력해 주세요.";

struct NameCase {
    const char* label;
    std::string_view text;
    std::optional<std::string> message;
};

// Characters are counted as a reader sees them, not as code points. Four jamo compose to two
// syllables, and a flag of two code points plus a family of five count as two, so both are too
// short; "a b" reaches three with its inner blank.
const NameCase kNameCases[] = {
    {"empty", "", kAskName},
    {"blanksAndLineBreak", "  \n\t ", kAskName},
    {"ideographicSpaceOnly", "\u3000", kAskName},
    {"oneSyllable", "김", kTooShort},
    {"twoLettersInBlanks", "  ab  ", kTooShort},
    {"twoSyllables", "\n김철\n", kTooShort},
    {"decomposedSyllablesCountAsTwo", "\u1100\u1161\u1102\u1161", kTooShort},
    {"threeSyllables", "김철수", std::nullopt},
    {"threeLetters", " Kim ", std::nullopt},
    {"innerBlankCounts", "a b", std::nullopt},
    {"flagsAndFamilyAreOneEach", "\U0001F1F0\U0001F1F7\U0001F468\u200D\U0001F469\u200D\U0001F467", kTooShort},
};

class UserNameTest : public CaseTest<NameCase> {};

CASE_TEST(UserNameTest, AnswersTheMessageToShow) {
    const auto& c = GetParam();
    EXPECT_EQ(KOZDataValidator::userName(c.text), c.message);
}

INSTANTIATE_CASES(Names, UserNameTest, kNameCases,
                  [](const auto& info) { return std::string(info.param.label); });

}  // namespace

}  // namespace koz_data_validator_tests
