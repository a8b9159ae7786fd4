/*
 * Checks how CameraManager sizes and places orthographic cameras over an area, plus the delayed
 * action of ComponentExtensions and the small helpers of SettingServices. Each test describes a
 * scene in a build function, loads it with LoadSceneNow and reads the components back from the
 * runtime. The camera tests set the screen size before the load, because the fit happens as the
 * scene wakes; a later change of size is followed by a tick. The screen size is static state
 * shared between tests, so those that change it put 1920 x 1080 back.
 */
#include "shell/camera_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log_capture.h"
#include "engine/core/runtime.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "shell/component_extensions.h"
#include "shell/setting_services.h"

using namespace engine;

namespace {

constexpr const char* kAlignError = "[CameraManager.ApplyAlign] Unexpected aligning were set!";

// One row: the area in world units, the screen in pixels, the camera's OrthographicSize (half the
// visible height) before the fit, and what is wanted after it. The alignment is a plain int so
// that a row can hold a value outside 0 to 3.
struct FitCase {
    const char* name;
    float areaW, areaH;
    int screenW, screenH;
    float startSize;
    int align;
    float wantSize;
    float wantY;  // the area is centred on (3, 2)
};

class CameraFit : public ::testing::TestWithParam<FitCase> {
  protected:
    // Runs after a failed check as well, so a broken row does not leave its screen size to the
    // next test.
    void TearDown() override { Screen::SetSize(1920, 1080); }
};

// Builds a scene with the area at (3, 2) and one camera at (0, 0, -10); the
// manager wakes with the scene, which is when it fits.
Camera* BuildAndFit(Runtime& rt, const FitCase& c, int cameras = 1) {
    Screen::SetSize(c.screenW, c.screenH);
    // The case is captured by value: the runtime keeps this function after SetBuildList returns,
    // and the caller may have passed a temporary.
    rt.SetBuildList({{"scene", [c, cameras](Scene&) {
                          GameObject* area = GameObject::Create("Area");
                          area->GetTransform().SetPosition({3, 2, 0});
                          auto* sprite = area->AddComponent<SpriteRenderer>();
                          sprite->Size = {c.areaW, c.areaH};
                          std::vector<Ref<Camera>> cams;
                          for (int i = 0; i < cameras; ++i) {
                              GameObject* o = GameObject::Create("Camera" + std::to_string(i));
                              o->GetTransform().SetPosition({0, 0, -10});
                              auto* cam = o->AddComponent<Camera>();
                              cam->OrthographicSize = c.startSize;
                              cams.push_back(cam);
                          }
                          // The fields are filled in after AddComponent, which works because the
                          // manager does its first fit when the scene wakes, after this function
                          // has run.
                          auto* m = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
                          m->_cameraBounds = sprite;
                          m->_camera = cams;
                          m->_alligning = static_cast<CameraManager::Aligning>(c.align);
                      }}});
    rt.LoadSceneNow(0);
    return rt.FindObject("Camera0")->GetComponent<Camera>();
}

TEST_P(CameraFit, FitsAndAlignsInTheCreationStep) {
    const FitCase& c = GetParam();
    Runtime rt;
    LogCapture log;
    Camera* cam = BuildAndFit(rt, c);
    EXPECT_NEAR(cam->OrthographicSize, c.wantSize, 1e-4f) << c.name;
    Vec3 p = cam->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.x, 3) << c.name;
    EXPECT_NEAR(p.y, c.wantY, 1e-4f) << c.name;
    EXPECT_FLOAT_EQ(p.z, -10) << c.name << ": the depth is kept";
    // 0 to 3 are the known alignments and log nothing; any other value logs exactly one error, as
    // there is one camera.
    EXPECT_EQ(log.Count(kAlignError), c.align >= 0 && c.align <= 3 ? 0 : 1) << c.name;
}

