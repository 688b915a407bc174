/*
 * Checks the landmark tile's caption, its choice of photo address and its estimate of caption
 * lines. The tile is shown through the shared collection, and the addresses it requests are
 * compared with the expected list. The line count is a static function, tested on its own with
 * strings just below and above the limit.
 */
#include "tests/traveler/ui/cells/CellTestSupport.h"

#include "platform/json/JSON.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/ui/cells/landmark/KOZLandmarkCollectionViewCell.h"

namespace {

class LandmarkTileTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        registerCellNib<KOZLandmarkCollectionViewCell>();
        ext::register_<KOZLandmarkCollectionViewCell>(*collection);
    }
    // Returns a marker when the label is gone or has no text, so a failure prints a readable value
    // and nothing null is dereferenced.
    std::string caption(const std::shared_ptr<KOZLandmarkCollectionViewCell>& tile) {
        auto label = tile->titleLabel.lock();
        return label && label->attributedText() ? label->attributedText()->string() : "<none>";
    }
};

TEST_F(LandmarkTileTest, ShowsTheCaptionAndThePhotoRecordBeforeTheAddress) {
    // A photo record, once given, replaces the plain address entirely: one with only a large
    // address requests nothing, and the plain address is not used as a fallback. An empty title
    // still gets its "#".
    struct Case {
        const char* name;
        std::string title;
        std::optional<std::string> photoUrl;
        const char* photo;
        const char* caption;
        std::vector<std::string> fetched;
    };
    const Case cases[] = {
        {"address only", "Namsan", "https://img/n.jpg", nullptr, "#Namsan", {"https://img/n.jpg"}},
        {"record wins", "Jongno", "https://img/n.jpg", R"({"urls": {"medium": "https://img/r.jpg"}})", "#Jongno",
         {"https://img/r.jpg"}},
        {"record without medium", "Insadong", "https://img/n.jpg", R"({"urls": {"large": "https://img/l.jpg"}})",
         "#Insadong", {}},
        {"empty title, bad address", "", "not a url", nullptr, "#", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fetched.clear();
        std::shared_ptr<KOZPhotoProtocol> photo;
        // Without a record the pointer stays null, and that is what lets the plain address be
        // used.
        if (c.photo) photo = makeModel<KOZPhoto>(JSON::parse(c.photo).value_or(JSON()));
        auto item = std::make_shared<KOZLandmarkCollectionViewCellModel>(c.title, c.photoUrl, photo, true);
        auto tile = showItem<KOZLandmarkCollectionViewCell>(item);
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->model, item);
        EXPECT_EQ(caption(tile), c.caption);
        EXPECT_EQ(fetched, c.fetched);
        EXPECT_EQ(tile->titleLabelConstraintBottom.lock()->constant(), 0);
    }
}

TEST_F(LandmarkTileTest, CaptionsTallerThanTwentyPointsNeedTwoLines) {
    // Wide characters advance a whole 14-point font size: eight fit in 120
    // points after the "#", nine do not, and any longer name stays at two.
    EXPECT_EQ(KOZLandmarkCollectionViewCell::nameLabelLineCount(""), 1);
    EXPECT_EQ(KOZLandmarkCollectionViewCell::nameLabelLineCount("가나다라마바사아"), 1);
    // Nine characters take 9 * 14 = 126 points, already past 120 before the "#" is added, while
    // eight take 112.
    EXPECT_EQ(KOZLandmarkCollectionViewCell::nameLabelLineCount("가나다라마바사아자"), 2);
    std::string threeLines = "가나다라마바사아자차카타파하";
    // Doubling gives 28 characters, or 392 points, more than three widths of 120. The answer is
    // still 2, so callers can rely on 1 or 2 alone.
    threeLines += threeLines;
    EXPECT_EQ(KOZLandmarkCollectionViewCell::nameLabelLineCount(threeLines), 2);
}

}  // namespace
