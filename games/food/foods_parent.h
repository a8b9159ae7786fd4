#pragma once

#include "framework/movement_model.h"

class FoodsController;
class FoodsModel;

// The foods one guest can ask for, in the same order for every guest.
class FoodsParent : public MovementObjectParent<FoodsController, FoodsModel> {};
