/*
 * Turns the panels of a case into steps and links whose needs and gains are plain strings such as
 * "vis:..." or "goal:...", so one step unlocks another by spelling the same fact. Builder loads
 * the panels as node trees, walks them, and lets component() pick a rule by the component's class;
 * the rules add steps through newStep() and ways between panels through link(). The node behind
 * each step and link is kept in a list of the same order. A last pass uses those lists to add
 * visibility needs, which can be told only once all the steps exist.
 */
#include "game/lint/case_graph.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <typeinfo>

#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template_loader.h"
#include "engine/scene/world.h"
#include "game/interact/base_guizi.h"
#include "game/interact/get_item_op.h"
#include "game/interact/get_item_op_more.h"
#include "game/interact/put_item_op.h"
#include "game/interact/triggers/event_sui.h"
#include "game/interact/triggers/progress_triggers.h"
#include "game/interact/triggers/sele_obj.h"
#include "game/interact/triggers/timed_triggers.h"
#include "game/level/scene_panel_common.h"
#include "game/lint/completion_effects.h"
#include "game/lint/panel_tree.h"
#include "game/puzzles/g1_item_spot.h"
#include "game/story/game_over.h"
#include "game/story/record_event.h"
#include "game/story/sele_action.h"
#include "game/story/show_xiong_shou.h"

namespace game::lint {

namespace {

namespace fs = std::filesystem;

// The scene a case starts in when nothing is saved, and the panel a fall wakes up in.
constexpr int kFirstScene = 27;
constexpr const char* kWakeUpPanel = "scene1";
// Given to the steps made from btn_21 in scenePanel(); settleVisibility() finds them again by this
// kind to drop the ones that can never be shown.
constexpr const char* kFinishKind = "passLevel";
// Containers that only hold others (a lid that opens and shuts): no step of their own.
const std::set<std::string> kHolderKinds = {"canOpen_closeGuiziRoot", "g1_initpage4"};

// Containers whose own rule asks nothing of the player but effort (a tap, a puzzle solved, a
// dialogue heard), so their completion is all the check needs of them.
const std::set<std::string> kPlainKinds = {
    "open_guizi",
    "talkAction",
    "change_color_9gge",
    "change_color_g5",
    "click_by_one_by_g1_czs",
    "click_by_one_by_r_g1",
    "colorChange",
    "g1_",
    "g1_btnClickGame",
    "g1_jiedianxian",
    "g1_s1_zhuananniu",
    "g1_s23_xiaoGame",
    "g5_game_qiu",
    "move_fk",
    "move_fk_g1",
    "showTip",
    "OverScene",
    "updataSJ",
    "showFristPanel",
    "playani",
    "playani_awake",
    "showAnimHas1",
    "showAnimHasCB",
    "click_by_one_by",
    "click_by_one_by_move",
    "pingtuOP",
    "pingtuOP_1",
    "pingtuOP_g1_kaimen",
    "inputNumbPassWord",
    "inputNumbPassWord_random",
    "inputPasword",
    "jisuanqiPassWord",
    "pic_ro",
    "pic_ro_g1",
    "pic_ro_g2",
    "pic_R_L_move",
    "pic_UP_Down_move",
    "Change_picture_op",
    "Change_picture_op_random",
};

// The added comma flushes the last entry, and empty entries are dropped: "a,,b" gives "a" and "b",
// and "" gives nothing. Spaces are kept as part of an entry.
std::vector<std::string> splitList(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : s + ",") {
        if (ch == ',') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    return out;
}

// Good for one run(): it appends to the model and to its own lists without clearing them. The
// world and the model are held by reference and must outlive it.
class Builder {
  public:
    Builder(engine::World& world, int level, CaseModel& model)
        : world_(world), level_(level), model_(model) {}

    void run() {
        loadPanels();
        model_.startPanel = "scene" + std::to_string(kFirstScene);
        for (const auto& p : panels_) {
            if (p.name.rfind("Event_", 0) == 0) model_.alwaysReachable.insert(p.name);
            walk(p, *p.root);
        }
        // Has to come after the whole walk: a step of the last panel may show or hide a node of
        // the first.
        settleVisibility();
    }

