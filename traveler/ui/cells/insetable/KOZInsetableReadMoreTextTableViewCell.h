#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class FoldingTextView;
class UIImageView;

// The link texts of a folding text and what the screen hears: after the
// text unfolds, didExpandHandler; after it folds, didTrimHandler.
struct ReadMoreTruncationAttributes {
    ReadMoreTruncationAttributes(NSAttributedString readMoreString, std::optional<NSAttributedString> readLessString,
                                 std::function<void()> didExpandHandler, std::function<void()> didTrimHandler)
        : readMoreString(std::move(readMoreString)), readLessString(std::move(readLessString)),
          didExpandHandler(std::move(didExpandHandler)), didTrimHandler(std::move(didTrimHandler)) {}

    NSAttributedString readMoreString;
    std::optional<NSAttributedString> readLessString;
    std::function<void()> didExpandHandler;
    std::function<void()> didTrimHandler;
};

// An image the text flows around, `size` points, at one corner of the
// text's area.
struct TextViewImageAttributes {
    enum class Position { topLeft, topRight, bottomLeft, bottomRight };

    TextViewImageAttributes(std::string imageUrl, CGSize size, Position position)
        : imageUrl(std::move(imageUrl)), size(size), position(position) {}

    std::string imageUrl;
    CGSize size;
    Position position;
};

// A long text that folds to `numberOfLines` lines behind a read-more text
// and unfolds on a tap. Shared by its section and its cell: the fold state
// lives here (`folded`), so a row that scrolls away and back shows it as
// the user left it. A model with a line limit starts folded.
class KOZInsetableReadMoreTextTableViewCellModel : public TableViewCellModel, public Insetable {
public:
    explicit KOZInsetableReadMoreTextTableViewCellModel(
        NSAttributedString attributedString,
        std::optional<ReadMoreTruncationAttributes> truncationAttributes = std::nullopt,
        std::optional<TextViewImageAttributes> imageAttributes = std::nullopt, int numberOfLines = 0,
        const UIEdgeInsets& inset = {});

    bool folded;
    const NSAttributedString attrString;
    const std::optional<ReadMoreTruncationAttributes> truncationAttributes;
    const std::optional<TextViewImageAttributes> imageAttributes;
    const int numberOfLines;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The read-more row. Its views are built when it wakes: a FoldingTextView
// pinned to the content view by the model's inset and a height (the
// measured text, or the image when taller), and an image view inside it
// whose constraints are remade for the model's corner. The text keeps 8
// points clear of the image.
//
// Whenever the text view folds or unfolds (a tap on a link text, expand(),
// fold()), the cell writes the new state into its model and calls the
// matching handler once; a change that leaves the state as it was calls
// nothing. This holds for any model with link texts, whatever its state
// when bound, so a text folded again after unfolding stays folded across
// reuse. Reuse empties the text until the next binding.
class KOZInsetableReadMoreTextTableViewCell : public KOZTableViewCell {
public:
    const std::shared_ptr<FoldingTextView>& textView() const { return textView_; }
    const std::shared_ptr<UIImageView>& customImageView() const { return customImageView_; }

    const std::shared_ptr<KOZInsetableReadMoreTextTableViewCellModel>& model() const { return model_; }
    void setModel(std::shared_ptr<KOZInsetableReadMoreTextTableViewCellModel> model);
    void configureWithModel(std::shared_ptr<KOZInsetableReadMoreTextTableViewCellModel> model) {
        setModel(std::move(model));
    }

    void expand();
    void fold();
    // The text's height at the row's width, or the image's when taller; 0
    // without a model.
    CGFloat textViewHeight() const;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void updateConstraints() override;

private:
    // The text view's fold state into the model, reporting a change.
    void syncFoldState();
    CGFloat textWidth() const;

    std::shared_ptr<FoldingTextView> textView_;
    std::shared_ptr<UIImageView> customImageView_;
    std::shared_ptr<KOZInsetableReadMoreTextTableViewCellModel> model_;
};
