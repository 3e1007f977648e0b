#pragma once
// A visitor of a std::variant made of one lambda per alternative: std::visit(Overloaded{...}, value).

template <class... Visitors> struct Overloaded : Visitors... { using Visitors::operator()...; };
