#pragma once

#include "platform/ui/controls/UITextView.h"
#include "traveler/features/reviews/WriteViewControllerType.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PlaceholderTextView;
class UILabel;

inline constexpr std::string_view kKOZRegistReviewWriteTextCell = "KOZRegistReviewWriteTextCell";

// A free text of the review typed right in the form: the review text or the
// secret message to the guide. The form keeps `text` equal to its own text
// of that kind. Shared by its section and its cell.
class KOZRegistReviewWriteTextModel : public TableViewCellModel {
public:
    KOZRegistReviewWriteTextModel(WriteViewControllerType type, std::optional<std::string> text,
                                  std::optional<std::string> guideName,
                                  std::function<void(UITextView&)> textViewChangedHandler);

    int index = 0;
    WriteViewControllerType type;
    std::optional<std::string> text;
    std::optional<std::string> guideName;
    // Hears the row's text view after every change the user makes.
    std::function<void(UITextView&)> textViewChangedHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The row: a title for the kind, the required mark (review text only) and a
// text view with its own placeholder, named `review.text` or
// `review.secret`. Configuring sets title, mark and text and reports
// nothing; each change typed afterwards reaches the handler once. No
// counter, no limit. Main thread only.
class KOZRegistReviewWriteTextCell : public KOZSeparatorTableViewCell, public UITextViewDelegate {
public:
    KOZRegistReviewWriteTextCell();

    std::shared_ptr<KOZRegistReviewWriteTextModel> model;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> necessaryInfoLabel;
    std::weak_ptr<PlaceholderTextView> textView;

    // The title of a row of that kind: a secret message names the guide
    // when a name is given (an empty one too).
    static std::string title(WriteViewControllerType type, const std::optional<std::string>& guideName);

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZRegistReviewWriteTextModel>& model);
    void textViewDidChange(UITextView& textView) override;
};
