#include "engine/platform/sdl/picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <regex>

namespace engine {

namespace {

// A length attribute in user units; percentages and unknown units do not
// count as a size.
float Length(const std::string& tag, const char* name) {
    std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
    std::smatch m;
    if (!std::regex_search(tag, m, re)) return 0;
    return std::strtof(m[1].str().c_str(), nullptr);
}

}  // namespace

bool PictureLoader::IsVector(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".svg";
}

PictureLoader::Size PictureLoader::SvgNaturalSizeOfText(const std::string& text) {
    size_t start = text.find("<svg");
    if (start == std::string::npos) return {};
    size_t end = text.find('>', start);
    if (end == std::string::npos) return {};
    std::string tag = text.substr(start, end - start);
    Size size{Length(tag, "width"), Length(tag, "height")};
    if (size.Valid()) return size;
    std::regex viewBox("viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)");
    std::smatch m;
    if (std::regex_search(tag, m, viewBox))
        size = {std::strtof(m[1].str().c_str(), nullptr), std::strtof(m[2].str().c_str(), nullptr)};
    return size.Valid() ? size : Size{};
}

PictureLoader::Size PictureLoader::SvgNaturalSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    // The root element's attributes come first; no need to read a whole drawing.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return SvgNaturalSizeOfText(head);
}

SDL_Surface* PictureLoader::Load(const std::filesystem::path& file, int width, int height,
                                 std::string& error) {
    SDL_Surface* surface = nullptr;
    if (IsVector(file)) {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (!rw) {
            error = SDL_GetError();
            return nullptr;
        }
        surface = IMG_LoadSizedSVG_RW(rw, width, height);
        SDL_RWclose(rw);
    } else {
        surface = IMG_Load(file.c_str());
    }
    if (!surface) error = IMG_GetError();
    return surface;
}

SDL_Surface* PictureLoader::LoadSvgBytes(const std::string& bytes, int width, int height,
                                         std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) error = rw ? IMG_GetError() : SDL_GetError();
    return surface;
}

bool PictureLoader::SavePng(const std::filesystem::path& file, int width, int height,
                            const std::filesystem::path& png, std::string& error) {
    SDL_Surface* surface = Load(file, width, height, error);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, png.c_str()) == 0;
    if (!ok) error = "cannot write " + png.string() + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
