/*
 * Orders two objects by listing each one's ancestors from the root down and finding where the two
 * chains part. Different roots are ranked by scene first, then by their index among the roots.
 * Under a shared ancestor, the index of the differing children decides.
 */
#include "engine/render/hierarchy_order.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

constexpr size_t kMaxDepth = 64;

// Root first; deeper trees than this are not met in our scenes and compare by
// their top 64 levels.
size_t ChainOf(const GameObject& o, std::array<const GameObject*, kMaxDepth>& out) {
    size_t n = 0;
    for (const GameObject* p = &o; p; p = p->Parent()) ++n;
    // The walk goes upwards, so slots fill from the back: at depth 3, i takes 2, 1, 0 and the root
    // lands in out[0]. Levels with an index of 64 or more are skipped.
    size_t i = n;
    for (const GameObject* p = &o; p; p = p->Parent())
        if (--i < kMaxDepth) out[i] = p;
    return n < kMaxDepth ? n : kMaxDepth;
}

template <class List>
int IndexIn(const List& list, const GameObject* o) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o) return static_cast<int>(i);
    return -1;
}

int SceneRank(const GameObject& root) {
    Scene* active = Runtime::HasCurrent() ? Runtime::Current().ActiveScene() : nullptr;
    return root.GetScene() == active ? 0 : 1;
}

// Reduces a difference to -1, 0 or 1.
int Sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

int CompareHierarchy(const GameObject& a, const GameObject& b) {
    if (&a == &b) return 0;
    std::array<const GameObject*, kMaxDepth> ca{}, cb{};
    size_t na = ChainOf(a, ca), nb = ChainOf(b, cb);
    if (ca[0] != cb[0]) {
        int sa = SceneRank(*ca[0]), sb = SceneRank(*cb[0]);
        if (sa != sb) return Sign(sa - sb);
        const auto& roots = ca[0]->GetScene()->Roots();
        return Sign(IndexIn(roots, ca[0]) - IndexIn(roots, cb[0]));
    }
    size_t i = 1;
    while (i < na && i < nb && ca[i] == cb[i]) ++i;
    // An ancestor is visited before what lies below it.
    if (i == na) return -1;
    if (i == nb) return 1;
    const auto& siblings = ca[i - 1]->Children();
    return Sign(IndexIn(siblings, ca[i]) - IndexIn(siblings, cb[i]));
}

}  // namespace engine
