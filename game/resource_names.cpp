/*
 * Keeps one table of the resources that code loads by fixed path and checks it against what the
 * content holds. Each entry pairs a path without extension with a kind, and the kind decides which
 * file extensions are acceptable. The check walks the table and returns the entries for which no
 * resource is found. The loader text is there for the reader of a report and plays no part in the
 * lookup. The table is constant, so the functions share no changing state.
 */
#include "game/resource_names.h"

#include <array>

#include "engine/resources/resources.h"

namespace game {

namespace {
using K = ResourceKind;

// Close-ups named after the items of other cases (the item-event table's "Event_g1_..." panels,
// "ComonPanel/Event_g5_tuzi_LookItem") load only when such an item is selected, so they are not
// listed here.
constexpr std::array kNames{
    // Tables
    CodeResource{"Data/GameTip", K::Table, "GameTIshi"},
    CodeResource{"Data/OtherInfo", K::Table, "otherInfo"},
    CodeResource{"Data/config", K::Table, "readTipData"},
    CodeResource{"Data/itemPro", K::Table, "readItemData"},
    CodeResource{"Data/seleInfo", K::Table, "seleInfos"},
    CodeResource{"Data/talkInfo", K::Table, "talkInfos"},
    // Shared panels of the game core
    CodeResource{"Prefabs/public/messageBox", K::Template, "GameManager.showMessage"},
    CodeResource{"Prefabs/public/waiting", K::Template, "GameManager.showWaiting"},
    CodeResource{"Prefabs/public/talkPanel", K::Template, "GameManager.showTalk"},
    CodeResource{"Prefabs/public/selePanel", K::Template, "GameManager.showSele"},
    CodeResource{"Prefabs/public/tipPanel", K::Template, "GameManager.showTip"},
    CodeResource{"Prefabs/public/tipPanel_new", K::Template, "GameManager.showTip"},
    CodeResource{"Prefabs/public/UpdataSJ", K::Template, "GameManager.showUpdataSJ"},
    CodeResource{"Prefabs/public/voicePanel", K::Template, "GameManager.showVoicePanel"},
    CodeResource{"Prefabs/public/ADPanel", K::Template, "GameManager.showSDPanel"},
    CodeResource{"Prefabs/public/InAdPanel", K::Template, "GameManager.showInAD"},
    CodeResource{"Prefabs/public/deadheiping", K::Template, "GameManager.showDead"},
    CodeResource{"Prefabs/public/NoNetPanel", K::Template, "GameManager connectivity check"},
    // Progress reset
    CodeResource{"Prefabs/public/reData", K::Template, "home reset button"},
    CodeResource{"Prefabs/public/reStartGame", K::Template, "home start after the last case"},
    // Level play
    CodeResource{"Prefabs/public/clickEffect", K::Template, "sc_clickEffivt"},
    CodeResource{"Prefabs/public/PJPanel", K::Template, "scenePanel_common"},
    CodeResource{"Prefabs/public/GetGoldPanel", K::Template, "uiManager"},
    CodeResource{"Prefabs/public/setingPanel", K::Template, "uiManager settings button"},
    CodeResource{"Prefabs/public/CJPanel", K::Template, "uiManager achievements button"},
    CodeResource{"Prefabs/public/WhellSurfPanel", K::Template, "uiManager lucky wheel button"},
    CodeResource{"Prefabs/public/FristEnterPanel", K::Template, "homePanel welcome"},
    CodeResource{"Prefabs/public/aboutPanel", K::Template, "homePanel about button"},
    CodeResource{"Prefabs/public/sharePanel", K::Template, "homePanel share button"},
    CodeResource{"Prefabs/public/seleLevelPanel", K::Template, "homePanel case map button"},
    CodeResource{"Prefabs/public/LevelPanel", K::Template, "homePanel case grid button"},
    CodeResource{"Prefabs/public/moreGamePanel", K::Template, "homePanel promotion list"},
    CodeResource{"help/helpPanel", K::Template, "GameManager.reqHelp"},
    CodeResource{"help/helpPanel_buy", K::Template, "uiManager walkthrough pages button"},
    CodeResource{"Event_zhi", K::Template, "uiManager paper items"},
    CodeResource{"Event_Look", K::Template, "uiManager look button"},
    CodeResource{"game1/scene/itemShow", K::Template, "gameSceneManager.lookItem"},
    CodeResource{"item1/default", K::Picture, "inventory icon fallback"},
    // Sounds
    CodeResource{"music/btnCommon", K::Sound, "every button"},
    CodeResource{"music/mainMusic", K::Sound, "main music"},
    CodeResource{"music/lookItem", K::Sound, "uiManager.selectItem"},
    CodeResource{"music/getItem", K::Sound, "gameSceneManager.getItem"},
    CodeResource{"music/useItem", K::Sound, "gameSceneManager.useItem"},
    CodeResource{"music/openDoor", K::Sound, "scene panel doors"},
    CodeResource{"music/guizi", K::Sound, "cabinets without their own sound"},
    CodeResource{"music/wrongItem", K::Sound, "placements offered the wrong item"},
    CodeResource{"music/locked", K::Sound, "locks and containers that do not give"},
    CodeResource{"music/unlock", K::Sound, "code locks opening"},
    CodeResource{"music/puzzleMove", K::Sound, "mini-game moves without a button sound"},
    CodeResource{"music/puzzleSolved", K::Sound, "mini-games completed"},
    CodeResource{"music/page", K::Sound, "walkthrough pages and papers"},
    CodeResource{"music/talkLine", K::Sound, "readMessagePanel lines"},
    CodeResource{"music/choice", K::Sound, "readSeleInfoPanel questions"},
    CodeResource{"music/evidence", K::Sound, "GameManager.showUpdataSJ"},
    CodeResource{"music/gold", K::Sound, "GetGoldPanel"},
    CodeResource{"music/ending", K::Sound, "gameOverShow"},
    CodeResource{"music/nothingHere", K::Sound, "taps that reach nothing"},
};

// The extensions live here and not in the table, so a format can be added for a whole kind in one
// place. The paths must therefore be written without one.
std::vector<std::string> extensions(ResourceKind kind) {
    // There is no default case, so compilers that warn about unhandled enum values point here when
    // a kind is added; kindName is built the same way.
    switch (kind) {
        case K::Template:
            return {".json"};
        case K::Picture:
            return {".png"};
        case K::Sound:
            // Either format satisfies a sound entry: "music/page" is looked up with both ".wav"
            // and ".ogg" as candidates.
            return {".wav", ".ogg"};
        case K::Table:
            return {".xml", ".txt"};
    }
    // Reached only by a value outside the enum; the empty list then offers no extension to look
    // for.
    return {};
}
}  // namespace

// Hands out a view of the static table without copying it, so it stays valid for the whole run.
// The array's size is deduced from its entries, and a new line needs no count changed.
std::span<const CodeResource> codeResourceNames() {
    return kNames;
}

// The names are string literals, so the returned view never dangles.
std::string_view kindName(ResourceKind kind) {
    switch (kind) {
        case K::Template:
            return "template";
        case K::Picture:
            return "picture";
        case K::Sound:
            return "sound";
        case K::Table:
            return "table";
    }
    // Keeps a value outside the enum printable instead of running off the end of the function.
    return "?";
}

// The returned entries are copies, but their path and loader are views of string literals, so the
// result may be kept for as long as needed. An empty result means every listed name was found.
std::vector<CodeResource> missingCodeResources(const engine::Resources& resources) {
    std::vector<CodeResource> missing;
    // The path is turned into a std::string explicitly because a string_view does not convert to
    // one by itself. Entries are tested one at a time in table order, which is what gives the
    // result its order.
    for (const CodeResource& r : kNames)
        if (!resources.exists(std::string(r.path), extensions(r.kind))) missing.push_back(r);
    return missing;
}

}  // namespace game
