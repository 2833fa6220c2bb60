#pragma once

#include <string>

// A picture named by its resource path, without extension
// ("EntityIcons/wax_icon"). An empty path is no picture.
struct Sprite {
    std::string path;

    bool isEmpty() const { return path.empty(); }
};
