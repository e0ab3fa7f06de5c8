/*
 * Plays music and effects through audio sources whose references and volumes live in per-world
 * class state, not in the component. awake creates the two fixed channels; until then channel
 * returns null and the playing methods do nothing. PlaySoundEffect uses the effect channel or adds
 * a temporary one, and update destroys temporaries once they stop playing.
 */
#include "game/core/audio_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace game {

namespace {

engine::AudioSource* addChannel(engine::Node& node) {
    auto* source = node.add<engine::AudioSource>();
    // Off, so that a new channel stays silent until a method gives it a clip and calls play.
    source->playOnAwake = false;
    return source;
}

bool clipExists(engine::World& world, const std::string& path) {
    return world.resources().exists(path, {".wav", ".ogg"});
}

}  // namespace

audioManager::ClassState& audioManager::classState(engine::World& world) {
    return world.classState<ClassState>();
}

audioManager::ClassState& audioManager::shared() const {
    return classState(world());
}

audioManager* audioManager::GetInstance(engine::World& world) {
    audioManager* live = classState(world).instance.get();
    if (!live) world.log().warn("Audio NULLLLLLLLLLLLL");
    return live;
}

void audioManager::awake() {
    ClassState& s = shared();
    // A new manager takes over the shared state: the temporary list is emptied and the channels
    // and instance are replaced, while the volumes carry over.
    s.TmpAudios.clear();
    s.myobj = engine::NodeRef(&node());
    s.myAS[kMusicChannel] = engine::Ref<engine::AudioSource>(addChannel(node()));
    s.myAS[kEffectChannel] = engine::Ref<engine::AudioSource>(addChannel(node()));
    s.instance = engine::Ref<audioManager>(this);
    world().dontDestroyOnLoad(&node());
}

engine::AudioSource* audioManager::channel(int index) const {
    // Null also comes back for a valid index whose slot is still empty, so callers test the
    // result.
    if (index < 0 || index >= int(shared().myAS.size())) return nullptr;
    return shared().myAS[std::size_t(index)].get();
}

void audioManager::update(float) {
    if (!shared().TmpAudios.empty()) dropFinishedTemporaryChannels();
}

// The engine removes components only with their object, so each temporary channel has a child
// object of the manager's object to itself.
engine::AudioSource* audioManager::addTemporaryChannel() {
    engine::Node* holder = world().createNode("TmpAudio", &node());
    auto* source = addChannel(*holder);
    shared().TmpAudios.emplace_back(source);
    return source;
}

void audioManager::dropFinishedTemporaryChannels() {
    auto& list = shared().TmpAudios;
    // An entry goes when its sound has stopped or its source no longer exists; in the second case
    // there is nothing to destroy.
    std::erase_if(list, [this](const engine::Ref<engine::AudioSource>& ref) {
        engine::AudioSource* source = ref.get();
        if (source && source->isPlaying()) return false;
        if (source) world().destroy(&source->node());
        return true;
    });
}

void audioManager::PlaySoundEffect(const std::string& seName) {
    engine::AudioSource* effect = channel(kEffectChannel);
    if (!effect || !clipExists(world(), seName)) return;
    // Three overlapping effects use the effect channel and two temporaries.
    engine::AudioSource* target = effect->isPlaying() ? addTemporaryChannel() : effect;
    // A temporary channel is new, and the effect channel may still loop from
    // PlaySingleSoundEffect, so volume and loop are set on each play.
    target->setVolume(shared().Fvol);
    target->setLoop(false);
    target->setClip(seName);
    target->play();
}

void audioManager::PlayMainMuisc(const std::string& audioname) {
    engine::AudioSource* music = channel(kMusicChannel);
    // Compares with the last requested name, not the channel's state: music stopped through
    // CLoseAndOpenVol is started again through that method.
    if (!music || audioname == PlayingMainAudioName) return;
    PlayingMainAudioName = audioname;
    music->stop();
    music->setClip(audioname);
    music->setLoop(true);
    music->play();
    // The channels made by awake have not been given the stored volumes yet, so both are applied
    // here.
    SetVolume(shared().Zvol, true);
    SetVolume(shared().Fvol, false);
}

void audioManager::SetVolume(float vol, bool IsBGMusic) {
    engine::AudioSource* music = channel(kMusicChannel);
    engine::AudioSource* effect = channel(kEffectChannel);
    // Without both channels the new volume is not stored either. Temporary channels already
    // playing keep their old volume; the next effect gets the new one.
    if (!music || !effect) return;
    if (IsBGMusic) {
        music->setVolume(vol);
        shared().Zvol = vol;
    } else {
        effect->setVolume(vol);
        shared().Fvol = vol;
    }
}

float audioManager::GetVolume(bool IsBGMusic) const {
    return IsBGMusic ? shared().Zvol : shared().Fvol;
}

void audioManager::PlaySingleSoundEffect(const std::string& seName, bool loop) {
    engine::AudioSource* effect = channel(kEffectChannel);
    if (!effect) return;
    effect->setClip(seName);
    // While a looping effect plays, PlaySoundEffect finds this channel busy and uses temporary
    // ones.
    effect->setLoop(loop);
    effect->play();
}

void audioManager::StopLoopSoundEffect() {
    if (engine::AudioSource* effect = channel(kEffectChannel)) {
        effect->stop();
        effect->setLoop(false);
    }
}

void audioManager::CLoseAndOpenVol(bool KG, int b) {
    engine::AudioSource* source = channel(b);
    if (!source) {
        log().warn("audioManager: no channel ", b);
        return;
    }
    if (KG)
        source->stop();
    else
        source->play();
}

void addMusicManager::awake() {
    // Asks the class state directly, because GetInstance would log a warning in the ordinary case
    // of no manager yet.
    if (!audioManager::classState(world()).instance) node().add<audioManager>();
}

}  // namespace game
