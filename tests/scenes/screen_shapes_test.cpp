// Every scene of the table at the four screen shapes a child may hold: 4:3
// (1024x768), 16:10 (1280x800), 16:9 (1920x1080) and 19.5:9 (1950x900). Each
// scene is played to its win by its pieces' goals, through pointer presses at
// that shape, and looked at after every move: every piece, target, bubble,
// character and control is wholly on the screen, no corner button lies over
// the scene's content, nothing the child plays with covers another, the
// picture reaches every edge, a target's drop box covers the target as drawn,
// a right drop's hop stays on the screen, no member of the cast is on the
// screen twice, and the win window fits. The onlookers are stood at both
// sides in turn and the visitor is brought in at both ends of its way in.
// Search hides each toy at one of its own spots whatever it draws for the
// others, so every toy is also tried at every spot it has against every spot
// of every other, and a Search scene is played once with each of its askers.
//
// A fault names the scene, the shape, the moment and the object, so that
// whoever draws a scene can find it:
//   Food scene 4 (pictures/food/layout.json) at 4:3 1024x768, at the start:
//   Game/BackButton covers Food/Bubbles/RabbitBubble by 40x22 px
#include "tests/support/screen_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/automation_goal.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/button.h"
#include "engine/input/collider2d.h"
#include "engine/input/collider_queries.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/skeleton/skeleton_behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "framework/bubble_controller.h"
#include "framework/drop_area.h"
#include "games/memory/memory_model.h"
#include "games/search/search_controller.h"
#include "games/search/search_model.h"
#include "kit/characters_kit.h"
#include "kit/layout_file.h"
#include "kit/world_pieces.h"
#include "presentation/character.h"
#include "presentation/character_controller.h"
#include "shell/audio_controller.h"
#include "shell/camera_manager.h"
#include "tests/support/recording_audio.h"
#include "tests/support/scene_table_file.h"

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

using testsupport::ScreenShape;

constexpr float kDt = 1 / 30.f;
// Pictures have a little air round what they show: boxes that meet by this
// many pixels or less, or by less than this share of the smaller one, do not
// cover each other.
constexpr float kTouch = 6;
constexpr float kTouchShare = 0.02f;
// A box may stand out of the screen or of a drop box by this much (rounding).
constexpr float kEdge = 1.5f;

std::string Px(float v) {
    return std::to_string(static_cast<int>(std::lround(v)));
}

std::string Describe(const Rect& r) {
    return "[" + Px(r.X) + ", " + Px(r.Y) + ", " + Px(r.W) + "x" + Px(r.H) + "]";
}

std::optional<Rect> UnionOf(std::optional<Rect> a, const std::optional<Rect>& b) {
    if (!b) return a;
    if (!a) return b;
    return DropArea::Around(*a, *b);
}

// What the object and everything below it draw now.
std::optional<Rect> DrawnBox(GameObject* o) {
    if (!o || !o->ActiveInHierarchy()) return std::nullopt;
    std::optional<Rect> box = engine::DrawList::ScreenBoundsOf(*o);
    for (size_t i = 0; i < o->Children().size(); ++i) box = UnionOf(box, DrawnBox(o->Children()[i].get()));
    return box;
}

// The same for an object that may be hidden now (a silhouette shown only
// while its thing is held): shown for the moment it is measured.
std::optional<Rect> DrawnBoxEvenHidden(GameObject* o) {
    if (!o) return std::nullopt;
    std::vector<GameObject*> hidden;
    for (GameObject* p = o; p; p = p->Parent())
        if (!p->ActiveSelf()) hidden.push_back(p);
    for (GameObject* p : hidden) p->SetActive(true);
    std::optional<Rect> box = DrawnBox(o);
    for (GameObject* p : hidden) p->SetActive(false);
    return box;
}

