/*
 * Compares the image names found in the sources with the image catalogue, in both directions: a
 * name the code asks for must load, and a catalogue entry must be asked for somewhere. The names
 * come from scanning source text, not from running the code. namesTheCodeAsksFor walks the tree,
 * cuts out the arguments of UIImage::named calls with piecesAfter and bracketed, and reads the
 * string literals in them; where a call passes a variable instead, kImageNameTables says which
 * text holds the names. The fixture registers the catalogue before each test and removes it
 * afterwards, because lookups go through static UIImage calls.
 */
#include "traveler/config/KOZImageCatalogue.h"

#include "platform/foundation/system/Bundle.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The source tree the bundle's resources lie in (traveler/resources).
fs::path imageSourceRoot() {
    // Normalising first removes dot segments, so that the two parent steps climb real directories:
    // "/src/x/../traveler/resources" becomes "/src/traveler/resources" and then "/src".
    return fs::path(Bundle::main().resourcePath()).lexically_normal().parent_path().parent_path();
}

// A file that cannot be opened yields an empty text and no error. For the source of a name table
// this still shows, since no marker is found in an empty text and the row ends up in lostMarkers.
std::string imageSourceText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The end of the string literal opening at `quote` (the index after its
// closing quote).
std::size_t literalEnd(const std::string& text, std::size_t quote) {
    // A backslash takes the character after it along, so an escaped quote does not end the
    // literal. In "a\"b", opening at 0, the index goes 1, 2, 4, 5, and 6 is returned.
    std::size_t at = quote + 1;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    // The bound matters when the text runs out before a closing quote: the index may then lie past
    // the end, and callers use the result as a position in the text.
    return std::min(at + 1, text.size());
}

// The string literals of a piece of code, in order (a '"' character
// constant is no literal).
std::vector<std::string> literalsIn(const std::string& code) {
    std::vector<std::string> found;
    for (std::size_t at = code.find('"'); at != std::string::npos; at = code.find('"', at)) {
        // Stepping one character on is needed here, because the next search would otherwise find
        // the same quote again.
        if (at > 0 && code[at - 1] == '\'') {
            ++at;
            continue;
        }
        const std::size_t end = literalEnd(code, at);
        // `end` lies behind the closing quote, so both quotes come off the length. For "ok"
        // opening at 4, `end` is 8 and the two characters from 5 are taken. Escapes stay as
        // written.
        found.push_back(code.substr(at + 1, end - at - 2));
        at = end;
    }
    return found;
}

// What lies between the bracket at `open` and its partner, literals skipped.
std::string bracketed(const std::string& text, std::size_t open, char opening, char closing) {
    // `open` must be the index of the opening bracket itself, which raises the depth to 1. For
    // "f(a(b), c)" from index 1 the inner pair takes it to 2 and back, the last parenthesis to 0,
    // and the result is "a(b), c".
    int depth = 0;
    for (std::size_t at = open; at < text.size();) {
        const char c = text[at];
        // Literals are stepped over whole, so a bracket inside a text such as "(none)" does not
        // change the depth.
        if (c == '"') {
            at = literalEnd(text, at);
            continue;
        }
        if (c == opening) ++depth;
        if (c == closing && --depth == 0) return text.substr(open + 1, at - open - 1);
        ++at;
    }
    // Without a partner, the rest of the text is returned. An `open` of npos, which is what a
    // failed find passes in, gives an empty text.
    return open < text.size() ? text.substr(open + 1) : "";
}

// Where the names of a table lie after each place `marker` stands:
enum class Reach {
    call,       // the parentheses of the call the marker ends with
    block,      // the braces that open at or after the marker
    returns,    // the return statements inside those braces
    statement,  // up to the end of the statement
};

// Gives one piece per hit, except for Reach::returns, which gives one per return statement and so
// none for a body without any. The search goes on right behind the marker, not behind the piece,
// so a hit nested in the arguments of an earlier one is found as well.
std::vector<std::string> piecesAfter(const std::string& text, const std::string& marker, Reach reach) {
    std::vector<std::string> pieces;
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + marker.size())) {
        switch (reach) {
            case Reach::call:
                // The marker has to end with the opening parenthesis, since the search starts at
                // its last character: for "chip(" found at 10 that is index 14.
                pieces.push_back(bracketed(text, text.find('(', at + marker.size() - 1), '(', ')'));
                break;
            // The piece starts at the marker, not after it. A marker may end with the opening
            // quote of the name, as the one for KOZViewController.cpp does, and cutting behind it
            // would lose the start of the literal. With no semicolon left, the piece runs to the
            // end of the text.
            case Reach::statement: pieces.push_back(text.substr(at, text.find(';', at) - at)); break;
            case Reach::block:
            case Reach::returns: {
                // Searching from the start of the marker lets a marker contain the brace, as
                // "kRows{" does, or stop before it, as a function signature does.
                const std::string body = bracketed(text, text.find('{', at), '{', '}');
                if (reach == Reach::block) {
                    pieces.push_back(body);
                    // Leaves the switch, not just the if, so a whole block is not scanned for
                    // return statements as well.
                    break;
                }
                // The capture stops at a semicolon but not at a line break, so a return spread
                // over several lines is one piece, and `return on ? "a" : "b";` delivers both
                // names.
                static const std::regex returned(R"(\breturn\b([^;]*);)");
                for (std::sregex_iterator it(body.begin(), body.end(), returned), end; it != end; ++it)
                    pieces.push_back((*it)[1].str());
                break;
            }
        }
    }
    return pieces;
}

