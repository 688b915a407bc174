#include "traveler/features/screens/KOZNoticeAccessPermissionViewController.h"

#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AccessNoticeTest : public ::testing::Test {
protected:
    void SetUp() override { resetApplicationStateForTesting(); }
    void TearDown() override { resetApplicationStateForTesting(); }

    // The points of the page's labels other than the lead sentence, in order.
    static std::vector<CGFloat> otherSizes(KOZNoticeAccessPermissionViewController& notice) {
        std::vector<CGFloat> sizes;
        for (const auto& label : KOZNoticeAccessPermissionViewController::getLabelsInView(notice.view())) {
            if (label != notice.firstCommentLabel()) sizes.push_back(label->font().pointSize());
        }
        return sizes;
    }

    ScopedTempHome home;
};

struct SizeCase {
    const char* name;
    CGFloat deviceClass;
    CGFloat change;
};

class AccessNoticeSizeTest : public AccessNoticeTest, public WithCase<SizeCase> {};

CASE_TEST(AccessNoticeSizeTest, ScalesEveryLabelToTheDeviceButTheLeadSentence) {
    auto reference = std::make_shared<KOZNoticeAccessPermissionViewController>();
    reference->deviceClass = 6.0;
    const auto unscaled = otherSizes(*reference);
    ASSERT_EQ(unscaled.size(), 7u) << "the title, the five labels inside the stack, the button's title";

    auto notice = std::make_shared<KOZNoticeAccessPermissionViewController>();
    notice->deviceClass = GetParam().deviceClass;
    std::vector<CGFloat> expected;
    for (CGFloat size : unscaled) expected.push_back(size + GetParam().change);
    EXPECT_EQ(otherSizes(*notice), expected);

    const auto& lead = notice->firstCommentLabel()->attributedText();
    ASSERT_TRUE(lead);
    EXPECT_EQ(lead->string(),
              "2017년 3월 23일 시행되는 정보통신망법 및 시행령 개정에 따라 코주나는 서비스에 꼭 필요한 항목에만 필수 "
              "접근하고 있음을 알려드립니다.");
    for (const auto& run : lead->runs()) {
        auto font = attributeValue<UIFont>(run.attributes, NSAttributedStringKey::font);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->pointSize(), 14);
    }
}

INSTANTIATE_CASES(Cases, AccessNoticeSizeTest,
                  {SizeCase{"NarrowScreen", 5.0, -2}, SizeCase{"Class6", 6.0, 0},
                   SizeCase{"Class6Point4", 6.4, 0}, SizeCase{"Class6Point5", 6.5, 1.5}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccessNoticeTest, FindsLabelsInContainersButNotInsideALabel) {
    auto root = std::make_shared<UIView>();
    auto first = std::make_shared<UILabel>();
    auto box = std::make_shared<UIView>();
    auto stack = std::make_shared<UIStackView>();
    auto deep = std::make_shared<UILabel>();
    auto inLabel = std::make_shared<UILabel>();
    auto last = std::make_shared<UILabel>();
    root->addSubview(first);
    first->addSubview(inLabel);
    root->addSubview(box);
    box->addSubview(stack);
    stack->addArrangedSubview(deep);
    root->addSubview(last);
    EXPECT_EQ(KOZNoticeAccessPermissionViewController::getLabelsInView(root),
              (std::vector<std::shared_ptr<UILabel>>{first, deep, last}));
}

TEST_F(AccessNoticeTest, LoadingMarksTheRunAndEveryConfirmStoresAndHandsBack) {
    auto notice = std::make_shared<KOZNoticeAccessPermissionViewController>();
    int handed = 0;
    notice->completionHandler = [&] { ++handed; };
    EXPECT_FALSE(didPresentAccessPermission());
    notice->loadViewIfNeeded();
    EXPECT_TRUE(didPresentAccessPermission());
    EXPECT_FALSE(KOZUserDefault::boolean(KOZKeys::showedAccessPermision));
    notice->confirmButton()->simulateTap();
    notice->confirmButton()->simulateTap();
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::showedAccessPermision), std::optional<bool>(true));
    EXPECT_EQ(handed, 2);
}

}  // namespace
