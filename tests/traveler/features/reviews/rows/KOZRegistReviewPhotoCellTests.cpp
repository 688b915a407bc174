/*
 * Checks two photo rows of the review form, feeding them PNG bytes of chosen pixel sizes and
 * reading the result from their outlets. The first row picks its look from the optional bytes in
 * its model and reports taps through the model's handler. The second fits a photo to the screen by
 * setting two constraints and reports its delete button to a delegate. In both, bytes that can't
 * be shown still count as present.
 */
#include "traveler/features/reviews/rows/KOZRegistReviewPhotoCell.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ImageBytes.h"
#include "tests/traveler/features/reviews/rows/RegistReviewRowsSupport.h"
#include "tests/traveler/features/reviews/rows/ReviewPhotoBytes.h"
#include "traveler/features/reviews/rows/KOZRegistReviewInsertedPhotoTableViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// "photo", "picture", "delete" for what shows; "empty photo" when the photo
// view shows nothing.
std::string looks(const KOZRegistReviewPhotoCell& cell) {
    std::string shown;
    auto add = [&](const std::string& part) { shown += (shown.empty() ? "" : " + ") + part; };
    // The photo part always comes first and the others follow in fixed order, so the result can be
    // compared as one string: no bytes give "empty photo + picture".
    add(cell.photoView.lock()->image() ? "photo" : "empty photo");
    if (!cell.noPhotoView.lock()->isHidden()) add("picture");
    if (!cell.deleteButton.lock()->isHidden()) add("delete");
    return shown;
}

struct LookCase {
    const char* name;
    Data (*photoData)();  // nullptr: no photo; made when the case runs
    const char* looks;
};

// Two separate questions decide the look. Whether bytes exist chooses between picture and delete
// mark; whether they decode to an acceptable image decides if the photo view is filled. The 8000
// by 6000 case is a complete PNG, but its 48 million pixels would need 192 MB at four bytes each,
// and it is expected to stay empty.
const LookCase kLooks[] = {
    {"noPhoto", nullptr, "empty photo + picture"},
    {"aPhoto", [] { return wholePngBytes(60, 40); }, "photo + delete"},
    // Still deletable: the delete mark shows over an empty photo.
    {"bytesThatAreNoImage", [] { return Data{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}; },
     "empty photo + delete"},
    // A header that promises a photo without the pixels is no image either.
    {"onlyAPngHeader", [] { return pngBytes(60, 40); }, "empty photo + delete"},
    {"aDecompressionBomb", [] { return wholePngBytes(8000, 6000); }, "empty photo + delete"},
};

class PhotoRowLooks : public CaseTest<LookCase> {
protected:
    RegistReviewRowsTable rows;
};

CASE_TEST(PhotoRowLooks, ThePhotoBytesChooseTheLookAndNothingOfTheEarlierRowStays) {
    const auto& c = GetParam();
    // The cell showed a photo for another row first.
    auto cell = rows.cell<KOZRegistReviewPhotoCell>(std::make_shared<KOZRegistReviewPhotoModel>(wholePngBytes(8, 8)));
    // The same cell is configured again, as happens when a table reuses it, so the earlier photo
    // and delete mark must be actively undone. A null maker becomes std::nullopt, not empty bytes.
    cell->configureWithModel(std::make_shared<KOZRegistReviewPhotoModel>(
        c.photoData ? std::optional<Data>(c.photoData()) : std::nullopt));
    EXPECT_EQ(looks(*cell), c.looks);
}

