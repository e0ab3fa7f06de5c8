/*
 * Builds a message box on a canvas of its own when the world reports a data-folder problem. The
 * canvas is marked to survive scene loads before the box is made under it, and the texts come from
 * the OtherInfo table through miscText.
 */
#include "game/core/data_folder_notice.h"

#include <string>

#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/core/core_links.h"
#include "game/core/message_show.h"
#include "game/core/panel_manager.h"

namespace game {

namespace {
constexpr int kTitleId = 902;
constexpr int kMessageId = 903;
constexpr int kAboveEveryCanvas = 10;

std::string withFolder(std::string text, const std::string& folder) {
    static const std::string kMark = "{folder}";
    // With folder "saves", "Open {folder}" becomes "Open saves", and just the first mark is
    // replaced. A text without the mark gets the folder on a new last line, so the player sees it
    // either way.
    if (auto at = text.find(kMark); at != std::string::npos)
        text.replace(at, kMark.size(), folder);
    else
        text += "\n" + folder;
    return text;
}
}  // namespace

void showDataFolderNotice(engine::World& world) {
    if (world.dataFolderProblem().empty()) return;
    // The box is shown on the boot scene's first frame: its own canvas outlives the scene loads.
    engine::Node* layer = world.createNode("Canvas_notice");
    layer->setSize({1334, 750});
    layer->add<engine::Canvas>()->sortOrder = kAboveEveryCanvas;
    world.dontDestroyOnLoad(layer);
    engine::Node* box = world.instantiate("Prefabs/public/messageBox", layer);
    if (!box) return;
    box->setName("messageBox");
    box->setActive(true);
    std::string folder = world.platform() ? world.platform()->dataDir() : "";
    if (auto* shown = box->get<messageShow>())
        shown->showMessage(miscText(world, kTitleId),
                           withFolder(miscText(world, kMessageId), folder));
}

}  // namespace game
