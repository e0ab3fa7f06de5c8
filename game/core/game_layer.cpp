// The game layer links against the engine only.
namespace game {
int layerVersion() { return 1; }
}  // namespace game
