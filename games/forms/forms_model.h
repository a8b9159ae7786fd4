#pragma once

#include "framework/movement_model.h"

class FormsController;

// A wooden shape; it fits the one hole of the board that has its outline.
class FormsModel : public MovementModel<FormsController, FormsModel> {};
