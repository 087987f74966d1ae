#pragma once
// The application's icon as the local server hands it to browsers, which ask
// for "/favicon.ico" with every page: "favicon.ico" of the application's
// resources, the mark of the splash picture at 16, 32 and 48 pixels (PNG
// images in an ICO file).
//
// Thread: any (it reads the compiled-in resource once).

#include <string>

namespace sayline::FavIcon {

inline constexpr const char* route = "/favicon.ico";
inline constexpr const char* contentType = "image/x-icon";

// The ICO file's bytes; empty when the resource is missing.
const std::string& bytes();

}  // namespace sayline::FavIcon