Rect ScreenBoxOfWorld(const Rect& world) {
    const engine::Camera* camera = engine::Camera::Main();
    return Rect::FromCorners(camera->WorldToScreen({world.X, world.Y, 0}),
                             camera->WorldToScreen({world.X + world.W, world.Y + world.H, 0}));
}

bool Inside(const Rect& inner, const Rect& outer, float slack = kEdge) {
    return inner.X >= outer.X - slack && inner.Y >= outer.Y - slack &&
           inner.X + inner.W <= outer.X + outer.W + slack && inner.Y + inner.H <= outer.Y + outer.H + slack;
}

// How far a box reaches beyond the screen on each side it leaves.
std::string Outside(const Rect& r, const Rect& screen) {
    std::string out;
    auto side = [&out](const char* name, float by) {
        if (by > kEdge) out += std::string(out.empty() ? "" : ", ") + name + " by " + Px(by) + " px";
    };
    side("left", screen.X - r.X);
    side("top", screen.Y - r.Y);
    side("right", r.X + r.W - (screen.X + screen.W));
    side("bottom", r.Y + r.H - (screen.Y + screen.H));
    return out;
}

struct Thing {
    std::string kind;  // piece, target, bubble, character, visitor, control
    std::string path;
    Rect box;
    const GameObject* object = nullptr;
    const Character* character = nullptr;
};

class SceneAtShape {
  public:
    SceneAtShape(const scenes::SceneRow& row, const ScreenShape& shape, int seed)
        : _row(row), _shape(shape), _rt(Options()) {
        engine::Random::InitState(seed);
        engine::Screen::SetSize(shape.width, shape.height);
        _audio.Configure(testsupport::AllGroupNames());
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        _rt.SetBuildList({{"scene", [this](engine::Scene& scene) {
                               kit::LayoutNode layout = kit::LayoutFile::Load(_row.Layout);
                               _row.Build(scene, layout);
                           }}});
        _rt.LoadSceneNow(0);
    }
    ~SceneAtShape() { engine::Screen::SetSize(1920, 1080); }

