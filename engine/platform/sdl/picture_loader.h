#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine {

// Reads pictures from files into surfaces: SVG rasterised at a requested size,
// bitmaps (PNG) as they are.
class PictureLoader {
  public:
    struct Size {
        float Width = 0, Height = 0;
        bool Valid() const { return Width > 0 && Height > 0; }
    };

    static bool IsVector(const std::filesystem::path& file);
    // The size an SVG declares (width/height, else its viewBox); invalid when
    // the file cannot be read or declares neither.
    static Size SvgNaturalSize(const std::filesystem::path& file);
    static Size SvgNaturalSizeOfText(const std::string& text);
    // An SVG fitted inside width x height keeping its shape; a bitmap at its
    // own size. Null (with `error`) when it cannot be read. The caller frees it.
    static SDL_Surface* Load(const std::filesystem::path& file, int width, int height, std::string& error);
    // An SVG already read into memory, fitted inside width x height.
    static SDL_Surface* LoadSvgBytes(const std::string& bytes, int width, int height, std::string& error);
    // A picture rasterised at width x height (as Load does) written as PNG;
    // the asset scripts make the application's icon sizes with it.
    static bool SavePng(const std::filesystem::path& file, int width, int height,
                        const std::filesystem::path& png, std::string& error);
};

}  // namespace engine
