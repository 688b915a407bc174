#pragma once

#include "platform/ui/text/UIFont.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"

#include <memory>
#include <string>

class UILabel;

// What drives a full-width text item: the text, its font and how many lines
// it may take (0 = as many as the item's height allows). Any model may adopt
// it; a host's own collection cell model names the item in its reuse
// identifier and hands itself (or, for a value model, a shared copy) to the
// cell.
class KOZFullLabelTableViewCellProtocol {
public:
    virtual ~KOZFullLabelTableViewCellProtocol() = default;
    virtual std::string labelText() const = 0;
    virtual void setLabelText(std::string text) = 0;
    virtual UIFont labelFont() const = 0;
    virtual void setLabelFont(const UIFont& font) = 0;
    virtual int labelNumberOfLines() const = 0;
    virtual void setLabelNumberOfLines(int lines) = 0;
};

// A collection item, despite its name: one label across the whole item,
// gray800, left-aligned, cut at the tail when its lines run out. Every
// configure sets text, font and line limit together, so a reused item keeps
// nothing of its earlier model.
class KOZFullLabelTableViewCell : public KOZCollectionViewCell2 {
public:
    std::weak_ptr<UILabel> titleLabel;
    std::shared_ptr<KOZFullLabelTableViewCellProtocol> model;

    void configureWithModel(std::shared_ptr<KOZFullLabelTableViewCellProtocol> model);

    void buildInterface();
};
