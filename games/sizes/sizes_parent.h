#pragma once

#include "framework/movement_model.h"

class SizesController;
class SizesModel;

// One set of five objects, in row order (smallest first).
class SizesParent : public MovementObjectParent<SizesController, SizesModel> {};
