/*
 * Translates the fields of a container into facts on a step: what its condition needs, and what
 * its completion gives, removes, hands out or may use up. Both entry points only append, so a
 * caller can add facts of its own before or after. Facts meet by exact spelling, so goals go
 * through goal() and nodes through nodeKey(), while buttons and paths named in text are spelled by
 * hand in the same form.
 */
#include "game/lint/completion_effects.h"

#include <initializer_list>
#include <string>

#include "game/interact/base_guizi.h"

namespace game::lint {

namespace {

// Keeps empty parts, so "a,,b" gives three and "" gives one empty part. There is therefore always
// a first part to read.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string cur;
    for (char ch : s) {
        if (ch == sep) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    parts.push_back(cur);
    return parts;
}

// goal("1", "27", "3") gives "goal:1,27,3".
std::string goal(const std::string& level, const std::string& scene, const std::string& n) {
    return "goal:" + level + "," + scene + "," + n;
}

// "level,scene,index" as a sub-goal fact; "" when malformed.
std::string goalOf(const std::string& lsi) {
    auto p = split(lsi, ',');
    return p.size() == 3 ? goal(p[0], p[1], p[2]) : "";
}

// The scene number of a scene panel's name ("scene27" -> "27"), "" for other names.
std::string sceneNumberOf(const std::string& panel) {
    if (panel.rfind("scene", 0) != 0 || panel.size() == 5) return "";
    return panel.substr(5);
}

// A null node or one outside the panels has an empty key and adds nothing.
void show(Step& step, const std::vector<PanelTree>& panels, const engine::Node* n) {
    if (std::string key = nodeKey(panels, n); !key.empty()) step.gives.push_back("vis:" + key);
}

void hide(Step& step, const std::vector<PanelTree>& panels, const engine::Node* n) {
    if (std::string key = nodeKey(panels, n); !key.empty()) step.removes.push_back("vis:" + key);
}

// Every node whose container saves its visibility under `opKey`.
void byOpKey(const std::vector<PanelTree>& panels, const std::string& opKey,
             std::vector<const engine::Node*>& out, const engine::Node& n) {
    if (auto* c = n.get<baseGuizi>(); c && c->saveOpenInfoKey == opKey) out.push_back(&n);
    for (std::size_t i = 0; i < n.childCount(); ++i)
        byOpKey(panels, opKey, out, *n.child(i));
}

// Entries are separated by "|", and only the part before the first comma is used, as a save key.
// Every panel is searched, and several nodes may share one key.
void otherChildren(Step& step, const std::vector<PanelTree>& panels, const std::string& entries,
                   bool visible) {
    if (entries.empty()) return;
    for (const auto& entry : split(entries, '|')) {
        std::string name = split(entry, ',')[0];
        if (name.empty()) continue;
        std::vector<const engine::Node*> nodes;
        for (const auto& p : panels)
            byOpKey(panels, name, nodes, *p.root);
        for (const auto* n : nodes)
            visible ? show(step, panels, n) : hide(step, panels, n);
    }
}

// "name~scene~level|..." entries: buttons of other scene panels.
void cabinetButtons(Step& step, const std::string& entries, bool canOpen) {
    // "3~27|5~28" names "vis:scene27/btn_3" and "vis:scene28/btn_5"; a third part is not read. The
    // key is spelled without looking the node up, so it matches only a button directly below the
    // panel root.
    if (entries.empty()) return;
    for (const auto& entry : split(entries, '|')) {
        auto p = split(entry, '~');
        if (p.size() < 2 || p[0].empty()) continue;
        std::string fact = "vis:scene" + p[1] + "/btn_" + p[0];
        (canOpen ? step.gives : step.removes).push_back(fact);
    }
}

}  // namespace

// Works in one of two ways: with readSaveData the goals come from checkString, otherwise from the
// pairs of checkTrans and checkbool.
void addConditionNeeds(Step& step, const baseGuizi& c, int level) {
    if (!c.isCheck) return;
    if (c.readSaveData) {
        for (const auto& s : c.checkString) {
            if (s.empty()) continue;
            // Two parts are scene and index in this case's own level: "27,3" in level 1 needs
            // "goal:1,27,3". Three parts name the level too, and any other number of parts adds no
            // need.
            auto p = split(s, ',');
            if (p.size() == 2)
                step.needs.push_back(goal(std::to_string(level), p[0], p[1]));
            else if (p.size() == 3)
                step.needs.push_back(goal(p[0], p[1], p[2]));
        }
        return;
    }
    for (std::size_t i = 0; i < c.checkTrans.size(); ++i) {
        if (c.checkTrans[i].empty()) continue;
        // The two lists are read by the same index, so their entries must stay paired.
        const std::string& flag = c.checkbool[i];
        std::string scene = sceneNumberOf(c.checkTrans[i]);
        // "isOver3" on "scene27" in level 1 needs "goal:1,27,3", and also that the panel scene27
        // has been reached. The 6 below is the length of "isOver".
        if (flag.rfind("isOver", 0) == 0 && !scene.empty()) {
            step.needs.push_back(goal(std::to_string(level), scene, flag.substr(6)));
            step.needs.push_back("panel:" + c.checkTrans[i]);
        } else {
            // Event flags are not saved and no component of the game sets them.
            step.impossible = true;
        }
    }
}

// Fields left empty add nothing.
void addCompletionEffects(Step& step, const baseGuizi& c, const engine::Node* openFirst,
                          const std::vector<PanelTree>& panels, int level) {
    const std::string lv = std::to_string(level);
    // Stays empty with a custom path or a name that is not "scene" plus a number, and then the
    // whole block on the called panel is skipped.
    const std::string callScene = c.customPath ? "" : sceneNumberOf(c.CallObjName);
    if (std::string g = goalOf(c.overChangeValue_inOtherScene); !g.empty()) step.gives.push_back(g);
    for (const engine::Node* n :
         std::initializer_list<const engine::Node*>{openFirst, c.openObj2.get(), c.openObj3.get()})
        if (n) show(step, panels, n);
    for (const engine::Node* n :
         std::initializer_list<const engine::Node*>{c.closeObj.get(), c.closeObj2.get()})
        if (n) hide(step, panels, n);
    if (std::string g = goalOf(c.CallOverMethodString); !g.empty()) step.gives.push_back(g);
    if (!callScene.empty()) {
        const std::string panel = c.CallObjName;
        if (c.CallOverMethod == "openDoor") {
            // Swaps btn_20 for btn_21, the button that case_graph.cpp turns into the ending, so
            // this fact is what can open the way to the end.
            step.removes.push_back("vis:" + panel + "/btn_20");
            step.gives.push_back("vis:" + panel + "/btn_21");
        }
        // Index 0 means no goal is taken back.
        if (c.CallOverChange_flase_value_index != 0)
            step.removes.push_back(
                goal(lv, callScene, std::to_string(c.CallOverChange_flase_value_index)));
        // Paths are taken from the root of the called panel, as in nodeKey(): "a/b" on scene27 is
        // "vis:scene27/a/b".
        if (!c.guiziPath.empty()) step.gives.push_back("vis:" + panel + "/" + c.guiziPath);
        if (!c.Over_close_guiziPath.empty())
            step.removes.push_back("vis:" + panel + "/" + c.Over_close_guiziPath);
        if (!c.Overed_Open_guizi.empty())
            step.gives.push_back("vis:" + panel + "/btn_" + c.Overed_Open_guizi);
        if (!c.Overed_Dont_Open_guizi.empty())
            step.removes.push_back("vis:" + panel + "/btn_" + c.Overed_Dont_Open_guizi);
    }
    if (!c.overGetItemName.empty()) step.givesItems[c.overGetItemName] += 1;
    if (!c.overDesotryItemName.empty())
        for (const auto& name : split(c.overDesotryItemName, ','))
            if (!name.empty()) step.usesMaybe.push_back(name);
    cabinetButtons(step, c.Overed_Dont_Open_guizi_string, false);
    cabinetButtons(step, c.Overed_Open_guizi_string, true);
    // Once a step removes this fact, the node's visibility counts as changeable, and steps on it
    // or below it need it to be visible.
    if (c.hideSelfWhenOver) hide(step, panels, &c.node());
    otherChildren(step, panels, c.OverOpenOtherGUiziChild, true);
    otherChildren(step, panels, c.OverCloseOtherGUiziChild, false);
}

}  // namespace game::lint