  private:
    // All panels are built before the walk starts, because nodeKey() looks nodes up among them.
    // The names are sorted since a directory is listed in no fixed order, which keeps the order of
    // steps the same from run to run. A folder that can't be opened sets `ec` and leaves the list
    // empty.
    void loadPanels() {
        const std::string folder = "game" + std::to_string(level_) + "/scene";
        std::vector<std::string> names;
        std::error_code ec;
        for (auto it = fs::directory_iterator(world_.resources().root() + "/" + folder, ec);
             !ec && it != fs::directory_iterator(); it.increment(ec))
            if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
        std::sort(names.begin(), names.end());
        for (const auto& name : names) {
            auto root = engine::buildTemplate(world_, folder + "/" + name);
            if (!root) continue;
            panels_.push_back({name, folder + "/" + name + ".json", std::move(root)});
        }
    }

    // Goes into hidden nodes as well; whether they can be reached is settled later from their
    // visibility.
    void walk(const PanelTree& panel, const engine::Node& n) {
        for (std::size_t i = 0; i < n.componentCount(); ++i)
            component(panel, n, *n.component(i));
        for (std::size_t i = 0; i < n.childCount(); ++i)
            walk(panel, *n.child(i));
    }

    // typeid on the reference gives the component's real class, so a subclass is looked up under
    // its own name, not its base's.
    std::string kindOf(const engine::Component& c) {
        std::string_view name = world_.registry().nameOf(typeid(c));
        return name.empty() ? std::string("?") : std::string(name);
    }

    // The returned reference points into model_.steps and is good only until the next newStep()
    // call, which may move the vector. `suffix` tells apart several steps made by one component,
    // as in "s27_guizi1/box (kind) answer 2".
    Step& newStep(const PanelTree& panel, const engine::Node& host, const std::string& kind,
                  const std::string& suffix = "") {
        Step s;
        s.id = nodeKey(panels_, &host) + " (" + kind + ")" + suffix;
        s.file = panel.file;
        s.panel = panel.name;
        s.kind = kind;
        s.needs.push_back("panel:" + panel.name);
        model_.steps.push_back(std::move(s));
        // Pushed together with the step, so that hosts_[i] is the node of steps[i].
        hosts_.push_back(&host);
        return model_.steps.back();
    }

    // The fact is spelled from the id, so the id must not change afterwards.
    void finish(Step& s) { s.gives.push_back("done:" + s.id); }

    void completion(Step& s, const baseGuizi& c, const engine::Node* openFirst) {
        addCompletionEffects(s, c, openFirst, panels_, level_);
        s.helpPage = c.OverChangeHelpPage;
        finish(s);
    }

