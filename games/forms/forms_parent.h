#pragma once

#include "framework/movement_model.h"

class FormsController;
class FormsModel;

// The shapes that wait in turn on one spot of the rug.
class FormsParent : public MovementObjectParent<FormsController, FormsModel> {};
