#pragma once

#include "framework/movement_model.h"

class ColorsController;
class ColorsModel;

// The things of one colour, which wait in turn on one spot of the rug.
class ColorsParent : public MovementObjectParent<ColorsController, ColorsModel> {};
