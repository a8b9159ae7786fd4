#pragma once

#include "framework/base_controller.h"

class MemoryController;
class MemoryModel;

// One set of objects shown together in a step of the game.
class MemoryParents : public BaseParent<MemoryController, MemoryModel> {};
