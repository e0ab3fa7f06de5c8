#include "engine/tween/tween_manager.h"

namespace engine {

void TweenManager::update(float, float) {
    (void)world_;
}

}  // namespace engine
