/*
 * Rebuilds the list of overlapping collider pairs on each step and compares it with the previous
 * list to learn which pairs began and which ended. FindOverlaps fills _next, then Diff merges it
 * with _active into _exits and _enters and swaps the two lists. Both lists must stay sorted by
 * serial keys, because the merge and the later lookup depend on it. Handlers can change the scene
 * while they run, so pairs hold Refs that are tested before a pair is sent.
 */
#include "engine/input/trigger_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/collider2d.h"
#include "engine/input/collider_registry.h"
#include "engine/input/trigger_handler.h"
#include "engine/render/canvas.h"

namespace engine {

namespace {

bool KeyLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

}  // namespace

void TriggerSystem::Step(const ColliderRegistry& registry) {
    FindOverlaps(registry);
    Diff();
    // Exits first, so that a handler moving from one area to the next hears
    // the leave before the enter.
    for (Pair& p : _exits)
        if (p.A && p.B) SendBoth(*p.A, *p.B, false);
    DeliverEnters(registry);
}

void TriggerSystem::FindOverlaps(const ColliderRegistry& registry) {
    _world.clear();
    // Colliders marked PointerOnly, or for which CanvasOf finds a canvas, form no pairs. The raw
    // pointers gathered here are used only within this function.
    for (Collider2D* c : registry.Colliders())
        if (!c->PointerOnly && !CanvasOf(*c->GetGameObject())) _world.push_back(c);
    _next.clear();
    // Registry order is serial order, so pairs come out sorted.
    for (size_t i = 0; i < _world.size(); ++i) {
        Collider2D* a = _world[i];
        ColliderShape sa = a->Shape();
        for (size_t j = i + 1; j < _world.size(); ++j) {
            Collider2D* b = _world[j];
            if (!a->IsTrigger && !b->IsTrigger) continue;
            if (a->GetGameObject() == b->GetGameObject()) continue;
            if (!ColliderShape::Overlap(sa, b->Shape())) continue;
            _next.push_back({a->Serial(), b->Serial(), a, b, false});
        }
    }
}

void TriggerSystem::Diff() {
    _exits.clear();
    _enters.clear();
    size_t i = 0, j = 0;
    while (i < _active.size() || j < _next.size()) {
        // A merge of two sorted lists. With (1,2), (3,4) active and (1,2), (2,5) next, the first
        // pair is carried over, (2,5) becomes an enter and (3,4) an exit.
        bool takeOld = j == _next.size() || (i < _active.size() && KeyLess(_active[i].KeyA, _active[i].KeyB,
                                                                           _next[j].KeyA, _next[j].KeyB));
        bool takeNew = i == _active.size() || (j < _next.size() && KeyLess(_next[j].KeyA, _next[j].KeyB,
                                                                           _active[i].KeyA, _active[i].KeyB));
        if (takeOld) {
            // A pair whose enter was never sent ends silently, so an exit is not heard without its
            // enter.
            if (_active[i].Entered) _exits.push_back(_active[i]);
            ++i;
        } else if (takeNew) {
            _enters.push_back(_next[j]);
            ++j;
        } else {
            // A pair that still overlaps but was not told last time is queued again, so a skipped
            // enter gets another chance on the next step.
            _next[j].Entered = _active[i].Entered;
            if (!_next[j].Entered) _enters.push_back(_next[j]);
            ++i;
            ++j;
        }
    }
    _active.swap(_next);
}

void TriggerSystem::DeliverEnters(const ColliderRegistry& registry) {
    for (const Pair& e : _enters) {
        // A handler told earlier in this loop may have switched one of them off.
        Pair* live = FindActive(e.KeyA, e.KeyB);
        if (!live || live->Entered || !e.A || !e.B) continue;
        if (!registry.Contains(e.A.Get()) || !registry.Contains(e.B.Get())) continue;
        // Set before the handlers run: if one of them removes a collider, OnColliderRemoved sends
        // the exit only for entered pairs. It may also erase from _active, after which live must
        // not be used.
        live->Entered = true;
        SendBoth(*e.A, *e.B, true);
    }
}

TriggerSystem::Pair* TriggerSystem::FindActive(uint64_t a, uint64_t b) {
    auto it = std::lower_bound(_active.begin(), _active.end(), std::pair{a, b},
                               [](const Pair& p, const std::pair<uint64_t, uint64_t>& k) {
                                   return KeyLess(p.KeyA, p.KeyB, k.first, k.second);
                               });
    return it != _active.end() && it->KeyA == a && it->KeyB == b ? &*it : nullptr;
}

void TriggerSystem::OnColliderRemoved(Collider2D& collider) {
    // Ended pairs are copied out and erased before any handler is called, so a handler that leads
    // to another removal finds _active already up to date.
    std::vector<Pair> ended;
    std::erase_if(_active, [&](const Pair& p) {
        if (p.A.Get() != &collider && p.B.Get() != &collider) return false;
        if (p.Entered) ended.push_back(p);
        return true;
    });
    for (Pair& p : ended)
        if (p.A && p.B) SendBoth(*p.A, *p.B, false);
}

void TriggerSystem::SendBoth(Collider2D& a, Collider2D& b, bool enter) {
    // The first side's handlers may destroy either collider; the Refs show that, and the second
    // side is then not told.
    Ref<Collider2D> ra(&a), rb(&b);
    Send(a, b, enter);
    if (ra && rb) Send(b, a, enter);
}

void TriggerSystem::Send(Collider2D& self, Collider2D& other, bool enter) {
    GameObject* object = self.GetGameObject();
    const auto& components = object->Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->LifeToken().expired()) continue;
        auto* handler = dynamic_cast<ITriggerHandler*>(c);
        if (!handler) continue;
        // A handler that heard the enter hears the leave even if it was
        // switched off since; new overlaps go only to working handlers.
        if (enter) {
            if (!c->IsActiveAndEnabled()) continue;
            handler->OnTriggerEnter2D(other);
        } else {
            handler->OnTriggerExit2D(other);
        }
    }
}

}  // namespace engine
