/*
 * Registers the engine's UI components and AudioSource with a ComponentRegistry, each under a
 * string equal to its class name. A new component needs its header included here and its own add
 * line, or this function leaves it out.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/outline.h"
#include "engine/ui/safe_area_fit.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& r) {
    r.add<Canvas>("Canvas");
    r.add<RectMask>("RectMask");
    r.add<Image>("Image");
    r.add<Text>("Text");
    r.add<Button>("Button");
    r.add<Slider>("Slider");
    r.add<ScrollRect>("ScrollRect");
    r.add<InputField>("InputField");
    r.add<Outline>("Outline");
    r.add<AudioSource>("AudioSource");
    r.add<SafeAreaFit>("SafeAreaFit");
}

}  // namespace engine
