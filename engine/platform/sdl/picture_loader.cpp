/*
 * Loads pictures as SDL surfaces, rasterising SVG at a requested size, and finds an SVG's natural
 * size by reading its root tag as text. The size lookup takes the start of the file, cuts out the
 * tag and tries its width and height before falling back to viewBox; Attribute finds the quoted
 * values and Number reads them. Loaded surfaces belong to the caller, and a failed load or save
 * puts its reason in error.
 */
#include "engine/platform/sdl/picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace engine {

namespace {

bool Space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The quoted value of an attribute of the tag; empty when it has none. Read by
// hand: every picture's size is read before the first frame, and a regular
// expression costs more to build than the whole look.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // Only a match after a blank can start an attribute, so asking for width passes over the
        // one inside stroke-width.
        if (at == 0 || !Space(tag[at - 1])) continue;
        size_t i = at + name.size();
        while (i < tag.size() && Space(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && Space(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return {};
        return tag.substr(i + 1, end - i - 1);
    }
    return {};
}

// A number at the start of `text` (after blanks), which moves past it; false when there is none.
bool Number(std::string_view& text, float& out) {
    size_t i = 0;
    while (i < text.size() && (Space(text[i]) || text[i] == ',')) ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
    // An empty run, a lone sign or a lone point is not a number, and text is then left unmoved.
    if (i == start || (i == start + 1 && !std::isdigit(static_cast<unsigned char>(text[start]))))
        return false;
    // strtof needs a terminated string, which a view into the tag is not, hence the copy.
    out = std::strtof(std::string(text.substr(start, i - start)).c_str(), nullptr);
    text.remove_prefix(i);
    return true;
}

// A length attribute in user units; percentages and unknown units do not
// count as a size.
float Length(std::string_view tag, std::string_view name) {
    std::string_view value = Attribute(tag, name);
    float v = 0;
    if (!Number(value, v) || v < 0) return 0;
    while (!value.empty() && Space(value.front())) value.remove_prefix(1);
    while (!value.empty() && Space(value.back())) value.remove_suffix(1);
    // What Number left over is the unit: 24 and 24px both give 24, while 50% leaves the percent
    // sign and gives 0.
    return value.empty() || value == "px" ? v : 0;
}

}  // namespace

bool PictureLoader::IsVector(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // The cast keeps bytes above 127 from reaching tolower as negative values, which would be
    // undefined.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".svg";
}

PictureLoader::Size PictureLoader::SvgNaturalSizeOfText(const std::string& text) {
    size_t start = text.find("<svg");
    if (start == std::string::npos) return {};
    size_t end = text.find('>', start);
    if (end == std::string::npos) return {};
    std::string_view tag = std::string_view(text).substr(start, end - start);
    Size size{Length(tag, "width"), Length(tag, "height")};
    if (size.Valid()) return size;
    std::string_view box = Attribute(tag, "viewBox");
    float x = 0, y = 0, w = 0, h = 0;
    // Each Number call moves box forward, so the order matters: for "0 0 24 16" the first two are
    // read only to get past them, leaving 24 by 16.
    if (Number(box, x) && Number(box, y) && Number(box, w) && Number(box, h)) size = {w, h};
    return size.Valid() ? size : Size{};
}

PictureLoader::Size PictureLoader::SvgNaturalSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    // The root element's attributes come first; no need to read a whole drawing.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Drops the zero padding when the file is shorter than the buffer.
    head.resize(static_cast<size_t>(in.gcount()));
    return SvgNaturalSizeOfText(head);
}

SDL_Surface* PictureLoader::Load(const std::filesystem::path& file, int width, int height,
                                 std::string& error) {
    SDL_Surface* surface = nullptr;
    // The requested width and height matter only for SVG; other pictures load at their own size.
    if (IsVector(file)) {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (!rw) {
            error = SDL_GetError();
            return nullptr;
        }
        surface = IMG_LoadSizedSVG_RW(rw, width, height);
        // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not loading
        // worked.
        SDL_RWclose(rw);
    } else {
        surface = IMG_Load(file.c_str());
    }
    if (!surface) error = IMG_GetError();
    return surface;
}

SDL_Surface* PictureLoader::LoadSvgBytes(const std::string& bytes, int width, int height,
                                         std::string& error) {
    // The stream reads the string's memory in place, so bytes must stay unchanged until the stream
    // is closed.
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
    // Freed on both outcomes, after the error text has been taken.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
