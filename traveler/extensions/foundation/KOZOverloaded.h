#pragma once

// A visitor for std::visit made of several lambdas, one per alternative:
//   std::visit(KOZOverloaded{[](const A&) {...}, [](const B&) {...}}, value);
// The deduction guide is spelled out for compilers without aggregate
// deduction (clang 16).
template <class... F>
struct KOZOverloaded : F... {
    using F::operator()...;
};
template <class... F>
KOZOverloaded(F...) -> KOZOverloaded<F...>;