    // The order of the tests matters: the first rule that fits returns, and the general one at the
    // end takes whatever container is left. A new special case has to go above it.
    void component(const PanelTree& panel, const engine::Node& n, const engine::Component& comp) {
        const std::string kind = kindOf(comp);
        if (auto* sp = dynamic_cast<const scenePanel_common*>(&comp)) return scenePanel(panel, *sp);
        if (dynamic_cast<const gameOver*>(&comp)) {
            Step& s = newStep(panel, n, kind);
            s.ending = true;
            return finish(s);
        }
        if (auto* page = dynamic_cast<const showXiongShou*>(&comp))
            return evidencePage(panel, n, *page, kind);
        if (auto* record = dynamic_cast<const recordEvent*>(&comp)) {
            // Recorded as its object is shown.
            Step& s = newStep(panel, n, kind);
            if (!record->eventName.empty()) s.gives.push_back("event:" + record->eventName);
            return finish(s);
        }
        auto* c = dynamic_cast<const baseGuizi*>(&comp);
        // The exact base class and the holders make no step of their own, but walk() still visits
        // their children.
        if (!c || typeid(comp) == typeid(baseGuizi) || kHolderKinds.count(kind)) return;
        // Only the exact class is taken here; a subclass of putItem_op goes on to the tests below.
        if (auto* put = dynamic_cast<const putItem_op*>(&comp);
            put && typeid(comp) == typeid(putItem_op))
            return placement(panel, n, *put, kind);
        if (auto* get = dynamic_cast<const GetItem_op*>(&comp))
            return pickup(panel, n, *c, kind, get->items, get->itemCount, get->destoryItemName);
        if (auto* get = dynamic_cast<const GetItem_op_more*>(&comp))
            return pickup(panel, n, *c, kind, get->items, get->itemCount, get->destoryItemName);
        if (auto* sele = dynamic_cast<const seleAction*>(&comp))
            return choice(panel, n, *sele, kind);
        if (auto* spot = dynamic_cast<const g1_fanshu*>(&comp))
            return itemSpot(panel, n, *spot, kind);
        // One step for each option, both with the same needs and the same completion, differing in
        // the object they show. A missing option still makes its step, but adds no "vis:" fact.
        if (auto* sele = dynamic_cast<const seleOBJ*>(&comp)) {
            for (const engine::Node* option :
                 std::initializer_list<const engine::Node*>{sele->open1.get(), sele->open2.get()}) {
                Step& s = newStep(panel, n, kind, " -> " + nodeKey(panels_, option));
                addConditionNeeds(s, *c, level_);
                completion(s, *c, c->openObj.get());
                if (option) s.gives.push_back("vis:" + nodeKey(panels_, option));
            }
            return;
        }
        // Waits for a flag that an answer in choice() gives: an answer with number 3 gives
        // "flag:valueKey3", and theKey 3 needs just that.
        if (auto* hidden = dynamic_cast<const OpenHeidOBJ*>(&comp)) {
            Step& s = newStep(panel, n, kind);
            s.needs.push_back("flag:valueKey" + std::to_string(hidden->theKey));
            if (hidden->openItem)
                s.gives.push_back("vis:" + nodeKey(panels_, hidden->openItem.get()));
            return finish(s);
        }
        if (auto* sui = dynamic_cast<const event_sui*>(&comp)) {
            Step& s = newStep(panel, n, kind);
            // The items are numbered from 1: a ContainsName of "piece" with a count of 3 uses up
            // "piece1", "piece2" and "piece3".
            for (int i = 1; i <= sui->useItemCount; ++i)
                s.consumes[sui->ContainsName + std::to_string(i)] += 1;
            if (!sui->GetItemName.empty()) s.givesItems[sui->GetItemName] += 1;
            return completion(s, *c, c->openObj.get());
        }
        // Both of these classes add a way to another panel and then also get an ordinary step
        // below.
        if (auto* load = dynamic_cast<const loadScene*>(&comp)) link(panel, n, load->sceneName);
        if (dynamic_cast<const deadOP*>(&comp)) link(panel, n, kWakeUpPanel);
        // An unlisted kind is reported by name but still gets the general step, so its ordinary
        // fields count while a rule of its own would not. Add a kind to kPlainKinds only if it has
        // no such rule.
        if (!kPlainKinds.count(kind) && !dynamic_cast<const loadScene*>(&comp) &&
            !dynamic_cast<const deadOP*>(&comp))
            model_.notModelled.insert(kind);
        Step& s = newStep(panel, n, kind);
        addConditionNeeds(s, *c, level_);
        completion(s, *c, c->openObj.get());
        // Gives the same "event:" facts as recordEvent, which evidencePage() needs.
        if (auto* record = dynamic_cast<const updataSJ*>(&comp);
            record && !record->itemName.empty())
            s.gives.push_back("event:" + record->itemName);
    }

    // What a culprit page shows (its first child) is there once every event of the page is.
    void evidencePage(const PanelTree& panel, const engine::Node& n, const showXiongShou& page,
                      const std::string& kind) {
        const engine::Node* content = n.childCount() > 0 ? n.child(0) : nullptr;
        if (!content) return;
        Step& s = newStep(panel, n, kind);
        const auto events = showXiongShou::pageEvents(page.pageIndex);
        // Without events the step would need nothing special and pass as free, so it is ruled out
        // instead.
        if (events.empty()) s.impossible = true;
        for (const auto& event : events)
            s.needs.push_back("event:" + event);
        s.gives.push_back("vis:" + nodeKey(panels_, content));
        finish(s);
    }

