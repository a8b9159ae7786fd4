/*
 * Completes an item with the component being collected as its source and passes it to the UI or
 * world list.
 */
#include "engine/render/draw_context.h"

#include "engine/render/draw_list.h"

namespace engine {

void DrawContext::Add(const DrawItem& item, const DrawPlacement& at) {
    DrawItem copy = item;
    if (!copy.Source) copy.Source = _source;
    if (_canvas)
        _list->AddUi(copy, at);
    else
        _list->AddWorld(copy, at);
}

}  // namespace engine
