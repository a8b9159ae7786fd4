/*
 * Gives tests a small scene that is really drawn, so that they can compare pixels with expected
 * colours. The constructor writes the pictures to a temporary folder, starts a runtime on it and
 * loads a scene with a canvas. A test then adds images, calls Draw and reads colours with Pixel,
 * which shows the last drawing and not later changes.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl/offscreen_renderer.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "tests/support/temp_dir.h"

namespace sdltest {

// A runtime whose assets are a few pictures made for the test, a canvas of
// 200 x 100 units on a 200 x 100 pixel screen (one unit, one pixel; y up from
// the centre), and an offscreen renderer to look at the result, drawing as a
// window with software drawing does unless told otherwise.
class PictureScene {
  public:
    explicit PictureScene(
        engine::OffscreenRenderer::Drawing drawing = engine::OffscreenRenderer::Drawing::Pixels)
        : _dir("sdl_pictures"), _offscreen(drawing) {
        std::filesystem::create_directories(_dir.Path() / "fonts");
        std::filesystem::copy_file(std::filesystem::path(POLYANKA_ASSETS_DIR) / "fonts" / "main.ttf",
                                   _dir.Path() / "fonts" / "main.ttf");
        Svg("red_square.svg", 100, 100, "#FF0000");
        Svg("green_square.svg", 100, 100, "#00FF00");
        Svg("blue_square.svg", 100, 100, "#0000FF");
        Svg("red_wide.svg", 200, 100, "#FF0000");
        engine::RuntimeOptions options;
        options.app.assetsPath = _dir.Path();
        _runtime = std::make_unique<engine::Runtime>(options);
        engine::Screen::SetSize(200, 100);
        // The builder keeps this and sets _canvas when the scene is built, so AddImage has its
        // default parent only after LoadSceneNow.
        _runtime->SetBuildList({{"scene", [this](engine::Scene&) {
                                     _canvas = engine::GameObject::Create("Canvas");
                                     _canvas->AddComponent<engine::Canvas>()->ReferenceSize = {200, 100};
                                 }}});
        _runtime->LoadSceneNow(0);
    }
    // The screen size does not belong to this object: 1920 x 1080 is set for whatever runs next,
    // even while another PictureScene is alive.
    ~PictureScene() { engine::Screen::SetSize(1920, 1080); }

    void Svg(const std::string& name, int w, int h, const std::string& colour) {
        // The stream is a temporary that closes at the end of the statement, so the picture can be
        // read as soon as Svg returns.
        std::ofstream(_dir.Path() / name)
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
            << "\" viewBox=\"0 0 " << w << " " << h << "\"><rect width=\"" << w << "\" height=\"" << h
            << "\" fill=\"" << colour << "\"/></svg>";
    }
    engine::Image* AddImage(const std::string& name, const std::string& sprite, engine::Vec2 size,
                            engine::Vec2 at = {0, 0}, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name, parent ? parent : _canvas);
        // Relative to the parent: directly under the canvas, {50, 25} is pixel (150, 25), as the
        // centre is (100, 50) and y turns over.
        o->GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto* image = o->AddComponent<engine::Image>();
        image->Sprite = sprite;
        image->Size = size;
        return image;
    }
    // Draws the scene; the pixel (x, y) from the top left afterwards.
    void Draw() {
        std::string error;
        if (!_offscreen.Render(*_runtime, error)) throw std::runtime_error(error);
    }
    engine::Color Pixel(int x, int y) const { return _offscreen.PixelAt(x, y); }

    const std::filesystem::path& Dir() const { return _dir.Path(); }
    engine::Runtime& Rt() { return *_runtime; }
    engine::GameObject* CanvasObject() { return _canvas; }
    engine::OffscreenRenderer& Offscreen() { return _offscreen; }

  private:
    // Members are destroyed in reverse order: the renderer first, then the runtime, and last the
    // folder its assets are in.
    testsupport::TempDir _dir;
    std::unique_ptr<engine::Runtime> _runtime;
    engine::GameObject* _canvas = nullptr;
    engine::OffscreenRenderer _offscreen;
};

// Compares red, green and blue separately and ignores alpha. The default tolerance is about 15
// steps of 255: 15/255 = 0.059 passes, 16/255 = 0.063 does not.
inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace sdltest