// Separates image names from the other literals that stand beside them. The whole text must match,
// so "btn_close" passes while "My trips" and "1st" do not. A one-word caption passes too and is
// then expected in the catalogue.
bool looksLikeImageName(const std::string& text) {
    static const std::regex name("[A-Za-z][A-Za-z0-9_-]*");
    return std::regex_match(text, name);
}

// The image names a call does not spell out, and where the code keeps them:
// `caller` asks UIImage::named for a name it was handed or looked up; the
// names are the literals `marker` leads to in `source`.
struct NameTable {
    // Compared as text with the path relative to the source root, written with forward slashes;
    // any other spelling leaves the file uncovered.
    const char* caller;
    // Differs from `caller` where the names are kept elsewhere, as SignUpType.cpp keeps those for
    // KOZSignUpConfirmCell.cpp.
    const char* source;
    // Matched character by character, spaces included, so renaming or reformatting the marked code
    // means updating the row.
    const char* marker;
    Reach reach;
};

// A row excuses its caller from the uncovered list and adds the names found in its source. Several
// rows may share a caller, as those for CellFormData.h do. The excuse holds for the whole caller
// file, so when a new call there passes a variable, check that some row leads to its names.
const NameTable kImageNameTables[] = {
    {"traveler/ui/kit/empty/KOZNoDataEmptyView.cpp", "traveler/ui/kit/empty/KOZNoDataEmptyView.cpp",
     "KOZNoDataEmptyView::content(ViewType", Reach::returns},
    {"traveler/ui/base/KOZViewController.cpp", "traveler/ui/base/KOZViewController.cpp", "imageName = \"",
     Reach::statement},
    {"traveler/ui/base/TabBarMenu.cpp", "traveler/ui/base/TabBarMenu.cpp", "Row row(TabBarMenu::Case",
     Reach::returns},
    {"traveler/ui/cells/places/KOZVerticalButtonsTableViewCell.cpp",
     "traveler/ui/cells/places/KOZVerticalButtonsTableViewCell.cpp",
     "KOZVerticalButtonsTableViewCellModel::imageName(", Reach::returns},
    {"traveler/ui/cells/reviews/KOZGuidePageRows.cpp", "traveler/ui/cells/reviews/KOZGuidePageRows.cpp",
     "KOZMoreRowLook moreRowLook(", Reach::returns},
    {"traveler/ui/cells/offer_detail/KOZNewOfferDetailDetailItemTableViewCell.cpp",
     "traveler/ui/cells/offer_detail/KOZNewOfferDetailDetailItemTableViewCell.cpp",
     "KOZNewOfferDetailDetailItemType::imageName()", Reach::returns},
    {"traveler/ui/cells/offer_detail/KOZNewOfferDetailCategoriesTableViewCell.cpp",
     "traveler/ui/cells/offer_detail/KOZNewOfferDetailCategoriesTableViewCell.cpp", "chip(", Reach::call},
    {"traveler/ui/cells/support/CellFormData.h", "traveler/features/trips/detail/KOZReservationDetailItems.cpp",
     "plainRow(", Reach::call},
    {"traveler/ui/cells/support/CellFormData.h", "traveler/features/trips/detail/KOZReservationDetailItems.cpp",
     "CellFormData(", Reach::call},
    {"traveler/ui/cells/support/CellFormData.h", "traveler/features/trips/documents/KOZReservationDocumentContent.cpp",
     "basic(", Reach::call},
    {"traveler/ui/cells/support/CellFormData.h", "traveler/features/trips/documents/KOZReservationDocumentContent.cpp",
     "CellFormData(", Reach::call},
    {"traveler/config/vocabulary/SignUpType.cpp", "traveler/config/vocabulary/SignUpType.cpp", "kRows{",
     Reach::block},
    {"traveler/features/account/signup/KOZSignUpConfirmCell.cpp", "traveler/config/vocabulary/SignUpType.cpp",
     "kRows{", Reach::block},
    {"traveler/features/places/KOZCountryCityHeaderView.cpp", "traveler/features/places/KOZCountryCityHeaderView.cpp",
     "= stripButton(", Reach::call},
    {"traveler/features/places/KOZCountryCityViewController.cpp",
     "traveler/features/places/KOZCountryCityViewController.cpp", "= barButton(", Reach::call},
    // Its callers hand it the name of a row's icon: none does yet.
    {"traveler/features/trips/detail/KOZReservationDetailInfoTableViewCell.cpp",
     "traveler/features/trips/detail/KOZReservationDetailInfoTableViewCell.cpp",
     "KOZReservationDetailInfoTableViewCell::updateCell(", Reach::call},
    {"traveler/features/trips/detail/KOZReservationDetailProgressTableViewCell.cpp",
     "traveler/features/trips/detail/KOZReservationDetailProgressTableViewCell.h", "cancelledStepImage =",
     Reach::statement},
    {"traveler/features/booking/KOZFlightWebViewController.cpp", "traveler/navigator/routes/FlightWebViewPage.cpp",
     "FlightWebViewPage::navigationItemImages()", Reach::returns},
    {"traveler/features/booking/KOZReserveViewController.cpp", "traveler/features/booking/KOZReserveViewController.cpp",
     "kReserveCloseImage =", Reach::statement},
    {"traveler/features/reviews/KOZPhotoDetailViewController.cpp",
     "traveler/features/reviews/KOZPhotoDetailViewController.cpp", "= arrow(", Reach::call},
    {"traveler/features/search/rows/KOZNewSearchOfferTableViewCell.cpp",
     "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h", "instantBookingImageName =", Reach::statement},
    {"traveler/features/account/profile/KOZProfileCustomTableViewCell.cpp",
     "traveler/features/account/profile/KOZProfileCustomTableViewCell.cpp",
     "profileCustomLookOf(ProfileCustomCellType type) {", Reach::returns},
    {"traveler/features/account/profile/KOZProfileViewModel.cpp",
     "traveler/features/account/profile/KOZProfileViewModel.cpp", "profileMenuRow(", Reach::call},
    {"traveler/features/account/profile/KOZProfileKOZSNSTableViewCell.cpp",
     "traveler/features/account/profile/KOZProfileKOZSNSTableViewCell.cpp", "} buttons[] = {", Reach::block},
    {"traveler/features/account/settings/KOZProfileSettingViewModel.cpp",
     "traveler/features/account/settings/KOZProfileSettingViewModel.cpp", "linkRow(", Reach::call},
    {"traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.cpp",
     "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.cpp",
     "KOZMainV3SearchForHotelLocationTableViewCell::iconImage(", Reach::returns},
    {"traveler/features/offer_list/dialog/KOZDialogTableView.cpp",
     "traveler/features/offer_list/dialog/KOZDialogTableView.cpp", "std::string iconName(", Reach::returns},
    {"traveler/features/offer_list/KOZOfferListContainerViewController.cpp", "traveler/config/vocabulary/Constants.cpp",
     "kExperienceRows{", Reach::block},
    {"traveler/features/offer_list/KOZOfferListContainerViewController.cpp", "traveler/config/vocabulary/Constants.cpp",
     "kPackageRows{", Reach::block},
    {"traveler/features/offer_detail/rows/KOZNewOfferDetailCourseContentTableViewCell.cpp",
     "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseContentTableViewCell.cpp",
     "KOZNewOfferDetailCourseContentTableViewModel::image() const", Reach::returns},
    {"traveler/features/offer_detail/KOZNewOfferDetailViewController.cpp",
     "traveler/features/offer_detail/KOZNewOfferDetailViewController.cpp", "= offerDetailButton(", Reach::call},
    {"traveler/features/offer_detail/KOZNewOfferDetailViewControllerActions.cpp",
     "traveler/features/offer_detail/KOZNewOfferDetailViewControllerActions.cpp", "kOfferDetailInstantBookingImage =",
     Reach::statement},
    {"traveler/features/onboarding/KOZTutorialContentCollectionViewCell.cpp",
     "traveler/features/onboarding/KOZTutorialContentCollectionViewCell.h", "phoneImageNames{", Reach::block},
    {"traveler/features/screens/KOZCommonForLogoutStateViewController.cpp",
     "traveler/features/screens/KOZCommonForLogoutStateViewController.cpp",
     "KOZCommonForLogoutStateViewController::iconName(EmptyTabbarMenu menu)", Reach::returns},
};

