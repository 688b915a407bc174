/*
 * Checks how the ext helpers turn a cell class into a reuse identifier and a nib name, and how
 * ext::register_ ties the two to a table or collection view. The tests put a factory into the
 * UINib registry under the class's name, register the class on a view, then dequeue by the
 * identifier written out as a string. That registry is shared by the tests, so the fixture empties
 * it before and after.
 */
#include "traveler/extensions/ui/UITableViewExtensions.h"

#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/controllers/UINib.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZTableViewCell.h"

#include <gtest/gtest.h>

namespace app {
class KOZMoreTableViewCell : public KOZTableViewCell {};
class KOZSpecialMoreTableViewCell : public KOZMoreTableViewCell {};
class KOZCountryCityGuideCellViewModel {};
class KOZSmallCardCell : public KOZCollectionViewCell2 {};
}  // namespace app

namespace {

using app::KOZMoreTableViewCell;
using app::KOZSpecialMoreTableViewCell;

class CellRegistration : public ::testing::Test {
protected:
    void SetUp() override { UINib::unregisterAll(); }
    void TearDown() override { UINib::unregisterAll(); }

    template <class T>
    static void registerNibOf() {
        // The factory ignores the object it is handed and makes a plain T, so a dequeued cell's
        // runtime class shows which nib was used.
        UINib::registerNib(ext::nibName<T>(), [](const AnyObject&) { return std::make_shared<T>(); });
    }
};

TEST_F(CellRegistration, NamesAreTheCellsOwnClassNameWithoutNamespaces) {
    EXPECT_EQ(ext::reuseIdentifier<KOZMoreTableViewCell>(), "KOZMoreTableViewCell");
    EXPECT_EQ(ext::nibName<KOZMoreTableViewCell>(), "KOZMoreTableViewCell");
    EXPECT_EQ(ext::reuseIdentifier<KOZSpecialMoreTableViewCell>(), "KOZSpecialMoreTableViewCell");
    EXPECT_EQ(ext::nibName<KOZSpecialMoreTableViewCell>(), "KOZSpecialMoreTableViewCell");
    EXPECT_EQ(ext::reuseIdentifier<KOZTableViewCell>(), "KOZTableViewCell");

    // Seen through its base, a cell still answers with its actual class.
    std::shared_ptr<KOZTableViewCell> cell = std::make_shared<KOZSpecialMoreTableViewCell>();
    EXPECT_EQ(ext::runtimeClassName(*cell), "KOZSpecialMoreTableViewCell");
}

TEST_F(CellRegistration, RegistersTheNibOfTheClassUnderItsIdentifier) {
    registerNibOf<KOZMoreTableViewCell>();
    registerNibOf<KOZSpecialMoreTableViewCell>();
    UITableView table;
    ext::register_<KOZMoreTableViewCell>(table);
    // A subclass and its base sit in one table; had the identifier come from the base, both would
    // land under one name and the dequeues below could not tell them apart.
    ext::register_<KOZSpecialMoreTableViewCell>(table);

    auto more = table.dequeueReusableCell("KOZMoreTableViewCell", IndexPath(0, 0));
    auto special = table.dequeueReusableCell("KOZSpecialMoreTableViewCell", IndexPath(1, 0));
    EXPECT_EQ(ext::runtimeClassName(*more), "KOZMoreTableViewCell");
    EXPECT_EQ(ext::runtimeClassName(*special), "KOZSpecialMoreTableViewCell");
}

TEST_F(CellRegistration, ADoubleRegistrationJoinsBothNamesWithoutASeparator) {
    registerNibOf<KOZMoreTableViewCell>();
    UITableView table;
    ext::register_<KOZMoreTableViewCell, app::KOZCountryCityGuideCellViewModel>(table);

    const std::string joined = "KOZMoreTableViewCellKOZCountryCityGuideCellViewModel";
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((ext::reuseIdentifier<KOZMoreTableViewCell, app::KOZCountryCityGuideCellViewModel>()), joined);
    auto cell = table.dequeueReusableCell(joined, IndexPath(0, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), joined);
    EXPECT_EQ(table.dequeueReusableCell("KOZMoreTableViewCell"), nullptr);  // not registered alone
}

TEST_F(CellRegistration, CollectionCellsRegisterTheSameWay) {
    registerNibOf<app::KOZSmallCardCell>();
    UICollectionView collection(CGRect{0, 0, 320, 200}, std::make_shared<UICollectionViewFlowLayout>());
    ext::register_<app::KOZSmallCardCell>(collection);
    auto cell = collection.dequeueReusableCell("KOZSmallCardCell", IndexPath(0, 0));
    ASSERT_NE(std::dynamic_pointer_cast<app::KOZSmallCardCell>(cell), nullptr);
}

TEST_F(CellRegistration, AMissingNibIsReportedByNameWhenTheCellIsMade) {
    UITableView table;
    // Registering stands outside the try block: with no nib present it has to succeed, and the
    // std::logic_error has to come from the dequeue.
    ext::register_<KOZMoreTableViewCell>(table);
    try {
        table.dequeueReusableCell("KOZMoreTableViewCell", IndexPath(0, 0));
        FAIL() << "expected the missing nib to be reported";
    } catch (const std::logic_error& error) {
        // Searches for the class name rather than comparing the whole message, so the wording
        // around it may change.
        EXPECT_NE(std::string(error.what()).find("KOZMoreTableViewCell"), std::string::npos);
    }
}

}  // namespace
