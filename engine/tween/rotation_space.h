#pragma once

#include "engine/core/transform.h"

namespace engine {

// World or local rotation of a transform, for the rotation tweens.
enum class RotationSpace { World, Local };

inline Quat ReadRotation(const Transform& t, RotationSpace space) {
    return space == RotationSpace::World ? t.Rotation() : t.LocalRotation();
}

inline void WriteRotation(Transform& t, RotationSpace space, Quat q) {
    if (space == RotationSpace::World)
        t.SetRotation(q);
    else
        t.SetLocalRotation(q);
}

}  // namespace engine
