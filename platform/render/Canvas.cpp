#include "platform/render/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/core/EnabledComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneAtlas.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace platform {
namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Image& image) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
  if (!texture) throw IOException(std::string("A texture could not be made: ") + SDL_GetError());
  SDL_UpdateTexture(texture, nullptr, image.Bytes().data(), image.Width() * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A rectangle to draw: its centre and size in output pixels (y down), its turn in degrees
// clockwise, and whether it is mirrored.
struct Placement {
  float centerX, centerY, width, height, degrees;
  bool flipX, flipY;
};

float Degrees(const Transform& transform) { return transform.Rotation().EulerAngles().z; }

// How a world sprite's transform turns and scales it, read from where its local axes point,
// so that a turn below a mirrored parent shows mirrored too (a pose and its mirror image).
struct Orientation {
  // Where the transform's origin lies in the world.
  Vector3 origin;
  float degrees;
  Vector3 scale;
};

Orientation OrientationOf(const Transform& transform) {
  const Vector3 origin = transform.TransformPoint(Vector3(0, 0, 0));
  const Vector3 right = transform.TransformPoint(Vector3(1, 0, 0)) - origin;
  const Vector3 up = transform.TransformPoint(Vector3(0, 1, 0)) - origin;
  const bool mirrored = right.x * up.y - right.y * up.x < 0;
  // A mirrored sprite is flipped left to right first; its right side then points against `right`.
  const float radians = mirrored ? std::atan2(-right.y, -right.x) : std::atan2(right.y, right.x);
  const float width = std::hypot(right.x, right.y);
  return {origin, radians * 57.29578f, Vector3(mirrored ? -width : width, std::hypot(up.x, up.y), 1)};
}

// World units to output pixels for one camera.
struct WorldView {
  const Camera& camera;
  float outputWidth, outputHeight;

  Placement Place(Vector3 center, Vector2 size, float degrees, Vector3 scale) const {
    const Vector3 viewport = camera.WorldToViewportPoint(center);
    const float pixelsPerUnit = outputHeight / (2 * camera.OrthographicSize());
    return {viewport.x * outputWidth,
            (1 - viewport.y) * outputHeight,
            std::abs(size.x * scale.x) * pixelsPerUnit,
            std::abs(size.y * scale.y) * pixelsPerUnit,
            -degrees,
            scale.x < 0,
            scale.y < 0};
  }
};

// UI units below one root to output pixels.
struct UiView {
  const Transform& root;
  float outputWidth, outputHeight;

  float PixelsPerUnit() const {
    return UIRoot::PixelsPerUnit(static_cast<int>(outputWidth), static_cast<int>(outputHeight));
  }

  // The scale of `transform` within the root.
  Vector3 ScaleOf(const Transform& transform) const {
    return Vector3::Scale(transform.LossyScale(), Vector3(1 / root.LossyScale().x, 1 / root.LossyScale().y, 1));
  }

  Placement Place(const Transform& transform, Vector2 size) const {
    const Vector3 units = root.InverseTransformPoint(transform.Position());
    const Vector3 scale = ScaleOf(transform);
    const float ppu = PixelsPerUnit();
    return {outputWidth * 0.5f + units.x * ppu,
            outputHeight * 0.5f - units.y * ppu,
            std::abs(size.x * scale.x) * ppu,
            std::abs(size.y * scale.y) * ppu,
            -Degrees(transform),
            scale.x < 0,
            scale.y < 0};
  }
};

// Textured quads gathered into one renderer call for as long as they share a texture: each
// call of its own costs a software GL (Mesa's llvmpipe) far more in state changes than the
// pixels do. A quad is a rectangle of a texture tinted by a colour, as SDL_RenderCopyEx draws
// it: mirrored first, then turned clockwise about its centre. SDL's own software renderer
// gains nothing from gathering and places turned triangles less exactly than its turned
// copies, so there every quad is drawn at once as a copy.
class QuadBatch {
 public:
  explicit QuadBatch(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info;
    _copyEach = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
  }

  void Add(SDL_Texture* texture, const SDL_Rect* source, const Placement& at, SDL_Color color) {
    if (_copyEach) {
      Copy(texture, source, at, color);
      return;
    }
    if (texture != _texture) {
      Flush();
      _texture = texture;
      SDL_QueryTexture(texture, nullptr, nullptr, &_textureWidth, &_textureHeight);
    }
    const auto width = static_cast<float>(_textureWidth), height = static_cast<float>(_textureHeight);
    float u0 = source ? static_cast<float>(source->x) / width : 0;
    float v0 = source ? static_cast<float>(source->y) / height : 0;
    float u1 = source ? static_cast<float>(source->x + source->w) / width : 1;
    float v1 = source ? static_cast<float>(source->y + source->h) / height : 1;
    if (at.flipX) std::swap(u0, u1);
    if (at.flipY) std::swap(v0, v1);
    const float radians = at.degrees * 0.017453292f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const float halfWidth = at.width / 2, halfHeight = at.height / 2;
    const auto corner = [&](float x, float y, float u, float v) {
      return SDL_Vertex{{at.centerX + x * cosine - y * sine, at.centerY + x * sine + y * cosine}, color, {u, v}};
    };
    const int first = static_cast<int>(_vertices.size());
    _vertices.push_back(corner(-halfWidth, -halfHeight, u0, v0));
    _vertices.push_back(corner(halfWidth, -halfHeight, u1, v0));
    _vertices.push_back(corner(halfWidth, halfHeight, u1, v1));
    _vertices.push_back(corner(-halfWidth, halfHeight, u0, v1));
    for (const int index : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + index);
  }

  void Copy(SDL_Texture* texture, const SDL_Rect* source, const Placement& at, SDL_Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const SDL_FRect target{at.centerX - at.width / 2, at.centerY - at.height / 2, at.width, at.height};
    const int flip = (at.flipX ? SDL_FLIP_HORIZONTAL : 0) | (at.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(_renderer, texture, source, &target, at.degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
  }

  // Draws what was gathered; before anything else is drawn, and at the end of a frame.
  void Flush() {
    if (!_vertices.empty()) {
      SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                         static_cast<int>(_indices.size()));
    }
    _vertices.clear();
    _indices.clear();
    _texture = nullptr;
  }

 private:
  SDL_Renderer* _renderer;
  bool _copyEach;
  SDL_Texture* _texture = nullptr;
  int _textureWidth = 1, _textureHeight = 1;
  // Kept between frames, so that a frame reuses their memory.
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace

struct Canvas::State {
  struct LabelImage {
    std::uint64_t revision = 0;
    int pixelSize = 0;
    Color color;
    TexturePtr texture;
    int width = 0, height = 0;
    bool used = false;
  };
  struct ImageTexture {
    std::weak_ptr<const Image> image;
    TexturePtr texture;
  };

  explicit State(SDL_Renderer* sdlRenderer) : renderer(sdlRenderer), quads(sdlRenderer) {}

  SDL_Renderer* renderer;
  QuadBatch quads;
  // The atlas of the scene drawn last (nullptr: it has none), kept alive by `atlasSource` for
  // as long as `atlas` holds a copy of its pixels.
  const SpriteAtlas* sprites = nullptr;
  std::shared_future<SpriteAtlas> atlasSource;
  TexturePtr atlas;
  TextRasterizer text;
  std::map<std::pair<std::uint32_t, std::uint32_t>, LabelImage> labels;
  std::map<const Image*, ImageTexture> images;
  std::set<std::string, std::less<>> unknownSprites;
  int labelImagesMade = 0;
  // The output's size in pixels during a Draw.
  float outputWidth = 0, outputHeight = 0;
  struct WorldItem {
    int order;
    // The place in the list before sorting, which keeps equal orders in it.
    int sequence;
    const SpriteRenderer* sprite;
    const ParticleSystem* particles;
  };
  // The world's sprites and particle systems in drawing order; kept between frames, so that a
  // frame reuses its memory.
  std::vector<WorldItem> worldItems;
  // The scale of each size group of the UI tree being drawn, measured when its first grouped
  // label is drawn (a tree without one is walked only once); kept between frames like
  // `worldItems`.
  std::vector<std::pair<const std::string*, float>> groupScales;
  bool groupsMeasured = false;

  // Whether any of a rectangle, turned as it may be, falls on the output.
  bool OnOutput(const Placement& at) const {
    const float reach = 0.5f * std::hypot(at.width, at.height);
    return at.centerX + reach > 0 && at.centerX - reach < outputWidth && at.centerY + reach > 0 &&
           at.centerY - reach < outputHeight;
  }

  // Draws `source` of `texture` (all of it when nullptr) at `at`, tinted; what would not show
  // (wholly transparent, or off the output) is left out, so that it costs the renderer nothing.
  void Copy(SDL_Texture* texture, const SDL_Rect* source, const Placement& at, const Color& color) {
    if (ToByte(color.a) == 0 || !OnOutput(at)) return;
    quads.Add(texture, source, at, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
  }

  // Draws from the atlas of `scene`, waiting for it to be made; another atlas than the last
  // one is copied into the renderer's memory anew.
  void UseAtlasOf(const Scene& scene) {
    const SceneAtlas* sceneAtlas = scene.FindSystem<SceneAtlas>();
    const SpriteAtlas* now = sceneAtlas && sceneAtlas->Atlas().valid() ? &sceneAtlas->Atlas().get() : nullptr;
    if (now == sprites) return;
    sprites = now;
    atlasSource = sceneAtlas ? sceneAtlas->Atlas() : std::shared_future<SpriteAtlas>();
    atlas.reset();
    unknownSprites.clear();
  }

  const AtlasSprite* FindSprite(std::string_view name) {
    const AtlasSprite* sprite = sprites ? sprites->Find(name) : nullptr;
    if (!sprite && !name.empty() && unknownSprites.emplace(name).second) {
      Log::Warning("The atlas has no sprite named " + std::string(name) + ".");
    }
    return sprite;
  }

  // The atlas's texture, made on first use; the atlas then lets go of its image, which the
  // renderer has copied.
  SDL_Texture* Atlas() {
    if (!atlas) {
      atlas.reset(MakeTexture(renderer, *sprites->Pixels()));
      sprites->LetGoOfPixels();
    }
    return atlas.get();
  }

  void DrawSprite(std::string_view name, const Placement& at, const Color& color) {
    const AtlasSprite* sprite = FindSprite(name);
    if (!sprite) return;
    const SDL_Rect source{sprite->x, sprite->y, sprite->width, sprite->height};
    Copy(Atlas(), &source, at, color);
  }

  // A sprite with borders in nine parts: the corners keep `borderPixels`, the edges stretch
  // along, the middle both ways. Turning is not applied to sliced sprites.
  void DrawSliced(const AtlasSprite& sprite, const Placement& at, float borderPixels, const Color& color) {
    const float b = std::min({borderPixels, at.width / 2, at.height / 2});
    const int s = sprite.border;
    const float left = at.centerX - at.width / 2, top = at.centerY - at.height / 2;
    // Whole pixels, so that neighbouring parts neither overlap nor leave a gap.
    const float xs[] = {std::round(left), std::round(left + b), std::round(left + at.width - b),
                        std::round(left + at.width)};
    const float ys[] = {std::round(top), std::round(top + b), std::round(top + at.height - b),
                        std::round(top + at.height)};
    const int us[] = {sprite.x, sprite.x + s, sprite.x + sprite.width - s, sprite.x + sprite.width};
    const int vs[] = {sprite.y, sprite.y + s, sprite.y + sprite.height - s, sprite.y + sprite.height};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const SDL_Rect source{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
        const float w = xs[column + 1] - xs[column], h = ys[row + 1] - ys[row];
        if (w <= 0 || h <= 0) continue;
        Copy(Atlas(), &source, {xs[column] + w / 2, ys[row] + h / 2, w, h, 0, false, false}, color);
      }
    }
  }

  // Two triangles from the top colour to the bottom one, untextured and opaque: far cheaper to
  // fill than a stretched sprite.
  void DrawGradient(const Color& top, const Color& bottom, float width, float height) {
    const auto vertex = [](float x, float y, const Color& c) {
      return SDL_Vertex{{x, y}, {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255}, {0, 0}};
    };
    const SDL_Vertex corners[] = {vertex(0, 0, top), vertex(width, 0, top), vertex(width, height, bottom),
                                  vertex(0, height, bottom)};
    static constexpr int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, corners, 4, indices, 6);
  }

  void DrawWorld(Scene& scene, const Camera& camera, float width, float height) {
    const WorldView view{camera, width, height};
    std::vector<WorldItem>& items = worldItems;
    items.clear();
    for (const SpriteRenderer* sprite : scene.System<EnabledComponents<SpriteRenderer>>().All())
      items.push_back({sprite->SortingOrder(), static_cast<int>(items.size()), sprite, nullptr});
    for (const ParticleSystem* system : scene.System<EnabledComponents<ParticleSystem>>().All()) {
      items.push_back({system->Settings().SortingOrder, static_cast<int>(items.size()), nullptr, system});
    }
    // A stable sort would take a buffer from the heap every frame.
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
      return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const WorldItem& item : items) {
      if (item.sprite) {
        const Orientation orientation = OrientationOf(item.sprite->GetTransform());
        DrawSprite(item.sprite->SpriteName(),
                   view.Place(orientation.origin, item.sprite->Size(), orientation.degrees, orientation.scale),
                   item.sprite->GetColor());
        continue;
      }
      const ParticleSettings& settings = item.particles->Settings();
      for (const ParticleSystem::Particle& p : item.particles->Particles()) {
        const float degrees = item.particles->AngleOf(p);
        DrawSprite(settings.SpriteName, view.Place(Vector3(p.position), settings.ParticleSize, degrees, Vector3::One()),
                   item.particles->ColorOf(p));
      }
    }
  }

  // A label's text as an image; empty, and said, when the font fails to draw it (a damaged
  // font file), which is tried again only once the label's text or size changes.
  Image RenderText(const Label& label, const TextStyle& style) {
    try {
      return text.Render(label.Text(), style);
    } catch (const IOException& error) {
      Log::Warning("The label " + label.Owner().Name() + " shows no text: " + error.what());
      return {};
    }
  }

  SDL_Texture* LabelTexture(const Label& label, int pixelSize, int& width, int& height) {
    const ObjectHandle handle = label.GetHandle();
    LabelImage& cached = labels[{handle.slot, handle.generation}];
    cached.used = true;
    const Color rgb{label.GetColor().r, label.GetColor().g, label.GetColor().b};
    if (!cached.texture || cached.revision != label.Revision() || cached.pixelSize != pixelSize ||
        !(cached.color == rgb)) {
      TextStyle style{pixelSize, label.Alignment(), label.Effect(), rgb, label.EffectColor()};
      const Image image = RenderText(label, style);
      ++labelImagesMade;
      cached.texture.reset(image.Width() > 0 ? MakeTexture(renderer, image) : nullptr);
      cached.revision = label.Revision();
      cached.pixelSize = pixelSize;
      cached.color = rgb;
      cached.width = image.Width();
      cached.height = image.Height();
    }
    width = cached.width;
    height = cached.height;
    return cached.texture.get();
  }

  SDL_Texture* ImageTextureFor(const std::shared_ptr<const Image>& image) {
    ImageTexture& cached = images[image.get()];
    if (!cached.texture || cached.image.expired()) {
      cached.image = image;
      cached.texture.reset(MakeTexture(renderer, *image));
    }
    return cached.texture.get();
  }

  void DrawWidget(const Widget& widget, const UiView& view, float alpha) {
    Color color = widget.GetColor();
    color.a *= alpha;
    const Placement at = view.Place(widget.GetTransform(), widget.Size());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) {
      const AtlasSprite* art = FindSprite(sprite->SpriteName());
      if (art && art->border > 0) {
        DrawSliced(*art, at, art->border * view.PixelsPerUnit(), color);
      } else if (art) {
        DrawSprite(sprite->SpriteName(), at, color);
      }
    } else if (const auto* label = dynamic_cast<const Label*>(&widget)) {
      const int pixelSize = PixelSize(*label, view);
      int width = 0, height = 0;
      SDL_Texture* texture = LabelTexture(*label, pixelSize, width, height);
      if (!texture) return;
      // The text is made at the label's size; the object's scale (a pressed button's, say)
      // stretches it, and a text wider than its label shrinks to fit (a longer translation).
      const Vector3 scale = view.ScaleOf(widget.GetTransform());
      const float fit = label->SizeGroup().empty() ? FitScale(*label, width * std::abs(scale.x), at.width)
                                                   : std::max(GroupScale(label->SizeGroup(), view), FloorScale(*label));
      const float w = width * std::abs(scale.x) * fit, h = height * std::abs(scale.y) * fit;
      float x = at.centerX;
      if (label->Alignment() == TextAlignment::Left) x = at.centerX - at.width / 2 + w / 2;
      if (label->Alignment() == TextAlignment::Right) x = at.centerX + at.width / 2 - w / 2;
      Copy(texture, nullptr, {x, at.centerY, w, h, at.degrees, false, false}, {1, 1, 1, color.a});
    } else if (const auto* textured = dynamic_cast<const TextureWidget*>(&widget)) {
      if (textured->MainTexture()) Copy(ImageTextureFor(textured->MainTexture()), nullptr, at, color);
    }
  }

  // The size in output pixels that a label's text is made at.
  static int PixelSize(const Label& label, const UiView& view) {
    return std::max(1, static_cast<int>(std::lround(label.FontSize() * view.PixelsPerUnit())));
  }

  // How much a label's text may shrink: to its smallest size, never below its own.
  static float FloorScale(const Label& label) {
    if (label.FontSize() <= 0) return 1;
    return std::clamp(label.MinFontSize() / label.FontSize(), 0.0f, 1.0f);
  }

  // The scale at which a label's text, `textWidth` pixels wide as made, fits `boxWidth`.
  static float FitScale(const Label& label, float textWidth, float boxWidth) {
    if (textWidth <= boxWidth || boxWidth <= 0) return 1;
    return std::max(boxWidth / textWidth, FloorScale(label));
  }

  float GroupScale(const std::string& group, const UiView& view) {
    if (!groupsMeasured) {
      groupScales.clear();
      MeasureSizeGroups(view.root, view);
      groupsMeasured = true;
    }
    for (const auto& [name, scale] : groupScales) {
      if (*name == group) return scale;
    }
    return 1;
  }

  // The scale of every size group below `transform`: the smallest that one of its shown
  // labels needs.
  void MeasureSizeGroups(const Transform& transform, const UiView& view) {
    const GameObject& object = transform.Owner();
    if (!object.ActiveSelf()) return;
    object.ForEachComponent<const Label>([&](const Label& label) {
      if (!label.Enabled() || label.SizeGroup().empty()) return;
      const int pixelSize = PixelSize(label, view);
      int width = 0, height = 0;
      if (!LabelTexture(label, pixelSize, width, height)) return;
      const float fit =
          FitScale(label, width * std::abs(view.ScaleOf(transform).x), view.Place(transform, label.Size()).width);
      const auto known = std::find_if(groupScales.begin(), groupScales.end(),
                                      [&](const auto& entry) { return *entry.first == label.SizeGroup(); });
      if (known == groupScales.end()) {
        groupScales.emplace_back(&label.SizeGroup(), fit);
      } else {
        known->second = std::min(known->second, fit);
      }
    });
    for (const Transform* child : transform.Children()) MeasureSizeGroups(*child, view);
  }

  void DrawUi(const Transform& transform, const UiView& view, float alpha) {
    const GameObject& object = transform.Owner();
    if (!object.ActiveSelf()) return;
    if (const Panel* panel = object.GetComponent<Panel>(); panel && panel->Enabled()) alpha *= panel->Alpha();
    object.ForEachComponent<const Widget>([&](const Widget& widget) {
      if (widget.Enabled()) DrawWidget(widget, view, alpha);
    });
    for (const Transform* child : transform.Children()) DrawUi(*child, view, alpha);
  }

  void ForgetUnusedLabels() {
    for (auto it = labels.begin(); it != labels.end();) {
      it = it->second.used ? std::next(it) : labels.erase(it);
    }
    for (auto& entry : labels) entry.second.used = false;
    std::erase_if(images, [](const auto& entry) { return entry.second.image.expired(); });
  }
};

