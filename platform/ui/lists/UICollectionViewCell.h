#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <string>

class UICollectionViewLayoutAttributes;

// A view a collection view makes from a registration and reuses: a cell or
// a supplementary view (section header or footer). The collection view
// sets its reuse identifier, applies its layout attributes (frame) and calls
// prepareForReuse before handing a pooled one out again. Main thread only.
class UICollectionReusableView : public UIView {
public:
    UICollectionReusableView() = default;
    explicit UICollectionReusableView(const CGRect& frame) : UIView(frame) {}

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }
    virtual void prepareForReuse() {}
    // The base takes the frame, alpha and hidden flag.
    virtual void apply(const UICollectionViewLayoutAttributes& attributes);
    // What it places by constraints (a header's title) takes its solved
    // frame at whatever size its layout attributes give it.
    bool placesContentByConstraints() const override { return true; }
    int reuseCountForTesting() const { return reuseCount_; }

private:
    friend class UICollectionView;
    std::string reuseIdentifier_;
    int reuseCount_ = 0;
};

// One item of a collection view: a content view spanning its bounds (made on
// first use), background views and the selected and highlighted states,
// changed through overridable setters so a subclass sees what the
// collection view does. Main thread only.
class UICollectionViewCell : public UICollectionReusableView {
public:
    UICollectionViewCell() = default;
    explicit UICollectionViewCell(const CGRect& frame) : UICollectionReusableView(frame) {}

    std::shared_ptr<UIView> contentView();
    std::shared_ptr<UIView> backgroundView;
    std::shared_ptr<UIView> selectedBackgroundView;

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

    // The base clears selection and highlight; overrides call it.
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<UIView> contentView_;
    bool selected_ = false;
    bool highlighted_ = false;
};
