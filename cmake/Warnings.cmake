# Project-wide warnings; third-party headers come in as system includes.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-unused-parameter)
add_compile_options(-Wno-missing-field-initializers)
# CI's builds turn warnings into errors, so the build stays free of them;
# a user's build only warns.
option(SAYLINE_WERROR "Treat compiler warnings as errors (CI)" OFF)
if(SAYLINE_WERROR)
  add_compile_options(-Werror)
endif()
