#pragma once

#include "engine/core/component.h"

// The links of the menu's information panel. Each waits for the parent gate:
// only a grown-up who has solved its sum reaches the outside page or mail.
class PromoController : public engine::Component {
  public:
    void ToU();
    void PP();
    void ContactUs();
};