// Every name the code hands UIImage::named, with a file that names it; and
// the files whose calls spell no name and that no table covers.
struct AskedNames {
    // Maps a name to the first file it was met in, because emplace leaves an existing entry alone.
    // The file only serves the failure message.
    std::map<std::string, std::string> names;
    std::vector<std::string> uncovered;
    std::vector<std::string> lostMarkers;
};

AskedNames namesTheCodeAsksFor(const fs::path& root) {
    AskedNames asked;
    std::set<std::string> covered;
    // The callers are collected before the walk, which decides on the spot whether a call without
    // literals is accounted for.
    for (const auto& table : kImageNameTables) covered.insert(table.caller);
    for (const char* area : {"traveler", "platform"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / area)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            const std::string file = entry.path().lexically_relative(root).generic_string();
            // Any `UIImage::named(` in this file without a literal, such as a definition's
            // parameter list, would otherwise be reported as uncovered.
            if (file == "platform/ui/images/UIImage.cpp") continue;
            for (const auto& call : piecesAfter(imageSourceText(entry.path()), "UIImage::named(", Reach::call)) {
                const auto literals = literalsIn(call);
                for (const auto& literal : literals)
                    if (looksLikeImageName(literal)) asked.names.emplace(literal, file);
                // Only a call without any literal, such as `UIImage::named(name)`, can be
                // reported. The find keeps a file with several such calls to one entry.
                if (literals.empty() && !covered.contains(file) &&
                    std::find(asked.uncovered.begin(), asked.uncovered.end(), file) == asked.uncovered.end())
                    asked.uncovered.push_back(file);
            }
        }
    }
    for (const auto& table : kImageNameTables) {
        const auto pieces = piecesAfter(imageSourceText(root / table.source), table.marker, table.reach);
        // This tests for the marker, not for names: an empty pair of parentheses still counts as a
        // piece, so a row whose calls hold no literal passes. With Reach::returns, a body without
        // a return statement lands here too.
        if (pieces.empty()) asked.lostMarkers.push_back(std::string(table.source) + ": " + table.marker);
        for (const auto& piece : pieces)
            for (const auto& literal : literalsIn(piece))
                if (looksLikeImageName(literal)) asked.names.emplace(literal, table.source);
    }
    return asked;
}

class ImageCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { KOZImageCatalogue::registerBundled(); }
    // Also runs after a failed ASSERT, so a broken test does not leave its catalogue to the next
    // one.
    void TearDown() override { UIImage::removeCatalogue(); }
};

TEST_F(ImageCatalogueTest, EveryNameTheCodeAsksForIsInTheCatalogueAndDecodes) {
    const fs::path root = imageSourceRoot();
    // Checked before the scan, because the directory iterator throws on a folder that does not
    // exist.
    ASSERT_TRUE(fs::is_directory(root / "traveler")) << root;
    const auto asked = namesTheCodeAsksFor(root);
    EXPECT_TRUE(asked.uncovered.empty())
        << "these files ask for an image by a name they do not spell out; say in kImageNameTables where the "
           "names are: "
        << ::testing::PrintToString(asked.uncovered);
    EXPECT_TRUE(asked.lostMarkers.empty()) << ::testing::PrintToString(asked.lostMarkers);
    // The tables hold about as many names again as the calls spell out.
    EXPECT_GT(asked.names.size(), 150u);

    for (const auto& [name, file] : asked.names) {
        SCOPED_TRACE(name + ", asked for in " + file);
        const auto image = UIImage::named(name);
        // The image is dereferenced below, so a missing one has to stop the test. Names later in
        // the map are then not checked in that run.
        ASSERT_TRUE(image) << "no file " << name << "@2x.png in " << KOZImageCatalogue::folder()
                           << " (add it to scripts/make-image-catalogue)";
        EXPECT_EQ(image->name(), name);
        ASSERT_TRUE(image->cgImage()) << "not decoded";
        EXPECT_GT(image->size().width, 0);
        EXPECT_GT(image->size().height, 0);
    }

    // And the catalogue holds nothing the code no longer asks for.
    std::vector<std::string> unasked;
    // The scan must be complete for this direction to hold: a name reachable only through a table
    // row counts as unasked once that row is gone.
    for (const auto& name : UIImage::catalogueNames())
        if (!asked.names.contains(name)) unasked.push_back(name);
    EXPECT_TRUE(unasked.empty()) << ::testing::PrintToString(unasked);
}