Canvas::Canvas(void* nativeRenderer) : _state(std::make_unique<State>(static_cast<SDL_Renderer*>(nativeRenderer))) {
  SDL_SetRenderDrawBlendMode(_state->renderer, SDL_BLENDMODE_BLEND);
}

Canvas::~Canvas() = default;

int Canvas::Width() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_state->renderer, &width, &height);
  return width;
}

int Canvas::Height() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_state->renderer, &width, &height);
  return height;
}

int Canvas::LabelImagesMade() const noexcept { return _state->labelImagesMade; }

void Canvas::Draw(Scene& scene, const Camera* camera) {
  if (!camera) camera = Camera::FindMain(scene);
  const Color background = camera ? camera->BackgroundColor() : Camera::Sky();
  SDL_Renderer* renderer = _state->renderer;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b),
                         ToByte(background.a));
  const auto width = static_cast<float>(Width());
  const auto height = static_cast<float>(Height());
  _state->outputWidth = width;
  _state->outputHeight = height;
  _state->UseAtlasOf(scene);
  // An opaque gradient covers every pixel: clearing first would only fill them twice.
  if (camera && camera->BackgroundBottomColor()) {
    _state->DrawGradient(background, *camera->BackgroundBottomColor(), width, height);
  } else {
    SDL_RenderClear(renderer);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  if (camera) _state->DrawWorld(scene, *camera, width, height);
  for (const UIRoot* root : scene.System<UISystem>().Roots()) {
    if (root->Owner().ActiveInHierarchy()) {
      const UiView view{root->GetTransform(), width, height};
      _state->groupsMeasured = false;
      _state->DrawUi(root->GetTransform(), view, 1);
    }
  }
  _state->quads.Flush();
  _state->ForgetUnusedLabels();
}

Image Canvas::ReadPixels() const {
  Image image(Width(), Height());
  if (SDL_RenderReadPixels(_state->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.MutableBytes().data(),
                           image.Width() * 4) != 0) {
    throw IOException(std::string("The drawn pixels could not be read: ") + SDL_GetError());
  }
  // Blending keeps the colours multiplied by their alpha; images hold them unmultiplied.
  std::vector<std::uint8_t>& bytes = image.MutableBytes();
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const int alpha = bytes[i + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (std::size_t c = i; c < i + 3; ++c)
      bytes[c] = static_cast<std::uint8_t>(std::min(255, (bytes[c] * 255 + alpha / 2) / alpha));
  }
  return image;
}

}  // namespace platform
