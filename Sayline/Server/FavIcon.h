#pragma once
// The application's icon as the local server hands it to browsers, which ask
// for "/favicon.ico" with every page: the mark of the splash picture (the
// application's resources), 32 by 32, in an ICO file holding a PNG.
//
// Thread: main thread (it draws with the SVG renderer, which needs the
// application object); the result is then plain bytes for any thread.

#include <string>

namespace sayline::FavIcon {

inline constexpr const char* route = "/favicon.ico";
inline constexpr const char* contentType = "image/x-icon";

// The ICO file's bytes, drawn on the first call; empty when the picture
// cannot be drawn.
const std::string& bytes();

}  // namespace sayline::FavIcon