INSTANTIATE_CASES(PhotoRow, PhotoRowLooks, kLooks,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(PhotoRow, BytesSetAfterCreationShowOnTheNextConfiguration) {
    RegistReviewRowsTable rows;
    auto model = std::make_shared<KOZRegistReviewPhotoModel>();
    auto cell = rows.cell<KOZRegistReviewPhotoCell>(model);
    // Changing the model doesn't reach the cell by itself; the next configureWithModel reads the
    // bytes again.
    model->photoData = wholePngBytes(30, 20);
    cell->configureWithModel(model);
    EXPECT_EQ(looks(*cell), "photo + delete");
    // The size proves that the image was made from the new bytes.
    EXPECT_EQ(cell->photoView.lock()->image()->size(), (CGSize{30, 20}));
}

// Both buttons share one handler. The delete mark only reports the tap: the bytes stay in the
// model and the look stays the same until the handler's owner changes them.
TEST(PhotoRow, TheSelectButtonAndTheDeleteMarkEachCallTheHandlerOnceAndChangeNothing) {
    RegistReviewRowsTable rows;
    int calls = 0;
    auto model = std::make_shared<KOZRegistReviewPhotoModel>(wholePngBytes(8, 8));
    model->openImagePickerHandler = [&] { ++calls; };
    auto cell = rows.cell<KOZRegistReviewPhotoCell>(model);
    EXPECT_EQ(cell->selectButton.lock()->accessibilityIdentifier(), "review.photo");
    EXPECT_EQ(cell->deleteButton.lock()->accessibilityIdentifier(), "review.photoDelete");

    ASSERT_TRUE(cell->selectButton.lock()->simulateTap());
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(cell->deleteButton.lock()->simulateTap());
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(model->photoData.has_value());
    EXPECT_EQ(looks(*cell), "photo + delete");
}

TEST(PhotoRow, ATapWithoutHandlerDoesNothing) {
    RegistReviewRowsTable rows;
    auto cell = rows.cell<KOZRegistReviewPhotoCell>(std::make_shared<KOZRegistReviewPhotoModel>());
    // The button still accepts the tap, so the cell has to cope with a handler that was never set.
    EXPECT_TRUE(cell->selectButton.lock()->simulateTap());
    EXPECT_EQ(looks(*cell), "empty photo + picture");
}

// --- the inserted photo

class InsertedPhotoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The nibs must be registered before one can be loaded by name.
        registerRegistReviewRowNibs();
        auto made = UINib::loadNibNamed(std::string(kKOZRegistReviewInsertedPhotoTableViewCell));
        cell = std::dynamic_pointer_cast<KOZRegistReviewInsertedPhotoTableViewCell>(made);
        ASSERT_TRUE(cell);
    }
    // Reads the constraints' constants, not the frame, so no layout pass is needed first.
    CGSize photoSize() const {
        return CGSize{cell->photoImageViewWidthConstraint.lock()->constant(),
                      cell->photoImageViewHeightConstraint.lock()->constant()};
    }
    std::shared_ptr<KOZRegistReviewInsertedPhotoTableViewCell> cell;
};

// Width and height are the pixels of the PNG; `shown` is the expected size in points.
struct SizeCase {
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
    CGSize shown;
};

// On a screen 375 points wide the longer side spans 335 points.
const SizeCase kSizes[] = {
    {"landscape", 4000, 3000, CGSize{335, 251.25}},
    {"portrait", 3000, 4000, CGSize{251.25, 335}},
    {"square", 500, 500, CGSize{335, 335}},
};

class InsertedPhotoSize : public InsertedPhotoTest, public WithCase<SizeCase> {};

// The scale is 335 divided by the longer side, and the shorter side follows in proportion: 4000 by
// 3000 gives 3000 * 335 / 4000 = 251.25 points of height. The portrait case swaps the two.
CASE_TEST(InsertedPhotoSize, TheLongerSideSpansTheScreenLessFortyPoints) {
    const auto& c = GetParam();
    cell->setImageData(wholePngBytes(c.width, c.height));
    EXPECT_TRUE(cell->reviewPhotoImageView.lock()->image());
    EXPECT_DOUBLE_EQ(photoSize().width, c.shown.width);
    EXPECT_DOUBLE_EQ(photoSize().height, c.shown.height);
}

INSTANTIATE_CASES(InsertedPhoto, InsertedPhotoSize, kSizes,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(InsertedPhotoTest, ClearingOrBytesThatAreNoImageKeepTheLastSize) {
    cell->setImageData(wholePngBytes(4000, 3000));
    cell->setImageData(std::nullopt);
    EXPECT_FALSE(cell->reviewPhotoImageView.lock()->image());
    // With no image there is no ratio to compute from, so the constraints keep the values of the
    // last photo.
    EXPECT_EQ(photoSize(), (CGSize{335, 251.25}));

    cell->setImageData(Data{1, 2, 3});
    EXPECT_FALSE(cell->reviewPhotoImageView.lock()->image());
    EXPECT_EQ(photoSize(), (CGSize{335, 251.25}));
    // The row keeps the bytes it was given even when they don't decode, so imageData() tells what
    // was set, not what shows.
    EXPECT_TRUE(cell->imageData().has_value());
}

// Stores the addresses of the reporting cells, used only to compare which row called.
class DeleteListener : public KOZRegistReviewInsertedPhotoTableViewCellDelegate {
public:
    void didTouchedDeleteButton(KOZRegistReviewInsertedPhotoTableViewCell& from) override { cells.push_back(&from); }
    std::vector<KOZRegistReviewInsertedPhotoTableViewCell*> cells;
};

TEST_F(InsertedPhotoTest, TheDeleteButtonTellsTheDelegateWhichRow) {
    // The button is found by walking the content view's subviews. The raw pointer stays valid
    // because the cell keeps its views.
    UIButton* button = nullptr;
    for (const auto& view : cell->contentView()->subviews())
        if (auto found = std::dynamic_pointer_cast<UIButton>(view)) button = found.get();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->simulateTap()) << "no delegate: nothing happens";

    auto listener = std::make_shared<DeleteListener>();
    cell->delegate = listener;
    ASSERT_TRUE(button->simulateTap());
    // Exactly one entry: the tap made before the delegate was set is not delivered later.
    EXPECT_EQ(listener->cells, (std::vector<KOZRegistReviewInsertedPhotoTableViewCell*>{cell.get()}));
}

}  // namespace
