/*
 * Passes a tapped slot's number to its row, if one is set.
 */
#include "presentation/star_place.h"

#include "presentation/stars_controller.h"

void StarPlace::StarClick() {
    if (StarsController* row = _controller.Get()) row->OnStarClick.Raise(Num);
}
