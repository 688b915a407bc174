#include "traveler/features/offer_detail/KOZNewOfferDetailExtraNoticeItemViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailHotDealHowToUseViewController.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "tests/traveler/features/offer_detail/OfferDetailPagesTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text with each run's look marked where it changes: <H> heading
// (gray800), <A> accent (blue500), <B> body (gray600).
std::string markedLooks(const NSAttributedString& text) {
    std::string marked;
    for (const auto& run : text.runs()) {
        const auto* color = attributeValue<UIColor>(run.attributes, NSAttributedStringKey::foregroundColor);
        std::string look = "<?>";
        if (color && *color == ColorName::gray800.color()) look = "<H>";
        else if (color && *color == ColorName::blue500.color()) look = "<A>";
        else if (color && *color == ColorName::gray600.color()) look = "<B>";
        marked += look + text.attributedSubstring(run.range).string();
    }
    return marked;
}

class HotDealHowToUseTextTest : public CaseTest<OfferTextCase> {};

CASE_TEST(HotDealHowToUseTextTest, BuildsTheHeadingsAndTheOffersTextsInTheirLooks) {
    auto offer = offerDetailPagesModel<KOZOffer>(GetParam().offer);
    EXPECT_EQ(markedLooks(KOZNewOfferDetailHotDealHowToUseViewController::howToUseText(*offer)), GetParam().text);
}

const OfferTextCase kHowToUseCases[] = {
    {"NothingGiven", R"({"type": "hotdeal"})",
     "<H>사용방법\n\n가격포함 (포함사항)<B>\n없음<H>\n\n여행자 부담 (불포함사항)<B>\n없음"},
    {"EverythingGiven",
     R"({"type": "hotdeal", "type_message": "모바일 바우처\r\n현장 제시", "attention": " 예약 필수 \r",
         "extra_info": "\n주차 불가", "including_service": "조식\r\n", "excluding_service": " 팁 "})",
     "<H>사용방법<A>\n모바일 바우처\n현장 제시<B>\n\n예약 필수\n\n주차 불가<H>\n\n가격포함 (포함사항)<B>\n조식"
     "<H>\n\n여행자 부담 (불포함사항)<B>\n팁"},
    // Presence alone adds a part: an empty type message still adds its line break.
    {"EmptyTextsStillAddTheirBreaks", R"({"type": "hotdeal", "type_message": "", "attention": "\r\n"})",
     "<H>사용방법<A>\n<B>\n\n<H>\n\n가격포함 (포함사항)<B>\n없음<H>\n\n여행자 부담 (불포함사항)<B>\n없음"},
    {"BlankListsReadAsNone", R"({"type": "hotdeal", "including_service": " \r\n\r ", "excluding_service": ""})",
     "<H>사용방법\n\n가격포함 (포함사항)<B>\n없음<H>\n\n여행자 부담 (불포함사항)<B>\n없음"},
    {"TextsOfTheWrongTypeAreMissing", R"({"type": "eticket", "attention": 3, "including_service": ["x"]})",
     "<H>사용방법\n\n가격포함 (포함사항)<B>\n없음<H>\n\n여행자 부담 (불포함사항)<B>\n없음"},
};

INSTANTIATE_CASES(Offers, HotDealHowToUseTextTest, kHowToUseCases,
                  offerTextCaseName);

