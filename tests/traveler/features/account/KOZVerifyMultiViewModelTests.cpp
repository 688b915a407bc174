#include "traveler/features/account/KOZVerifyMultiViewModel.h"

#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Model = KOZVerifyMultiViewModel;

// A view model whose handlers write what they hear into `heard`.
struct Recorded {
    explicit Recorded(const KOZVerifyMultiViewParam& param)
        : model(
              param, [this](Model::Mode mode) { heard.push_back("mode " + std::to_string(mode.rawValue())); },
              [this](Model::PhoneStep step) { heard.push_back("phone " + std::to_string(step.rawValue())); },
              [this](Model::EmailStep step) { heard.push_back("email " + std::to_string(step.rawValue())); }) {}
    std::vector<std::string> heard;
    Model model;
};

TEST(KOZVerifyMultiViewModelTests, CopiesTheParameterAndStartsAtTheFirstStepsWithoutTellingAnyone) {
    struct Case {
        const char* name;
        KOZVerifyMultiViewParam param;
    } cases[] = {
        {"EveryField", {Model::Mode::emailMulti, "a@b.co", "secret1", 42, SignUpType::naver, "tok"}},
        {"NoOptionals", {Model::Mode::phoneNumberSingle, "", std::nullopt, std::nullopt, SignUpType::email, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorded r(c.param);
        EXPECT_EQ(r.model.mode(), c.param.mode);
        EXPECT_EQ(r.model.phoneStep(), Model::PhoneStep::input);
        EXPECT_EQ(r.model.emailStep(), Model::EmailStep::ready);
        EXPECT_EQ(r.model.email, c.param.email);
        EXPECT_EQ(r.model.password, c.param.password);
        EXPECT_EQ(r.model.userId, c.param.userId);
        EXPECT_EQ(r.model.token, c.param.token);
        EXPECT_EQ(r.model.signUpType, std::optional<SignUpType>(c.param.signUpType));
        EXPECT_TRUE(r.heard.empty());
    }
}

TEST(KOZVerifyMultiViewModelTests, EveryAssignmentTellsOnlyItsOwnHandlerOnceAfterStoring) {
    Recorded r(KOZVerifyMultiViewParam{Model::Mode::phoneNumberMulti, "a@b.co"});
    // The handler reads the stored value back: it must already be there.
    std::vector<std::string> storedWhenTold;
    r.model.updatePhoneStepHandler = [&](Model::PhoneStep step) {
        r.heard.push_back("phone " + std::to_string(step.rawValue()));
        storedWhenTold.push_back(std::to_string(r.model.phoneStep().rawValue()));
    };

    r.model.setPhoneStep(Model::PhoneStep::verify);
    r.model.setPhoneStep(Model::PhoneStep::verify);
    r.model.setMode(Model::Mode::phoneNumberMulti);
    r.model.setMode(Model::Mode::emailMulti);
    r.model.setEmailStep(Model::EmailStep::verify);
    r.model.password = "other";
    r.model.userId = 9;

    EXPECT_EQ(r.heard, (std::vector<std::string>{"phone 1", "phone 1", "mode 0", "mode 1", "email 1"}));
    EXPECT_EQ(storedWhenTold, (std::vector<std::string>{"1", "1"}));
}

TEST(KOZVerifyMultiViewModelTests, RawValuesOutsideTheCasesGiveNone) {
    EXPECT_EQ(Model::Mode::fromRawValue(0), Model::Mode::phoneNumberMulti);
    EXPECT_EQ(Model::Mode::fromRawValue(1), Model::Mode::emailMulti);
    EXPECT_EQ(Model::Mode::fromRawValue(2), Model::Mode::phoneNumberSingle);
    EXPECT_FALSE(Model::Mode::fromRawValue(3));
    EXPECT_FALSE(Model::Mode::fromRawValue(-1));
    EXPECT_EQ(Model::PhoneStep::fromRawValue(1), Model::PhoneStep::verify);
    EXPECT_FALSE(Model::PhoneStep::fromRawValue(2));
    EXPECT_EQ(Model::EmailStep::fromRawValue(0), Model::EmailStep::ready);
    EXPECT_FALSE(Model::EmailStep::fromRawValue(2));
}

TEST(KOZVerifyMultiViewModelTests, TitleStyleIsRegularFourteenInGray800Only) {
    Recorded r(KOZVerifyMultiViewParam{});
    TextStyle expected;
    expected.font = ext::font::regular(14);
    expected.color = ColorName::gray800.color();
    EXPECT_EQ(r.model.titleStyle, expected);
}

}  // namespace