    // Turns the numbered buttons of a scene panel into links, and btn_21 into an ending. Buttons
    // that are absent or named in noEventList are left out.
    void scenePanel(const PanelTree& panel, const scenePanel_common& sp) {
        std::set<int> unhooked;
        for (const auto& n : splitList(sp.noEventList))
            unhooked.insert(std::atoi(n.c_str()));
        for (int n = 1; n <= scenePanel_common::kButtons; ++n) {
            const engine::Node* btn = panel.root->findChild("btn_" + std::to_string(n));
            if (!btn || unhooked.count(n)) continue;
            std::string to = sp.str[std::size_t(n)];
            // An empty target falls back to a name built from the scene and button: button 3 of
            // scene 27 leads to "s27_guizi3". Buttons 7, 8, 9 and 21 have no such fallback, so 7,
            // 8 and 9 make no link unless a target is set.
            if (to.empty() && n != 7 && n != 8 && n != 9 && n != 21)
                to = "s" + std::to_string(sp.Cur_scene) + "_guizi" + std::to_string(n);
            if (n == 21) {
                // The button that finishes the case, unless something of its own takes the tap.
                bool ownTap = false;
                // Looks at the direct children only.
                for (std::size_t i = 0; i < btn->childCount(); ++i)
                    ownTap = ownTap || btn->child(i)->get<baseGuizi>() != nullptr;
                if (ownTap) continue;
                // Hosted on the button, so the ending waits for whatever shows btn_21, such as an
                // "openDoor" completion.
                Step& s = newStep(panel, *btn, kFinishKind);
                s.ending = true;
                finish(s);
                continue;
            }
            if (!to.empty()) link(panel, *btn, to);
        }
    }

    // The needs start empty and are filled from the host's visibility in settleVisibility(), so
    // the link and its host must be added together.
    void link(const PanelTree& panel, const engine::Node& n, const std::string& to) {
        model_.links.push_back({panel.name, to, {}, nodeKey(panels_, &n)});
        linkHosts_.push_back(&n);
    }

    // One step for laying each item, then one that needs them all. With useItems "key,coin" the
    // first two give "put:<base>:key" and "put:<base>:coin", and the last needs both before the
    // container completes.
    void placement(const PanelTree& panel, const engine::Node& n, const putItem_op& put,
                   const std::string& kind) {
        std::vector<std::string> items = splitList(put.useItems);
        std::string base = nodeKey(panels_, &n) + " (" + kind + ")";
        for (const auto& item : items) {
            Step& s = newStep(panel, n, kind, " <- " + item);
            addConditionNeeds(s, put, level_);
            // The negation of the fact this step gives, so the same item is not laid twice.
            s.needs.push_back("!put:" + base + ":" + item);
            // An item that is kept must be held but is not used up; "g1_chuizi" counts as kept
            // whatever keepItem says.
            if (put.keepItem || item == "g1_chuizi")
                s.needsItems.insert(item);
            else
                s.consumes[item] += 1;
            s.gives.push_back("put:" + base + ":" + item);
        }
        Step& s = newStep(panel, n, kind);
        for (const auto& item : items)
            s.needs.push_back("put:" + base + ":" + item);
        completion(s, put, put.openObj.get());
    }

    // One item laid on the spot, then a tap that completes it.
    void itemSpot(const PanelTree& panel, const engine::Node& n, const g1_fanshu& spot,
                  const std::string& kind) {
        const std::string placed = "put:" + nodeKey(panels_, &n) + ":" + spot.useItemName;
        // A spot that names no item makes only the completing step.
        if (!spot.useItemName.empty()) {
            Step& s = newStep(panel, n, kind, " <- " + spot.useItemName);
            s.needs.push_back("!" + placed);
            s.consumes[spot.useItemName] += 1;
            s.gives.push_back(placed);
            // The field is used as it stands, so it meets other goal facts only if written
            // "level,scene,index".
            if (!spot.put_Over_change_string.empty())
                s.gives.push_back("goal:" + spot.put_Over_change_string);
        }
        Step& s = newStep(panel, n, kind);
        if (!spot.useItemName.empty()) s.needs.push_back(placed);
        addConditionNeeds(s, spot, level_);
        completion(s, spot, spot.openObj.get());
    }

    // A template because the two pickup classes may hold their slots in different types; all it
    // needs is size(), indexing, GetItemName and useTimes.
    template <class Slots>
    void pickup(const PanelTree& panel, const engine::Node& n, const baseGuizi& c,
                const std::string& kind, const Slots& slots, int itemCount,
                const std::string& destroy) {
        Step& s = newStep(panel, n, kind);
        s.takesOnce = true;
        // A count below 1 is read as 1, and the loop also stops at the end of the slots. Uses add
        // up per name: two slots of one item with useTimes 2 and 0 give 2 + 1 = 3.
        int count = std::max(1, itemCount);
        for (int i = 0; i < count && i < int(slots.size()); ++i)
            if (!slots[std::size_t(i)].GetItemName.empty())
                s.givesItems[slots[std::size_t(i)].GetItemName] +=
                    std::max(1, slots[std::size_t(i)].useTimes);
        if (!destroy.empty()) s.usesMaybe.push_back(destroy);
        completion(s, c, c.openObj.get());
    }

