#pragma once

#include <cstddef>
#include <cstdint>

namespace grocella {

// A picture drawn at build time: its premultiplied 0xAARRGGBB pixels, row by row.
struct PictureData {
    const char* name;
    int width;
    int height;
    const std::uint32_t* pixels;
};

// Written at build time by tools/embed_pictures.
extern const PictureData kPictures[];
extern const std::size_t kPictureCount;

} // namespace grocella