TEST(HotDealHowToUsePageTest, ShowsItsTextAtTheTopUnderItsTitleAndEmptyWithoutAnOffer) {
    auto page = std::make_shared<KOZNewOfferDetailHotDealHowToUseViewController>();
    page->setOffer(offerDetailPagesModel<KOZOffer>(R"({"type": "hotdeal", "attention": "예약 필수"})"));
    auto navigation = std::make_shared<UINavigationController>(page);
    navigation->setNavigationBarHidden(true);
    navigation->beginAppearanceTransition(true, false);
    navigation->endAppearanceTransition();
    auto textView = page->howToUseTextView.lock();
    ASSERT_TRUE(textView);
    EXPECT_EQ(textView->attributedText(),
              KOZNewOfferDetailHotDealHowToUseViewController::howToUseText(*page->offer()));
    auto title = std::dynamic_pointer_cast<UILabel>(page->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text().value_or(title->attributedText() ? title->attributedText()->string() : ""),
              "사용방법 ・ 포함/불포함 사항");
    EXPECT_FALSE(navigation->isNavigationBarHidden()) << "the page shows the bar it is pushed under";

    textView->setContentOffset(CGPoint{0, 300});
    page->layoutView();
    EXPECT_EQ(textView->contentOffset().y, 0) << "laid out again, the page returns to the top of its text";

    auto bare = std::make_shared<KOZNewOfferDetailHotDealHowToUseViewController>();
    bare->loadViewIfNeeded();
    EXPECT_EQ(bare->howToUseTextView.lock()->attributedText().string(), "");
}

class ExtraNoticePageTest : public CaseTest<OfferTextCase> {};

CASE_TEST(ExtraNoticePageTest, ShowsTheNoticeOfItsKindInTheNoticeLook) {
    auto page = std::make_shared<KOZNewOfferDetailExtraNoticeItemViewController>();
    if (*GetParam().offer) page->setOffer(offerDetailPagesModel<KOZOffer>(GetParam().offer));
    page->loadViewIfNeeded();
    auto textView = page->textView.lock();
    ASSERT_TRUE(textView);
    const auto shown = textView->attributedText();
    EXPECT_EQ(shown.string(), GetParam().text);
    // The attributes are a copy: keep it while the colour is read from it.
    const auto attributes = shown.attributes(0);
    const auto* color = attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor);
    ASSERT_TRUE(color);
    EXPECT_EQ(*color, ColorName::gray600.color());
    EXPECT_EQ(textView->textContainerInset(), (UIEdgeInsets{20, 16, 35, 16}));
}

const OfferTextCase kNoticeCases[] = {
    {"TourShowsItsAttentionAsGiven", R"({"type": "tour", "attention": " 우천 시 취소\n", "extra_info": "x"})",
     " 우천 시 취소\n"},
    {"TourWithoutAttention", R"({"type": "tour", "extra_info": "기타"})", "내용이 없습니다."},
    {"UnknownKindCountsAsTour", R"({"type": "cruise", "attention": "승선 안내"})", "승선 안내"},
    {"HotDealJoinsBothTrimmed", R"({"type": "hotdeal", "attention": "  예약 필수 ", "extra_info": "주차 불가\n"})",
     "예약 필수\n주차 불가"},
    {"HotDealWithExtraInfoAlone", R"({"type": "hotdeal", "extra_info": " 주차 불가\n"})", "주차 불가"},
    {"HotDealWithBlankAttention", R"({"type": "hotdeal", "attention": " \n", "extra_info": "주차 불가"})",
     "\n주차 불가"},
    {"HotDealWithNeither", R"({"type": "hotdeal"})", "내용이 없습니다."},
    {"HotDealWithOnlyBlanks", R"({"type": "hotdeal", "attention": " ", "extra_info": "\n"})", "내용이 없습니다."},
    {"TicketShowsExtraInfoAsGiven", R"({"type": "eticket", "attention": "무시", "extra_info": " 현장 발권\n"})",
     " 현장 발권\n"},
    {"VoucherWithoutExtraInfo", R"({"type": "deliveryticket", "voucher": true, "attention": "무시"})",
     "내용이 없습니다."},
    {"LodgingShowsExtraInfo", R"({"type": "lodging", "extra_info": "체크인 15시"})", "체크인 15시"},
    {"NoOffer", "", "내용이 없습니다."},
};

INSTANTIATE_CASES(Offers, ExtraNoticePageTest, kNoticeCases,
                  offerTextCaseName);

}  // namespace