// Wanted sizes are half heights. For 20 x 10 the height fit is 10 / 2 = 5 and the width fit on
// 16:9 is 10 x 9 / 16 = 5.625; starting from 3 or 5 gives 5, from 6 gives 5.625. For 10 x 10 the
// width fit is 5 x 9 / 16 = 2.8125, so 5 - 2.8125 = 2.1875 is cut off above and below, and the
// upper and bottom rows shift y by that much. The upper view then ends at 4.1875 + 2.8125 = 7, the
// area's top edge.
INSTANTIATE_TEST_SUITE_P(Cases, CameraFit,
                         ::testing::Values(
                             // 20 x 10 on 2:1: both fits agree on 5.
                             FitCase{"wide area 2:1 from 4", 20, 10, 2000, 1000, 4, 0, 5, 2},
                             FitCase{"wide area 2:1 from 6", 20, 10, 2000, 1000, 6, 0, 5, 2},
                             // 20 x 10 on 16:9: the scene's size picks the fit.
                             FitCase{"wide area 16:9 from 5", 20, 10, 1920, 1080, 5, 0, 5, 2},
                             FitCase{"wide area 16:9 from 3", 20, 10, 1920, 1080, 3, 0, 5, 2},
                             FitCase{"wide area 16:9 from 6", 20, 10, 1920, 1080, 6, 0, 5.625f, 2},
                             // 10 x 10 on 16:9: width fills, top and bottom cut off.
                             FitCase{"square 16:9 none", 10, 10, 1920, 1080, 5, 0, 2.8125f, 2},
                             FitCase{"square 16:9 center", 10, 10, 1920, 1080, 5, 2, 2.8125f, 2},
                             FitCase{"square 16:9 upper", 10, 10, 1920, 1080, 5, 1, 2.8125f, 2 + 2.1875f},
                             FitCase{"square 16:9 bottom", 10, 10, 1920, 1080, 5, 3, 2.8125f, 2 - 2.1875f},
                             // Out of range: centred, and the error.
                             FitCase{"alignment 7", 10, 10, 1920, 1080, 5, 7, 2.8125f, 2},
                             FitCase{"alignment -1", 10, 10, 1920, 1080, 5, -1, 2.8125f, 2}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest takes only letters, digits and underscores here and
                             // wants unique names: "alignment -1" becomes "alignment__1". Two
                             // names that differ only in punctuation would clash. The cast keeps
                             // negative chars away from isalnum, which is undefined for them.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// A scene that gives its whole area (what the child plays with) has it whole
// on every shape: the tighter side fills the screen, the other shows more.
TEST(CameraManager, AWholeAreaShowsWholeOnEveryScreenShape) {
    // The wanted half height is the larger of 10.8 / 2 = 5.4 and 9.6 / aspect: 4:3 gives 7.2,
    // 16:10 gives 6, 16:9 gives 5.4 either way, and 19.5:9 gives only about 4.43, so 5.4 wins.
    struct Case {
        const char* shape;
        int w, h;
        float halfHeight;
    };
    // A 19.2 x 10.8 area centred on (1, -0.5) inside a 23.4 x 14.4 picture.
    const Case cases[] = {{"4:3", 1024, 768, 7.2f},
                          {"16:10", 1280, 800, 6.0f},
                          {"16:9", 1920, 1080, 5.4f},
                          {"19.5:9", 1950, 900, 5.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        Runtime rt;
        Screen::SetSize(c.w, c.h);
        rt.SetBuildList({{"scene", [](Scene&) {
                              auto* sprite = GameObject::Create("Picture")->AddComponent<SpriteRenderer>();
                              sprite->Size = {23.4f, 14.4f};
                              GameObject* o = GameObject::Create("Camera0");
                              o->GetTransform().SetPosition({0, 0, -10});
                              auto* cam = o->AddComponent<Camera>();
                              cam->OrthographicSize = 5.4f;
                              auto* m = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
                              m->_cameraBounds = sprite;
                              m->_camera = {cam};
                              // The rectangle is a low corner and a size: (-8.6, -5.9) with 19.2 x
                              // 10.8, whose centre is (1, -0.5).
                              m->_wholeArea = {1 - 9.6f, -0.5f - 5.4f, 19.2f, 10.8f};
                          }}});
        rt.LoadSceneNow(0);
        Camera* cam = rt.FindObject("Camera0")->GetComponent<Camera>();
        EXPECT_NEAR(cam->OrthographicSize, c.halfHeight, 1e-4f);
        EXPECT_EQ(cam->GetTransform().Position(), Vec3(1, -0.5f, -10)) << "centred on the area";
        const Rect view = cam->WorldRect();
        // The view may reach past the area but must not cut into it; the 1e-4 allows for float
        // rounding.
        EXPECT_LE(view.X, 1 - 9.6f + 1e-4f);
        EXPECT_GE(view.X + view.W, 1 + 9.6f - 1e-4f);
        EXPECT_LE(view.Y, -0.5f - 5.4f + 1e-4f);
        EXPECT_GE(view.Y + view.H, -0.5f + 5.4f - 1e-4f);
        // The window made 4:3 later: fitted again, from the same area.
        Screen::SetSize(1024, 768);
        rt.Tick(1 / 60.f);
        EXPECT_NEAR(cam->OrthographicSize, 7.2f, 1e-4f);
    }
    Screen::SetSize(1920, 1080);
}

TEST(CameraManager, AnUnexpectedAlignmentLogsOncePerCamera) {
    Runtime rt;
    LogCapture log;
    FitCase c{"three cameras", 10, 10, 1920, 1080, 5, 9, 0, 0};
    BuildAndFit(rt, c, 3);
    EXPECT_EQ(log.Count(LogLevel::Error, kAlignError), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(rt.FindObject("Camera" + std::to_string(i))->GetTransform().Position().y, 2, 1e-5f);
    Screen::SetSize(1920, 1080);
}

TEST(CameraManager, RefitsFromTheSceneSizeWhenTheScreenChangesShape) {
    Runtime rt;
    // Fitted on 16:9 from a scene size of 6: the width fits, 5.625.
    Camera* cam = BuildAndFit(rt, {"resize", 20, 10, 1920, 1080, 6, 1, 0, 0});
    ASSERT_NEAR(cam->OrthographicSize, 5.625f, 1e-4f);
    // A 2:1 window: from the scene's 6 again (not from 5.625), both fits give 5.
    Screen::SetSize(2000, 1000);
    rt.Tick(1 / 60.f);
    EXPECT_NEAR(cam->OrthographicSize, 5, 1e-4f);
    EXPECT_NEAR(cam->GetTransform().Position().y, 2, 1e-4f) << "upper alignment with nothing to move";
    // A tall window (1:2): the width fills, and Upper pins the top edge.
    Screen::SetSize(500, 1000);
    rt.Tick(1 / 60.f);
    // Half the area's width is 10 and the aspect is 0.5, so the width fit is 10 / 0.5 = 20.
    EXPECT_NEAR(cam->OrthographicSize, 20, 1e-4f);
    EXPECT_NEAR(cam->GetTransform().Position().y, 2 + 15, 1e-4f);
    Screen::SetSize(1920, 1080);
}

TEST(CameraManager, MissingBoundsAreReportedAndLeaveTheCameras) {
    Runtime rt;
    LogCapture log;
    Screen::SetSize(1920, 1080);
    rt.SetBuildList({{"scene", [](Scene&) {
                          GameObject* o = GameObject::Create("Camera0");
                          o->GetTransform().SetPosition({1, 1, -10});
                          auto* cam = o->AddComponent<Camera>();
                          cam->OrthographicSize = 4;
                          // _cameraBounds is left unset here; the camera must then keep its size
                          // of 4 and its place, and the log must name FitInCamera once.
                          auto* m = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
                          m->_camera = {cam};
                      }}});
    rt.LoadSceneNow(0);
    Camera* cam = rt.FindObject("Camera0")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->OrthographicSize, 4);
    EXPECT_EQ(cam->GetTransform().Position(), Vec3(1, 1, -10));
    EXPECT_EQ(log.CountContaining("[CameraManager.FitInCamera]"), 1);
}

TEST(ComponentExtensions, DoAfterSecondsRunsTheActionOnceTheTimeHasPassed) {
    Runtime rt;
    rt.SetBuildList({{"scene", [](Scene&) { GameObject::Create("Host")->AddComponent<SettingServices>(); }}});
    rt.LoadSceneNow(0);
    auto* host = rt.FindObject("Host")->GetComponent<SettingServices>();
    int runs = 0;
    host->StartRoutine(ComponentExtensions::DoAfterSeconds(
        nullptr, [&runs] { ++runs; }, 0.05f));
    // Ticks of 0.02 s: two make 0.04, short of the 0.05 wait, and the third makes 0.06, past it.
    // The ten ticks after that show that the action does not repeat.
    rt.Tick(0.02f);
    rt.Tick(0.02f);
    EXPECT_EQ(runs, 0);
    rt.Tick(0.02f);
    EXPECT_EQ(runs, 1);
    for (int i = 0; i < 10; ++i) rt.Tick(0.02f);
    EXPECT_EQ(runs, 1);

    // Without an action the wait ends with a logged error, not a crash.
    LogCapture log;
    host->StartRoutine(ComponentExtensions::DoAfterSeconds(host, nullptr, 0.01f));
    rt.Tick(0.02f);
    EXPECT_EQ(log.CountContaining("[ComponentExtensions.DoAfterSeconds]"), 1);
}

TEST(SettingServices, WritesItsDiagnosticsAndMovesTheObject) {
    Runtime rt;
    rt.SetBuildList({{"scene", [](Scene&) {
                          GameObject* parent = GameObject::Create("Parent");
                          parent->GetTransform().SetPosition({10, 0, 0});
                          GameObject* o = GameObject::Create("Thing", parent);
                          o->GetTransform().SetLocalPosition({1, 2, 3});
                          o->AddComponent<SettingServices>();
                          o->AddComponent<Image>()->Size = {120, 80};
                      }}});
    rt.LoadSceneNow(0);
    GameObject* o = rt.FindObject("Parent/Thing");
    auto* s = o->GetComponent<SettingServices>();
    LogCapture log;
    s->GetCurrentPosition();
    s->GetCurrentLocalPosition();
    s->GetSizeImage();
    // The world position is the parent's (10, 0, 0) plus the local (1, 2, 3).
    EXPECT_EQ(log.Count(LogLevel::Info, "Current position: (11.00, 2.00, 3.00)"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Current local position: (1.00, 2.00, 3.00)"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Width is: (120.00, 80.00)"), 1);
    EXPECT_EQ(s->_forSettings, Vec3(11, 2, 3));
    EXPECT_EQ(s->_localPosition, Vec3(1, 2, 3));

    // The object is moved away first, so SetObjectPosition has to bring it back to the world
    // position that GetCurrentPosition stored in _forSettings. The earlier call is therefore
    // needed for this check.
    o->GetTransform().SetPosition({0, 0, 0});
    s->SetObjectPosition();
    EXPECT_EQ(o->GetTransform().Position(), Vec3(11, 2, 3));
}

}  // namespace
