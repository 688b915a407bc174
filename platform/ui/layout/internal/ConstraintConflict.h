#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class NSLayoutConstraint;
class Object;
class UIView;

// What a constraint conflict tells, for the constraint layout.

// The name a log line gives a view or guide: its class.
std::string layoutClassName(const Object& object);
// "UILabel.top == UIView.bottom + 8 @750", the identifier before it in brackets.
std::string describeConstraint(const NSLayoutConstraint& constraint);
// Tells "Unable to satisfy the constraints of <container class>: <constraints>"
// on standard error, once per container and text.
void tellConflict(const UIView& container, const std::string& constraints);
// Tells "Unable to solve the constraints of <container class> within
// round-off: <constraints>", those the solver's answer does not hold though
// nothing they were read with stands against them.
void tellUnsolved(const UIView& container, const std::string& constraints);
// Tells "Unable to lay out the constraints of <container class>: their
// system needs more work than the solver's budget of <budget> steps; every
// view keeps its frame".
void tellPastWorkBudget(const UIView& container, std::uint64_t budget);
// Tells `line` on standard error, once per container and text.
void tellLayoutOnce(const UIView& container, const std::string& line);
