# Project-wide warnings; third-party headers come in as system includes.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-unused-parameter)
add_compile_options(-Wno-missing-field-initializers)