struct PointSizeCase {
    const char* name;
    const char* image;
    // In points, not pixels: at the scale of 2 checked below, a 24-point icon is 48 pixels wide.
    CGSize size;
};

// Sizes the screens rely on: the placeholder fills a 375-point gallery page,
// the splash the whole screen, the close buttons their 44-point targets.
const PointSizeCase kPointSizeCases[] = {
    {"Splash", "splash", {375, 667}},
    {"GalleryPlaceholder", "image_big", {375, 250}},
    {"GalleryClose", "btn_reviewevent_close", {44, 44}},
    {"RadioMark", "ic_radio_selected", {20, 20}},
    {"NavigationBack", "ic_navbar_back_md_gray_800", {24, 24}},
    {"InstantBookingOnThePurchaseButton", "ic_instantbooking_white_medium", {16, 16}},
};

// Joins the catalogue fixture with the table rows, so each case runs with the catalogue
// registered.
class ImageCataloguePointSizeTest : public ImageCatalogueTest, public WithCase<PointSizeCase> {};

CASE_TEST(ImageCataloguePointSizeTest, IsTheSizeTheScreensUse) {
    const auto image = UIImage::named(GetParam().image);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), GetParam().size);
    EXPECT_EQ(image->scale(), 2);
}

INSTANTIATE_CASES(Images, ImageCataloguePointSizeTest, kPointSizeCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageCatalogueTest, LiesAmongTheBundledResources) {
    EXPECT_EQ(fs::path(KOZImageCatalogue::folder()), fs::path(Bundle::main().resourcePath()) / "Images");
    // An unknown name gives an empty result rather than an exception, which is why the tests above
    // assert on the image before using it.
    EXPECT_FALSE(UIImage::named("no_such_image"));
}

}  // namespace
