#pragma once

#include "engine/core/component.h"

// A row of stars that gives a rating. The rate prompt (menu shell) reads it and
// the star row (presentation) provides it, so neither needs the other.
class StarRating : public engine::Component {
  public:
    // The chosen number of stars, 0 until one is chosen.
    virtual int CurrentStarNum() const = 0;
};
