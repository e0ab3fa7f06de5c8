// SDL2 backend: window, drawing, input and sound live in this folder only.
namespace engine::sdl {
int backendVersion() { return 1; }
}  // namespace engine::sdl
