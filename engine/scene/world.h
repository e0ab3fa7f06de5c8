#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tick_list.h"

namespace engine {

class Log;
class Resources;
class ComponentRegistry;
class Platform;
class Prefs;
class HttpClient;
class AudioBackend;
class TweenManager;
class EventSystem;
class AdSdk;

// What a world reaches beyond its own tree. Every pointer may be null in a narrow unit test
// except log, resources and registry.
struct Services {
    Log* log = nullptr;
    Resources* resources = nullptr;
    ComponentRegistry* registry = nullptr;
    Platform* platform = nullptr;
    Prefs* prefs = nullptr;
    HttpClient* http = nullptr;
    AudioBackend* audio = nullptr;
    // Why saves cannot go to the data folder; null or empty when they can.
    const std::string* dataFolderProblem = nullptr;
    AdSdk* ads = nullptr;
};

// The scene forest, the component lifecycle and the per-frame phases of one running game.
class World {
  public:
    World(Services services, std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Log& log() const { return *services_.log; }
    Resources& resources() const { return *services_.resources; }
    ComponentRegistry& registry() const { return *services_.registry; }
    Platform* platform() const { return services_.platform; }
    Prefs* prefs() const { return services_.prefs; }
    // "" while progress can be saved in the data folder; else why it cannot.
    const std::string& dataFolderProblem() const;
    HttpClient* http() const { return services_.http; }
    AudioBackend* audio() const { return services_.audio; }
    AdSdk* ads() const { return services_.ads; }
    Random& random() { return random_; }
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return *tweens_; }
    EventSystem& events() { return *events_; }

    // Nodes.
    Node* createNode(std::string name, Node* parent = nullptr);
    std::unique_ptr<Node> createDetached(std::string name);
    Node* attach(std::unique_ptr<Node> node, Node* parent);
    std::unique_ptr<Node> detach(Node* node);
    std::vector<Node*> roots() const;
    // Searches from the scene roots and sees only active nodes: "Canvas_ui/Root". Where a step
    // names several siblings, the first one the rest of the path is found under wins.
    Node* find(std::string_view path) const;

    // Deep copy named name + "(Clone)"; references inside the copy point into the copy.
    Node* instantiate(const Node& source, Node* parent = nullptr);
    // Builds the template at a resource path ("Prefabs/public/messageBox"); null when missing.
    Node* instantiate(const std::string& templatePath, Node* parent = nullptr);

    void destroy(Node* node);  // at the end of the frame
    void destroyImmediate(Node* node);
    void dontDestroyOnLoad(Node* node);
    bool isPersistent(const Node* node) const;

    // Scenes: the load is performed at the end of the frame that asked for it.
    void loadScene(std::string name);
    const std::string& sceneName() const { return sceneName_; }
    const std::string& pendingScene() const { return pendingScene_; }
    bool loadSceneNow(const std::string& name);

    // Per-world storage of class-wide state: fresh for every world, shared within one.
    template <class T>
    T& classState() {
        auto key = std::type_index(typeid(T));
        auto it = classStates_.find(key);
        if (it == classStates_.end()) it = classStates_.emplace(key, std::make_shared<T>()).first;
        return *std::static_pointer_cast<T>(it->second);
    }

    // Frame phases, called in this order by the loop.
    void beginFrame(float realDt);
    void runFixedTicks();
    void runUpdates();
    void runScheduled();
    void runTweens();
    void endFrame();
    void step(float realDt);  // all of the above

    // Late in every frame (after tweens, before destruction and scene loads), and once the frame
    // is over. The loop hangs HTTP polling and the preference commit here.
    Signal<> lateFrame;
    Signal<> frameDone;

    // Called by nodes and components.
    void onComponentActivated(Component& c);
    void onComponentDeactivated(Component& c);
    void onComponentDestroyed(Component& c);
    void leaveTickLists(Component& c);
    // How many components the per-frame and fixed-tick walks visit.
    std::size_t updatingCount() const { return updates_.size(); }
    std::size_t fixedUpdatingCount() const { return fixedUpdates_.size(); }

  private:
    void destroyTree(Node* node);
    void performSceneLoad();
    void runStarts();

    Services services_;
    Random random_;
    GameTime time_;
    Scheduler scheduler_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<EventSystem> events_;
    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<NodeRef> persistent_;
    std::vector<NodeRef> destroyQueue_;
    void joinTickLists(Component& c);
    TickList updates_;       // enabled components that override update
    TickList fixedUpdates_;  // ... and fixedUpdate
    std::uint64_t nextWakeSeq_ = 1;
    std::vector<Ref<Component>> startQueue_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> classStates_;
    std::string sceneName_;
    std::string pendingScene_;
    bool tearingDown_ = false;
};

}  // namespace engine
