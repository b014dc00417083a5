/*
 * Draws the immediate-mode GUI over a scene: one Dear ImGui frame per Draw, replayed as SDL
 * geometry calls. Draw takes the drawers from the scene's GuiSystem, has Start make the context
 * and font texture when first needed, and runs the drawers' OnGui inside one window that fills the
 * screen. Render paints the resulting draw lists, and DrawnAreas boxes the same lists for
 * GuiSystem. A pass without drawers or font hands over an empty list instead.
 */
#include "platform/render/GuiLayer.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Gui.h"
#include "platform/ui/GuiSystem.h"

namespace platform {
namespace {

// An invisible host for the drawers' controls; NoBringToFrontOnFocus keeps a click on it from
// raising it above windows that a drawer opens itself.
constexpr ImGuiWindowFlags ScreenWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse;

void Render(SDL_Renderer* renderer, const ImDrawData& data) {
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& command : list.CmdBuffer) {
      if (command.UserCallback) continue;
      // ClipRect holds two corners, SDL wants a corner and a size: (10, 20, 110, 70) becomes 100 x
      // 50 at (10, 20).
      const SDL_Rect clip{static_cast<int>(command.ClipRect.x), static_cast<int>(command.ClipRect.y),
                          static_cast<int>(command.ClipRect.z - command.ClipRect.x),
                          static_cast<int>(command.ClipRect.w - command.ClipRect.y)};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer, &clip);
      // A command's indices count from its VtxOffset, so the base pointer moves there and the
      // vertex count passed below shrinks by as much. Position, colour and texture coordinates are
      // interleaved, hence the ImDrawVert strides.
      const auto* vertices = reinterpret_cast<const char*>(list.VtxBuffer.Data + command.VtxOffset);
      SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(command.TextureId),
                            reinterpret_cast<const float*>(vertices + offsetof(ImDrawVert, pos)), sizeof(ImDrawVert),
                            reinterpret_cast<const SDL_Color*>(vertices + offsetof(ImDrawVert, col)),
                            sizeof(ImDrawVert), reinterpret_cast<const float*>(vertices + offsetof(ImDrawVert, uv)),
                            sizeof(ImDrawVert), list.VtxBuffer.Size - static_cast<int>(command.VtxOffset),
                            list.IdxBuffer.Data + command.IdxOffset, static_cast<int>(command.ElemCount),
                            sizeof(ImDrawIdx));
    }
  }
  // Lifts the clip, or later drawing with this renderer would stay cut to the last command's
  // rectangle.
  SDL_RenderSetClipRect(renderer, nullptr);
}

// The box around each draw command's triangles, within its clip rectangle: where the pass
// drew, and so where the GUI covers the game.
void DrawnAreas(const ImDrawData& data, std::vector<GuiRect>& areas) {
  areas.clear();
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& command : list.CmdBuffer) {
      if (command.UserCallback || command.ElemCount == 0) continue;
      // Starts inside out, so that any vertex within the clip narrows it. With a clip of 0 to 100
      // and triangles from 120 to 150, low stays 100 and high is cut to 100: no width, no area.
      ImVec2 low{command.ClipRect.z, command.ClipRect.w}, high{command.ClipRect.x, command.ClipRect.y};
      for (unsigned int i = 0; i < command.ElemCount; ++i) {
        const ImDrawIdx index = list.IdxBuffer[static_cast<int>(command.IdxOffset + i)];
        const ImVec2 at = list.VtxBuffer[static_cast<int>(command.VtxOffset + index)].pos;
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
      }
      low = {std::max(low.x, command.ClipRect.x), std::max(low.y, command.ClipRect.y)};
      high = {std::min(high.x, command.ClipRect.z), std::min(high.y, command.ClipRect.w)};
      if (high.x > low.x && high.y > low.y) areas.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
    }
  }
}

}  // namespace

struct GuiLayer::State {
  SDL_Renderer* renderer = nullptr;
  ImGuiContext* context = nullptr;
  SDL_Texture* font = nullptr;
  // The GUI's font could not be made: no pass draws.
  bool failed = false;
  // The last pass's drawn areas, kept to reuse their memory.
  std::vector<GuiRect> drawn;

  ~State() {
    if (font) SDL_DestroyTexture(font);
    if (context) ImGui::DestroyContext(context);
  }
};

GuiLayer::GuiLayer(void* nativeRenderer) : _state(std::make_unique<State>()) {
  _state->renderer = static_cast<SDL_Renderer*>(nativeRenderer);
}

// Made at the first pass that has something to draw (with the debug tools, say): most games
// never draw one, and a start-up need not wait for the GUI's font.
bool GuiLayer::Start() {
  if (_state->context) return true;
  if (_state->failed) return false;
  // ImGui's current context is global: another one in use is put back once the font is made.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  _state->context = ImGui::CreateContext();
  ImGui::SetCurrentContext(_state->context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  _state->font = SDL_CreateTexture(_state->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (_state->font) {
    // The pitch is in bytes, four per RGBA pixel: 512 pixels make 2048.
    SDL_UpdateTexture(_state->font, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(_state->font, SDL_BLENDMODE_BLEND);
    // ImGui hands this id back as TextureId in the draw commands, where Render casts it to the
    // texture.
    io.Fonts->SetTexID(_state->font);
  }
  ImGui::SetCurrentContext(previous ? previous : _state->context);
  if (_state->font) return true;
  Log::Error(std::string("The GUI's font could not be made (the GUI is not drawn): ") + SDL_GetError());
  // Leaves null behind, so that State's destructor does not destroy the context again and the next
  // Start does not take it for a working one.
  ImGui::DestroyContext(std::exchange(_state->context, nullptr));
  _state->failed = true;
  return false;
}

GuiLayer::~GuiLayer() = default;

void GuiLayer::Draw(Scene& scene, float deltaSeconds) {
  GuiSystem& gui = scene.System<GuiSystem>();
  const std::vector<GuiDrawer*>& drawers = gui.DrawersWithGui();
  if (drawers.empty() || !Start()) {
    _state->drawn.clear();
    gui.SetDrawnAreas(_state->drawn);
    return;
  }
  ImGui::SetCurrentContext(_state->context);
  ImGuiIO& io = ImGui::GetIO();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_state->renderer, &width, &height);
  io.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
  // ImGui needs a time step above zero; a pass with 0 seconds counts as 0.0001.
  io.DeltaTime = std::max(deltaSeconds, 1e-4f);
  const Input& input = scene.GetInput();
  // ImGui's y grows downwards, the input's upwards: at height 600, a pointer at y 50 becomes 550.
  io.MousePos = {input.PointerPosition().x, static_cast<float>(height) - input.PointerPosition().y};
  // The GUI's own presses are kept from the game (GuiSystem covers the game's input).
  io.MouseDown[ImGuiMouseButton_Left] = input.RawPointerHeld() || input.RawPointerWentDown();

  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(io.DisplaySize);
  // Controls are placed in screen pixels: the screen's window has no margin.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::Begin("##screen", nullptr, ScreenWindow);
  // Begin has already read both values; popping them here gives windows opened by drawers the
  // usual style.
  ImGui::PopStyleVar(2);
  for (GuiDrawer* drawer : drawers) Guarded([drawer] { drawer->OnGui(); });
  ImGui::End();
  ImGui::Render();
  Render(_state->renderer, *ImGui::GetDrawData());
  DrawnAreas(*ImGui::GetDrawData(), _state->drawn);
  gui.SetDrawnAreas(_state->drawn);
}

}  // namespace platform
