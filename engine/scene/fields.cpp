/*
 * Looks up a described field by name; the first match wins.
 */
#include "engine/scene/fields.h"

namespace engine {

const Field* Fields::find(std::string_view name) const {
    for (auto& f : list_)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace engine