    // One step for each different answer, with the answer's object taking the place of openObj in
    // the completion.
    void choice(const PanelTree& panel, const engine::Node& n, const seleAction& sele,
                const std::string& kind) {
        const engine::Node* objects[] = {sele.seleA.get(), sele.seleB.get(), sele.seleC.get(),
                                         sele.seleD.get()};
        const int flags[] = {sele.seleA_int, sele.seleB_int, sele.seleC_int, sele.seleD_int};
        std::set<std::pair<const engine::Node*, int>> seen;
        for (int i = 0; i < 4; ++i) {
            // Answers with the same object and flag would do the same thing, so only the first is
            // kept. Numbers are not closed up: if B repeats A, the steps are "answer 1", "answer
            // 3" and so on. Unused answers, with no object and flag 0, also fold into one.
            if (!seen.insert({objects[i], flags[i]}).second) continue;
            Step& s = newStep(panel, n, kind, " answer " + std::to_string(i + 1));
            addConditionNeeds(s, sele, level_);
            if (flags[i] != 0) s.gives.push_back("flag:valueKey" + std::to_string(flags[i]));
            completion(s, sele, objects[i]);
        }
    }

    // A node's visibility is a fact only where something shows or hides it; elsewhere it is
    // fixed by the scene data, and a step under a node that is hidden for good cannot be taken.
    void settleVisibility() {
        // The "vis:" facts that some step gives or removes; only these can change during play.
        std::set<std::string> touched;
        for (const auto& s : model_.steps) {
            for (const auto& f : s.gives)
                if (f.rfind("vis:", 0) == 0) touched.insert(f);
            for (const auto& f : s.removes)
                if (f.rfind("vis:", 0) == 0) touched.insert(f);
        }
        // Checks the host and each parent below the panel root, since one hidden parent hides
        // everything under it. A changeable node becomes a need, and an initial fact if it starts
        // visible; an unchangeable one either costs nothing or makes the host impossible.
        auto needsOf = [&](const engine::Node& host, std::vector<std::string>& needs) {
            bool possible = true;
            for (const engine::Node* n : chainToRoot(host)) {
                std::string fact = "vis:" + nodeKey(panels_, n);
                if (touched.count(fact)) {
                    needs.push_back(fact);
                    if (startsVisible(*n)) model_.initialFacts.insert(fact);
                } else if (!startsVisible(*n)) {
                    possible = false;
                }
            }
            return possible;
        };
        // Relies on steps and hosts_ still matching index by index, so no step may be removed
        // before this loop.
        for (std::size_t i = 0; i < model_.steps.size(); ++i)
            if (!needsOf(*hosts_[i], model_.steps[i].needs)) model_.steps[i].impossible = true;
        std::vector<Link> kept;
        // A link that can never be seen is dropped, while a step in the same position stays and is
        // marked impossible.
        for (std::size_t i = 0; i < model_.links.size(); ++i)
            if (needsOf(*linkHosts_[i], model_.links[i].needs)) kept.push_back(model_.links[i]);
        model_.links = std::move(kept);
        // Every scene panel carries a finishing button; one that nothing ever shows is no ending.
        std::vector<Step> steps;
        // From here on hosts_ no longer matches the steps.
        for (auto& s : model_.steps)
            if (!(s.kind == kFinishKind && s.impossible)) steps.push_back(std::move(s));
        model_.steps = std::move(steps);
    }

    engine::World& world_;
    int level_;
    CaseModel& model_;
    // Owns the nodes that hosts_ and linkHosts_ point to, so the trees must stay alive until
    // settleVisibility() is done.
    std::vector<PanelTree> panels_;
    std::vector<const engine::Node*> hosts_;
    std::vector<const engine::Node*> linkHosts_;
};

}  // namespace

CaseModel buildCaseModel(engine::World& world, int level) {
    CaseModel model;
    // The trees die with the Builder at the end of this statement; steps and links name their
    // nodes by key, not by pointer.
    Builder(world, level, model).run();
    return model;
}

}  // namespace game::lint
