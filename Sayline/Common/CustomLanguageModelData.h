#pragma once
// The training data of the custom speech language model that ships with the
// application ("customMLData.bin": sentences of events and classes, one a
// line, every word in the recognizer's dictionary).
//
// Installed under share/sayline beside the executable's bin folder; a build
// that is not installed finds it in the checkout's resources. Needs a
// QCoreApplication for the installed place; thread-safe.

#include <filesystem>

namespace sayline::CustomLanguageModelData {

std::filesystem::path path();

}  // namespace sayline::CustomLanguageModelData
