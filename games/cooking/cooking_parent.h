#pragma once

#include "framework/movement_model.h"

class CookingController;
class CookingModel;

// The ingredients that wait in turn on one spot of the table.
class CookingParent : public MovementObjectParent<CookingController, CookingModel> {};
