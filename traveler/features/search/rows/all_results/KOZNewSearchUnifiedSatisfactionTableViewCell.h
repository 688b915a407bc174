#pragma once

#include "platform/ui/animation/CAAnimation.h"
#include "platform/ui/drawing/UIColor.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CABasicAnimation;
class CAGradientLayer;
class UIButton;
class UIStackView;

// The question under the all-results list: how well did this search serve
// you, answered on a scale of five (scores 1 to 5). The list makes it with
// the query shown and a handler that takes the row away; the row calls that
// handler once its answer has been shown and the row has faded out.
class KOZNewSearchUnifiedSatisfactionTableViewCellModel : public TableViewCellModel {
public:
    // The two ends of the horizontal gradient an answer is coloured with.
    struct GradientColors {
        UIColor firstColor;
        UIColor secondColor;
    };

    KOZNewSearchUnifiedSatisfactionTableViewCellModel(std::string query, std::function<void()> completeHandler);

    std::string query;
    std::function<void()> completeHandler;

    // One pair per score, entry i for score i + 1: red for poor answers,
    // green for good ones, red into green for the middle.
    static const std::vector<GradientColors>& gradientColors();

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The answers are buttons tagged with their score, each alone in a container
// view that is an arranged view of `stackView`, their captions at the one
// size (12 points, down to 9 on a narrow row) at which the widest fits its
// answer; the container of the tapped
// answer is the one coloured and popped. A tap outside 1 to 5 does nothing.
// The row reports the score to analytics on every valid tap and to the
// server when it holds a model, never waiting for the server's answer. It is
// the delegate of its colour animation (held weakly by the animation), and
// the view animations it starts hold it weakly too. An answered row stays
// faded and hidden until the table hands it out again. Answers given one
// after another while the first is still being shown call the owner once,
// after the latest. Main thread only.
class KOZNewSearchUnifiedSatisfactionTableViewCell : public KOZTableViewCell, public CAAnimationDelegate {
public:
    using GradientColors = KOZNewSearchUnifiedSatisfactionTableViewCellModel::GradientColors;

    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 132;
    // The key the colour animation runs under on `gl`.
    static constexpr std::string_view gradientAnimationKey = "animateGradient";

    KOZNewSearchUnifiedSatisfactionTableViewCell();

    std::shared_ptr<CABasicAnimation> animation;
    std::shared_ptr<CAGradientLayer> gl;
    std::optional<KOZNewSearchUnifiedSatisfactionTableViewCellModel> model;
    std::weak_ptr<UIStackView> stackView;

    void buildInterface();
    void awakeFromNib() override;
    void layoutSubviews() override;
    // A row handed out again shows the question afresh: visible, no answer
    // coloured or popped.
    void prepareForReuse() override;

    virtual void configureWithModel(const KOZNewSearchUnifiedSatisfactionTableViewCellModel& model);
    virtual void buttonAction(UIButton& sender);
    // Puts the gradient of score index + 1 behind `view` and starts its
    // colour animation; an index without a pair does nothing.
    virtual void update(UIView& view, int index);
    virtual void animateLayer(const GradientColors& colors);

    // Narrow screens (under 375 points) bring the answers closer together.
    void fitAnswersToScreenWidth(CGFloat screenWidth);

    void animationDidStop(CAAnimation& animation, bool finished) override;

private:
    // Only the colour animation of the latest answer fades the row out: one
    // replaced by a later answer, or dropped when the row is handed out
    // again, ends without a word, so the owner hears of an answer once.
    std::weak_ptr<CAAnimation> runningAnimation_;
    // Counts the times the row was handed out again; a fade begun before
    // that leaves the row of the new model alone.
    int reuseGeneration_ = 0;
};
