#pragma once

#include <map>
#include <memory>
#include <typeindex>

class LintraBar;
class LintraIndicator;
class LintraTransition;
class LintraIndicatorTransition;
class LintraItemTransition;

// One shared instance of each transition class, made when the store is:
// the tab pager owns the store, its bar refers to it weakly and asks it for
// the transitions its kind and its indicator name. Main thread only.
class LintraBarTransitionStore {
public:
    LintraBarTransitionStore();
    ~LintraBarTransitionStore();

    // The transition of the bar's `indicatorTransitionType()`, given the
    // bar; none when the bar names none or the store has no such class.
    std::shared_ptr<LintraIndicatorTransition> indicatorTransition(LintraBar& bar);
    // The same for the indicator's `itemTransitionType()`.
    std::shared_ptr<LintraItemTransition> itemTransition(LintraBar& bar, const LintraIndicator& indicator);

private:
    // The transition filed under `type` when it is a `Kind`, handed the bar.
    template <class Kind>
    std::shared_ptr<Kind> lookUp(LintraBar& bar, std::type_index type);

    std::map<std::type_index, std::shared_ptr<LintraTransition>> transitions_;
};
