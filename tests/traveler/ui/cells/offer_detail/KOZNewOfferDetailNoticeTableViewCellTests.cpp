#include "OfferDetailRowsTestSupport.h"

#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailNoticeTableViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_offer_detail_notice_table_view_cell_tests {

namespace {

using Model = KOZNewOfferDetailNoticeModel;
using Cell = KOZNewOfferDetailNoticeTableViewCell;

std::shared_ptr<Model> noticeRow(const std::string& notice) {
    auto offer = detailOffer("{\"id\": 2, \"notice\": " + notice + "}");
    auto read = offer->notice();
    return read ? std::make_shared<Model>(*read) : nullptr;
}

class NoticeRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<Cell>(*table);
    }
};

TEST_F(NoticeRow, TitleIconAndStyledContentAsATableOnOneReusedCell) {
    struct Case {
        const char* name;
        const char* notice;
        const char* title;
        bool icon;
        const char* content;  // nullptr: the label is cleared
    } cases[] = {
        {"title and content", R"({"title": "운영 안내", "content": "우천 시 취소됩니다."})", "운영 안내", true,
         "우천 시 취소됩니다."},
        {"content without a title", R"({"content": "집합 10분 전 도착"})", "", false, "집합 10분 전 도착"},
        {"title without content", R"({"title": "공지"})", "공지", true, nullptr},
        {"a title of spaces counts", R"({"title": "  ", "content": "내용"})", "  ", true, "내용"},
    };
    std::shared_ptr<Cell> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = noticeRow(c.notice);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->reuseIdentifier, "KOZNewOfferDetailNoticeTableViewCell");
        auto cell = showRow<Cell>(model);
        ASSERT_NE(cell, nullptr);
        if (!first) first = cell;
        EXPECT_EQ(cell, first);
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
        EXPECT_EQ(cell->titleLabel.lock()->text(), c.title);
        EXPECT_EQ(cell->titleIconImageView.lock()->isHidden(), !c.icon);
        auto content = cell->contentLabel.lock();
        EXPECT_EQ(content->numberOfLines(), 0);
        if (!c.content) {
            EXPECT_EQ(content->attributedText(), std::nullopt);
            continue;
        }
        EXPECT_EQ(shownText(*content), c.content);
        const auto attributes = firstAttributes(*content);
        ASSERT_NE(attributeValue<UIFont>(attributes, NSAttributedStringKey::font), nullptr);
        EXPECT_EQ(*attributeValue<UIFont>(attributes, NSAttributedStringKey::font), ext::font::regular(12));
        const auto* paragraph = attributeValue<NSParagraphStyle>(attributes, NSAttributedStringKey::paragraphStyle);
        ASSERT_NE(paragraph, nullptr);
        EXPECT_EQ(paragraph->lineSpacing, 4);
    }
}

}  // namespace

}  // namespace koz_new_offer_detail_notice_table_view_cell_tests
