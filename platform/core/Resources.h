#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Scene;

// The game's resources: object templates registered by path, and text resources read from
// the assets folder.
class Resources {
 public:
  // Builds one live copy of a template in `scene` (at the template's own position, rotation
  // and scale) and returns its root object.
  using TemplateBuilder = std::function<GameObject&(Scene& scene)>;

  static void RegisterTemplate(std::string path, TemplateBuilder builder);
  static bool HasTemplate(std::string_view path);
  // A new copy of the template at `path`; its components are awake when this returns.
  // Throws ArgumentException when no template has that path.
  static GameObject& Instantiate(std::string_view path, Scene& scene);

  // The bytes of the text resource `name`: the file assets/<name>.<extension>, or else the
  // one file below assets/ whose name without extension is the last part of `name`.
  // Throws IOException when there is none, or more than one.
  static std::vector<std::uint8_t> LoadBytes(std::string_view name);
  static std::string LoadText(std::string_view name);

  // The assets folder: the GUSTPANDA_ASSETS environment value, else the source tree's.
  static const std::filesystem::path& AssetsFolder();
  static void SetAssetsFolder(std::filesystem::path folder);
};

}  // namespace platform
