#include "platform/ui/Gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <vector>

namespace platform {
namespace {

bool Active() { return ImGui::GetCurrentContext() && ImGui::GetCurrentContext()->WithinFrameScope; }

ImVec2 Size(const GuiRect& rect) { return {rect.width, rect.height}; }

// The place of a control: relative to the content of the scroll view it is in, else to the
// screen.
void PlaceAt(const GuiRect& rect) { ImGui::SetCursorPos({rect.x, rect.y}); }

// Controls are known by where they are.
std::string IdOf(const char* kind, const GuiRect& rect) {
  return std::string("##") + kind + std::to_string(rect.x) + "," + std::to_string(rect.y);
}

}  // namespace

bool Gui::InPass() noexcept { return Active(); }

bool Gui::Button(const GuiRect& rect, std::string_view caption) {
  if (!Active()) return false;
  PlaceAt(rect);
  return ImGui::Button(std::string(caption).c_str(), Size(rect));
}

Vector2 Gui::BeginScrollView(const GuiRect& position, Vector2 scroll, const GuiRect& view) {
  if (!Active()) return scroll;
  PlaceAt(position);
  ImGui::BeginChild(IdOf("scroll", position).c_str(), Size(position), true, ImGuiWindowFlags_HorizontalScrollbar);
  if (ImGui::GetScrollX() != scroll.x) ImGui::SetScrollX(scroll.x);
  if (ImGui::GetScrollY() != scroll.y) ImGui::SetScrollY(scroll.y);
  const Vector2 now{ImGui::GetScrollX(), ImGui::GetScrollY()};
  // The content's extent, so that the scroll bars cover the whole view.
  ImGui::SetCursorPos({view.x + view.width, view.y + view.height});
  ImGui::Dummy({0, 0});
  return now;
}

void Gui::EndScrollView() {
  if (Active()) ImGui::EndChild();
}

std::string Gui::TextArea(const GuiRect& rect, const std::string& text) {
  if (!Active()) return text;
  PlaceAt(rect);
  std::vector<char> buffer(text.begin(), text.end());
  buffer.resize(text.size() + 1024, '\0');
  ImGui::InputTextMultiline(IdOf("text", rect).c_str(), buffer.data(), buffer.size(), Size(rect));
  return buffer.data();
}

}  // namespace platform
