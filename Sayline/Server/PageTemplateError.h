#pragma once
// A page template that cannot be filled: an unknown placeholder or context,
// a value that does not fit its context, or a script library that could end
// its own element. A programming or installation fault; the page route
// answers 500.

#include <stdexcept>

namespace sayline {

class PageTemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace sayline