    std::vector<std::string> faults;

    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::ceil(seconds / kDt)); i < n; ++i) _rt.Tick(kDt);
    }

    std::string Where(const std::string& when) const {
        return ToString(_row.Mode) + " scene " + std::to_string(_row.SceneNumber) + " (" + _row.Layout +
               ") at " + _shape.name + " " + std::to_string(_shape.width) + "x" +
               std::to_string(_shape.height) + ", " + when + ": ";
    }

    // Each fault once, at the first moment it is seen: `key` says which
    // fault it is whatever the figures.
    void Fault(const std::string& when, const std::string& what, const std::string& key = "") {
        if (_seen.insert(key.empty() ? what : key).second) faults.push_back(Where(when) + what);
    }

    Rect Screen() const {
        return {0, 0, static_cast<float>(_shape.width), static_cast<float>(_shape.height)};
    }

    // ---------------------------------------------------------------- what is there

    template <class Visit>
    void Walk(Visit visit) {
        for (engine::Scene* s : _rt.LoadedScenes())
            for (auto& root : s->Roots()) root->Walk([&](GameObject& o) { visit(o); });
    }

    static const engine::ReportsAutomationGoal* PieceOf(const GameObject& o) {
        for (auto& c : o.Components())
            if (auto* p = dynamic_cast<const engine::ReportsAutomationGoal*>(c.get())) return p;
        return nullptr;
    }

    static bool Touchable(const GameObject& o) {
        for (auto* c : o.GetComponents<engine::Collider2D>())
            if (c->Enabled()) return true;
        return false;
    }

    CharacterController* Cast() {
        CharacterController* found = nullptr;
        Walk([&](GameObject& o) {
            if (auto* c = o.GetComponent<CharacterController>()) found = c;
        });
        return found;
    }

    GameObject* WinWindow() { return _rt.FindObject("Game/WinWindow"); }

    bool InWinWindow(const GameObject& o) {
        GameObject* window = WinWindow();
        for (const GameObject* p = &o; p; p = p->Parent())
            if (p == window) return true;
        return false;
    }

    // The pieces in play (shown and touchable, or a tap game's shown things),
    // the targets, bubbles, characters and the controls over the game.
    std::vector<Thing> Things() {
        std::vector<Thing> out;
        CharacterController* cast = Cast();
        const Character* visitor = cast ? cast->_activeCharacter.Get() : nullptr;
        Walk([&](GameObject& o) {
            if (!o.ActiveInHierarchy() && !o.GetComponent<DropArea>()) return;
            if (const auto* piece = PieceOf(o)) {
                const bool drag = piece->Goal().kind == engine::AutomationGoal::Kind::DropAt;
                if (drag && !Touchable(o)) return;
                // A Memory thing that hops and flies up out of sight is asking
                // its question, by the game's rules: it is looked at in its place.
                if (const auto* thing = o.GetComponent<MemoryModel>())
                    if ((o.GetTransform().Position() - thing->StartPosition).Length() > 0.001f) return;
                if (auto box = DrawnBox(&o)) out.push_back({"piece", o.Path(), *box, &o});
                return;
            }
            if (auto* area = o.GetComponent<DropArea>()) {
                if (GameObject* picture = area->Picture.Get())
                    if (!picture->GetComponent<Character>())
                        if (auto box = DrawnBoxEvenHidden(picture))
                            out.push_back({"target", picture->Path(), *box, picture});
            }
            if (!o.ActiveInHierarchy()) return;
            if (auto* c = o.GetComponent<Character>()) {
                if (auto box = DrawnBox(&o))
                    out.push_back({c == visitor ? "visitor" : "character", o.Path(), *box, &o, c});
                return;
            }
            if (auto* bubbles = o.GetComponent<BubbleController>()) {
                for (GameObject* b : bubbles->_bubbles)
                    if (auto box = DrawnBox(b)) out.push_back({"bubble", b->Path(), *box, b});
                return;
            }
            if (o.GetComponent<engine::Button>() && engine::RootCanvasOf(o) && !InWinWindow(o))
                if (auto box = DrawnBox(&o)) out.push_back({"control", o.Path(), *box, &o});
        });
        return out;
    }

    // ---------------------------------------------------------------- the checks

    static std::optional<Rect> Covering(const Rect& a, const Rect& b) {
        Rect common = a.Intersect(b);
        const float smaller = std::min(a.W * a.H, b.W * b.H);
        if (common.W > kTouch && common.H > kTouch && common.W * common.H > kTouchShare * smaller)
            return common;
        return std::nullopt;
    }

    void ExpectCovers(const std::string& when, const Thing& a, const Thing& b) {
        if (auto common = Covering(a.box, b.box))
            Fault(when,
                  a.path + " (" + a.kind + ") covers " + b.path + " (" + b.kind + ") by " + Px(common->W) +
                      "x" + Px(common->H) + " px",
                  a.path + " covers " + b.path);
    }

    void Observe(const std::string& when) {
        const std::vector<Thing> things = Things();
        const Rect screen = Screen();
        for (const Thing& t : things) {
            // A visitor comes up from below or peeks in from the edge.
            if (t.kind == "visitor") continue;
            if (!Inside(t.box, screen))
                Fault(when,
                      t.path + " (" + t.kind + ") " + Describe(t.box) +
                          " leaves the screen: " + Outside(t.box, screen),
                      t.path + " leaves");
        }
        // Pairs that must not cover each other: the corner buttons and
        // everything of the scene; the pieces, each other and what stands
        // around them; the characters and the targets and bubbles.
        static const std::set<std::pair<std::string, std::string>> kApart = {
            {"control", "piece"},     {"control", "target"},     {"control", "bubble"},
            {"control", "character"}, {"control", "visitor"},    {"piece", "piece"},
            {"piece", "character"},   {"piece", "visitor"},      {"piece", "bubble"},
            {"piece", "target"},      {"character", "target"},   {"visitor", "target"},
            {"character", "bubble"},  {"visitor", "bubble"},     {"bubble", "bubble"},
            {"visitor", "character"}, {"character", "character"}};
        for (size_t i = 0; i < things.size(); ++i)
            for (size_t j = 0; j < things.size(); ++j) {
                if (i == j) continue;
                const Thing& a = things[i];
                const Thing& b = things[j];
                if (!kApart.count({a.kind, b.kind})) continue;
                if (a.kind == b.kind && i > j) continue;
                // A guest's own food and bubble are its own.
                if (a.object && b.object &&
                    (a.object->Parent() == b.object || b.object->Parent() == a.object))
                    continue;
                ExpectCovers(when, a, b);
            }
        ExpectPictureFills(when);
        ExpectDropBoxes(when);
        ExpectEachOfTheCastOnce(when);
        ExpectHidingSpotsApart(when, things);
    }

    SearchController* Search() {
        SearchController* found = nullptr;
        Walk([&](GameObject& o) {
            if (auto* c = o.GetComponent<SearchController>()) found = c;
        });
        return found;
    }

    // The asker a Search scene drew (empty in any other game).
    std::string Asker() {
        SearchController* search = Search();
        if (!search || !search->_currentCharacter) return "";
        return search->_currentCharacter->GetGameObject()->Name();
    }

    // Every toy still hidden, tried at each of its spots: wholly on the
    // screen, clear of every spot of every other toy and of the characters,
    // bubbles and controls there now.
    void ExpectHidingSpotsApart(const std::string& when, const std::vector<Thing>& things) {
        if (!Search()) return;
        struct Spot {
            Thing thing;
            std::string name;  // the toy at its spot, as a fault names it
        };
        std::vector<Spot> spots;
        Walk([&](GameObject& o) {
            auto* toy = o.GetComponent<SearchModel>();
            if (!toy || !o.ActiveInHierarchy()) return;
            engine::Transform& at = o.GetTransform();
            const Vec3 drawn = at.Position();
            for (size_t k = 0; k < toy->PlaceVariants.size(); ++k) {
                GameObject* spot = toy->PlaceVariants[k].Get();
                if (!spot) continue;
                at.SetPosition(spot->GetTransform().Position());
                if (auto box = DrawnBox(&o))
                    spots.push_back(
                        {{"piece", o.Path(), *box, &o},
                         o.Path() + " at its spot " + std::to_string(k + 1) + " " + Describe(*box)});
            }
            at.SetPosition(drawn);
        });
        const Rect screen = Screen();
        for (size_t i = 0; i < spots.size(); ++i) {
            const Spot& a = spots[i];
            if (!Inside(a.thing.box, screen))
                Fault(when, a.name + " leaves the screen: " + Outside(a.thing.box, screen),
                      a.name + " leaves");
            for (size_t j = i + 1; j < spots.size(); ++j) {
                const Spot& b = spots[j];
                if (a.thing.object == b.thing.object) continue;
                if (auto common = Covering(a.thing.box, b.thing.box))
                    Fault(when,
                          a.name + " covers " + b.name + " by " + Px(common->W) + "x" + Px(common->H) + " px",
                          a.name + " covers " + b.name);
            }
            for (const Thing& t : things) {
                if (t.kind == "piece" || t.kind == "target") continue;
                if (auto common = Covering(a.thing.box, t.box))
                    Fault(when,
                          a.name + " covers " + t.path + " (" + t.kind + ") by " + Px(common->W) + "x" +
                              Px(common->H) + " px",
                          a.name + " covers " + t.path);
            }
        }
    }

    void ExpectPictureFills(const std::string& when) {
        GameObject* picture = nullptr;
        Walk([&](GameObject& o) {
            if (auto* fit = o.GetComponent<CameraManager>())
                if (fit->_cameraBounds) picture = fit->_cameraBounds->GetGameObject();
        });
        if (!picture) return;
        const auto box = DrawnBox(picture);
        if (!box || !Inside(Screen(), *box))
            Fault(when,
                  "the scene's picture " + picture->Path() + " " + (box ? Describe(*box) : "(none)") +
                      " does not reach every edge of the screen",
                  "picture");
    }

    // A drop anywhere on the target as the child sees it counts, and so does
    // one with the piece just where it lands.
    void ExpectDropBoxes(const std::string& when) {
        Walk([&](GameObject& o) {
            const auto* piece = PieceOf(o);
            if (!piece || !o.ActiveInHierarchy() || !Touchable(o)) return;
            const engine::AutomationGoal goal = piece->Goal();
            if (goal.kind != engine::AutomationGoal::Kind::DropAt) return;
            const Rect dropBox = goal.hasDropBox
                                     ? ScreenBoxOfWorld(Rect::FromCorners(goal.dropBoxMin, goal.dropBoxMax))
                                     : Rect{};
            const engine::Camera* camera = engine::Camera::Main();
            const Vec2 goalAt = camera->WorldToScreen({goal.dropAt.x, goal.dropAt.y, 0});
            if (!goal.hasDropBox || !dropBox.Contains(goalAt)) {
                Fault(when, o.Path() + ": its drop box " + Describe(dropBox) + " leaves out its goal",
                      o.Path() + " goal");
                return;
            }
            // The target it counts for: the object whose area holds the goal.
            std::optional<Rect> seen;
            std::string seenPath;
            Walk([&](GameObject& t) {
                auto* area = t.GetComponent<DropArea>();
                if (!area || !area->Picture || seen) return;
                const Rect a = ScreenBoxOfWorld(area->WorldBox());
                if (a == dropBox) {
                    seen = DrawnBoxEvenHidden(area->Picture.Get());
                    seenPath = area->Picture->Path();
                }
            });
            if (seen && !Inside(*seen, dropBox))
                Fault(when,
                      o.Path() + ": its drop box " + Describe(dropBox) + " leaves out part of " + seenPath +
                          " " + Describe(*seen) + " as drawn",
                      seenPath + " drop");
            if (!seen) {
                // Painted in the scene's picture: the piece just where it lands.
                if (auto box = DrawnBox(&o)) {
                    const Vec2 at = camera->WorldToScreen(o.GetTransform().Position());
                    Rect landed = *box;
                    landed.X += goalAt.x - at.x;
                    landed.Y += goalAt.y - at.y;
                    if (!Inside(landed, dropBox))
                        Fault(when,
                              o.Path() + ": its drop box " + Describe(dropBox) +
                                  " leaves out part of the piece where it lands " + Describe(landed),
                              o.Path() + " drop");
                }
            }
        });
    }

    void ExpectEachOfTheCastOnce(const std::string& when) {
        std::map<std::string, std::vector<std::string>> shown;
        Walk([&](GameObject& o) {
            auto* figure = o.GetComponent<engine::SkeletonBehaviour>();
            if (!figure || !figure->Enabled() || !DrawnBox(&o)) return;
            for (int t = 0; t < kCharacterTypeCount; ++t)
                if (figure->SkeletonPath == kit::SkeletonOf(static_cast<ECharacterType>(t)))
                    shown[ToString(static_cast<ECharacterType>(t))].push_back(o.Path());
        });
        for (auto& [type, paths] : shown) {
            if (paths.size() < 2) continue;
            std::string list;
            for (auto& p : paths) list += (list.empty() ? "" : ", ") + p;
            Fault(when, type + " is on the screen " + std::to_string(paths.size()) + " times: " + list,
                  type + " twice");
        }
    }

    // ---------------------------------------------------------------- playing

    engine::PointerRouter& Pointer() { return _rt.Service<engine::PointerRouter>(); }

    struct Move {
        GameObject* piece = nullptr;
        bool drag = false;
    };

    std::optional<Move> NextMove() {
        std::optional<Move> move;
        Walk([&](GameObject& o) {
            if (move || !o.ActiveInHierarchy() || !Touchable(o)) return;
            const auto* piece = PieceOf(o);
            if (!piece) return;
            const Vec3 s = o.GetTransform().LocalScale();
            if (std::abs(s.x) < 0.05f || std::abs(s.y) < 0.05f) return;
            const engine::AutomationGoal goal = piece->Goal();
            if (goal.kind == engine::AutomationGoal::Kind::DropAt) move = Move{&o, true};
            if (goal.kind == engine::AutomationGoal::Kind::Tap && goal.tapIsRight) move = Move{&o, false};
        });
        return move;
    }

    // The move a child makes: press on the piece, drag it to its goal and let
    // go there, or tap it.
    void Make(const Move& move) {
        const auto from = engine::ColliderScreenCenter(*move.piece);
        if (!from) return;
        Pointer().InjectPress(*from);
        _rt.Tick(kDt);
        if (!move.drag) {
            Pointer().InjectRelease(*from);
            _rt.Tick(kDt);
            return;
        }
        const engine::AutomationGoal goal = PieceOf(*move.piece)->Goal();
        const Vec2 to = engine::Camera::Main()->WorldToScreen({goal.dropAt.x, goal.dropAt.y, 0});
        for (int i = 1; i <= 6; ++i) {
            const float u = i / 6.f;
            Pointer().InjectMove({from->x + (to.x - from->x) * u, from->y + (to.y - from->y) * u});
            _rt.Tick(kDt);
        }
        Pointer().InjectRelease(to);
        _rt.Tick(kDt);
    }

    bool WinWindowOpen() {
        GameObject* w = WinWindow();
        return w && w->ActiveInHierarchy();
    }

    // Plays to the win, looking after every move; the hop of each right drop
    // is looked at at its top.
    void PlayToWin() {
        Run(1.5f);
        Observe("at the start");
        for (int moves = 0; moves < 80 && !WinWindowOpen(); ++moves) {
            std::optional<Move> move;
            for (float waited = 0; !(move = NextMove()) && waited < 10 && !WinWindowOpen(); waited += 0.25f)
                Run(0.25f);
            if (!move) break;
            // Settled: grown to its size, arrived where it waits.
            Run(0.6f);
            move = NextMove();
            if (!move) continue;
            Observe("before move " + std::to_string(moves + 1));
            GameObject* moved = move->piece;
            const std::string path = moved->Path();
            Make(*move);
            if (move->drag) {
                Run(0.22f);
                if (auto box = DrawnBox(moved); box && !Inside(*box, Screen()))
                    Fault("at the top of the hop after move " + std::to_string(moves + 1),
                          path + " " + Describe(*box) + " leaves the screen: " + Outside(*box, Screen()),
                          path + " hop");
            }
        }
        for (int i = 0; i < 20 && !WinWindowOpen(); ++i) Run(0.25f);
        if (!WinWindowOpen()) {
            Fault("playing", "the win window never opened");
            return;
        }
        Run(1.0f);
        ExpectWinWindowFits();
    }

    void ExpectWinWindowFits() {
        const std::string when = "in the win window";
        GameObject* window = WinWindow();
        std::vector<Thing> parts;
        for (size_t i = 0; i < window->Children().size(); ++i) {
            GameObject* part = window->Children()[i].get();
            if (auto box = DrawnBox(part)) parts.push_back({"window", part->Path(), *box, part});
        }
        for (const Thing& p : parts)
            if (!Inside(p.box, Screen()))
                Fault(when,
                      p.path + " " + Describe(p.box) + " leaves the screen: " + Outside(p.box, Screen()),
                      p.path + " leaves");
        // Its cheering figure stands clear of the stars and the button.
        for (const Thing& a : parts) {
            if (!a.object->GetComponent<engine::SkeletonBehaviour>()) continue;
            for (const Thing& b : parts)
                if (b.object->GetComponent<engine::Button>()) ExpectCovers(when, a, b);
        }
        ExpectEachOfTheCastOnce(when);
    }

    // ---------------------------------------------------------------- the cast

    // Each member of the cast at each side, and each visitor at both ends
    // of its way in, against what stands in the scene at its start.
    void StandTheCastInTurn() {
        Run(1.5f);
        CharacterController* cast = Cast();
        if (!cast) return;
        std::vector<Character*> members;
        for (auto& c : cast->_chars)
            if (c) members.push_back(c.Get());
        for (auto& c : cast->_sideChars)
            if (c) members.push_back(c.Get());
        if (cast->_needSideCharacter) {
            for (Character* c : members) c->GetGameObject()->SetActive(false);
            for (Character* c : members)
                for (int side = 0; side < 2; ++side) {
                    cast->PlaceAtSide(c, side);
                    _rt.Tick(kDt);
                    Observe(std::string("with ") + ToString(c->Data.Type) + " standing at the " +
                            (side == 0 ? "left" : "right"));
                    c->GetGameObject()->SetActive(false);
                }
            // The first two again, so that the visitors meet onlookers.
            if (members.size() >= 2) {
                cast->PlaceAtSide(members[members.size() - 2], 0);
                cast->PlaceAtSide(members[members.size() - 1], 1);
            }
        }
        // Every visitor the scene may bring, at both ends of where it comes in.
        const std::vector<engine::Ref<Character>> roster = cast->_chars;
        const std::array<float, 2> range = cast->CustomRangeForPositions;
        for (auto& who : roster) {
            if (!who) continue;
            const bool onlySome = cast->_needSideCharacter;
            const ECharacterType t = who->Data.Type;
            if (onlySome && !(t == ECharacterType::Bear || t == ECharacterType::Cow2 ||
                              t == ECharacterType::MomCow || t == ECharacterType::Dog))
                continue;
            for (float x : range) {
                cast->_chars = {who};
                cast->CustomRangeForPositions = {x, x};
                cast->ShowJumpChar();
                Run(1.2f);
                Observe(std::string("with ") + ToString(t) + " visiting at x " +
                        Px(x * kit::kDesignPixelsPerUnit));
                who->GetGameObject()->SetActive(false);
                cast->_activeCharacter.Reset();
            }
        }
        cast->_chars = roster;
        cast->CustomRangeForPositions = range;
    }

  private:
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }

    const scenes::SceneRow& _row;
    ScreenShape _shape;
    testsupport::RecordingAudio _audio;
    engine::Runtime _rt;
    std::set<std::string> _seen;
};

class ScreenShapes : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(ScreenShapes, EveryScenePlaysWhollyOnTheScreenWithNothingCoveringAnother) {
    const ScreenShape shape = GetParam();
    std::vector<std::string> faults;
    for (const scenes::SceneRow& row : testsupport::ShippedSceneTable()) {
        {
            SceneAtShape cast(row, shape, 7);
            cast.StandTheCastInTurn();
            faults.insert(faults.end(), cast.faults.begin(), cast.faults.end());
        }
        // Search draws one of its two askers per game: played once with each.
        std::set<std::string> askers;
        for (int seed = 7; seed < 7 + 40; ++seed) {
            SceneAtShape game(row, shape, seed);
            const std::string asker = game.Asker();
            if (!asker.empty() && !askers.insert(asker).second) continue;
            game.PlayToWin();
            faults.insert(faults.end(), game.faults.begin(), game.faults.end());
            if (asker.empty() || askers.size() == 2) break;
        }
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << shape.name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes, ::testing::ValuesIn(testsupport::kScreenShapes),
                         testsupport::ScreenShapeName);

}  // namespace
