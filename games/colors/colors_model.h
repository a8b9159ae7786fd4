#pragma once

#include "framework/movement_model.h"

class ColorsController;

// A thing of one clear colour; it belongs in the basket of that colour.
class ColorsModel : public MovementModel<ColorsController, ColorsModel> {};
