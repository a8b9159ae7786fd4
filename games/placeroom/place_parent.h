/*
 * Ties the shared parent template to this game's controller and model.
 */
#pragma once

#include "framework/movement_model.h"

class PlaceController;
class PlaceModel;

class PlaceParent : public MovementObjectParent<PlaceController, PlaceModel> {};
