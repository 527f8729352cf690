#include "host/window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/sdl_audio.h"
#include "host/sdl_input.h"
#include "host/stop_message.h"
#include "machine/floppy.h"
#include "machine/vga.h"

namespace host {

SDL_Rect PictureArea(int w, int h) {
  SDL_Rect area{0, 0, w, h};
  if (w * 3 > h * 4) area.w = h * 4 / 3;
  else area.h = w * 3 / 4;
  area.x = (w - area.w) / 2;
  area.y = (h - area.h) / 2;
  return area;
}

namespace {

// Whether the renderer is OpenGL drawn by a rasteriser in software, as Mesa
// draws where there is no graphics driver (a virtual machine, a remote
// desktop): such a renderer calls itself accelerated.
bool SoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0 || SDL_GL_GetCurrentContext() == nullptr) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = get_string != nullptr ? get_string(GL_RENDERER) : nullptr;
  if (name == nullptr) return false;
  const std::string gl_renderer(reinterpret_cast<const char*>(name));
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (gl_renderer.find(software) != std::string::npos) return true;
  return false;
}

}  // namespace

struct Presenter::Impl {
  InputRecorder* recorder = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int texture_width = 0, texture_height = 0;
  SDL_Texture* upscaled = nullptr;  // the picture at a whole multiple of its size
  int upscaled_width = 0, upscaled_height = 0;
  bool nearest = false;  // scale straight to the area, pixels repeated
  // Without a graphics renderer the picture is scaled on the CPU straight
  // into the window's surface, only the rows that changed.
  bool on_surface = false;
  SDL_Surface* surface = nullptr;  // the window's surface last drawn into
  int surface_w = 0, surface_h = 0;
  PictureScaler scaler;
  vpc::Frame frame, shown;            // the scan-out now and the one in the window
  std::vector<std::uint8_t> changed;  // per row of `shown`: differs from the picture before
  std::uint64_t scanned_version = 0;  // the picture version `frame` was scanned at
  bool scanned = false;
  bool redraw = true;  // the window needs drawing even if the picture is the same
  std::uint64_t presents = 0;
  std::unique_ptr<AudioOut> audio;
  bool input_open = false;
  bool video_subsystem = false;
  bool controller_subsystem = false;
  bool audio_subsystem = false;
  std::string disk;  // the image that goes into A: (none: "")
  bool disk_readonly = false;

  ~Impl() {
    audio.reset();
    if (input_open) InputClose();
    if (texture) SDL_DestroyTexture(texture);
    if (upscaled) SDL_DestroyTexture(upscaled);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_ShowCursor(SDL_ENABLE);
    if (window) SDL_DestroyWindow(window);
    if (audio_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (controller_subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (video_subsystem) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // The window's title tells what is in drive A:.
  void ShowDisk() {
    std::string title = "Veldoranth";
    if (vpc::FloppyPresent()) title += " - A: " + std::filesystem::path(disk).filename().string() + " (F12 ejects)";
    else if (!disk.empty())
      title += " - A: empty (F12 inserts " + std::filesystem::path(disk).filename().string() + ")";
    SDL_SetWindowTitle(window, title.c_str());
  }

  void InsertDisk(const std::string& path, bool readonly) {
    try {
      vpc::FloppyChange(path, readonly);
    } catch (const std::exception& e) {
      std::cerr << "veldoranth: " << e.what() << "\n";
    }
  }

  // The disk key: out with the disk in A:, or in with the last one.
  void ToggleDisk() {
    if (vpc::FloppyPresent()) vpc::FloppyChange("", false);
    else if (!disk.empty()) InsertDisk(disk, disk_readonly);
    else
      std::cerr
          << "veldoranth: no disk image for A: (start with --floppy FILE, or drop an image file onto the window)\n";
    ShowDisk();
  }

  void ToggleFullscreen() {
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  // Shows the scan-out stretched to the 4:3 picture area with sharp pixels.
  // A picture the window already shows is neither scanned nor drawn again
  // unless the window asks for it (exposed, resized, its renderer reset).
  void Show() {
    const std::uint64_t version = vpc::VgaPictureVersion();
    if (scanned && version == scanned_version && !redraw) return;
    vpc::VgaScanOut(frame);
    scanned = true;
    scanned_version = version;
    if (frame.width <= 0 || frame.height <= 0) return;
    const bool same_size = frame.width == shown.width && frame.height == shown.height;
    bool any = !same_size;
    changed.assign(std::size_t(frame.height), 1);
    if (same_size) {
      const std::size_t w = std::size_t(frame.width);
      for (std::size_t r = 0; r < changed.size(); ++r) {
        changed[r] = std::memcmp(&frame.rgb[r * w], &shown.rgb[r * w], w * 4) != 0;
        any = any || changed[r];
      }
    }
    if (!redraw && !any) return;
    const bool all = redraw || !same_size;
    redraw = false;
    std::swap(frame, shown);
    if (on_surface) {
      DrawOnSurface(all);
      return;
    }
    if (!texture || texture_width != shown.width || texture_height != shown.height) {
      if (texture) SDL_DestroyTexture(texture);
      texture =
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, shown.width, shown.height);
      if (!texture) throw std::runtime_error(std::string("cannot create the screen texture: ") + SDL_GetError());
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
      texture_width = shown.width;
      texture_height = shown.height;
    }
    SDL_UpdateTexture(texture, nullptr, shown.rgb.data(), shown.width * 4);
    // The largest 4:3 area in the middle of the window; only the bars beside
    // or above it need clearing.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
    const SDL_Rect area = PictureArea(w, h);
    if (area.w != w || area.h != h) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
    }
    SDL_RenderCopy(renderer, Scaled(area), nullptr, &area);
    SDL_RenderPresent(renderer);
    ++presents;
  }

  // Scales the picture into the window's surface: on the first picture, after
  // the surface was made anew (resized, full screen) or when asked, the whole
  // window; else only the rows that show changed picture rows.
  void DrawOnSurface(bool all) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (s == nullptr || s->w <= 0 || s->h <= 0) return;
    if (s != surface || s->w != surface_w || s->h != surface_h) {
      surface = s;
      surface_w = s->w;
      surface_h = s->h;
      all = true;
    }
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    const SDL_Rect area = PictureArea(s->w, s->h);
    if (all && (area.w != s->w || area.h != s->h)) SDL_FillRect(s, nullptr, 0);
    std::uint8_t* at = static_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t(area.y) * s->pitch + area.x * 4;
    const PictureScaler::Band band = scaler.Draw(shown, changed, all, nearest, area.w, area.h, at, s->pitch);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (all) {
      SDL_UpdateWindowSurface(window);
    } else if (!band.Empty()) {
      const SDL_Rect rows{area.x, area.y + band.first, area.w, band.end - band.first};
      SDL_UpdateWindowSurfaceRects(window, &rows, 1);
    } else {
      return;
    }
    ++presents;
  }

  // The picture at the largest whole multiple of its size that fits the
  // area, pixels repeated; the renderer then scales that smoothly to the
  // area, so every pixel comes out the same size and edges stay sharp. With
  // nearest scaling (or no render targets) the picture itself.
  SDL_Texture* Scaled(const SDL_Rect& area) {
    if (nearest) return texture;
    const ScaleFactors k = WholeScale(shown.width, shown.height, area.w, area.h);
    const int want_w = shown.width * k.x, want_h = shown.height * k.y;
    if (!upscaled || upscaled_width != want_w || upscaled_height != want_h) {
      if (upscaled) SDL_DestroyTexture(upscaled);
      upscaled = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, want_w, want_h);
      if (!upscaled) {
        nearest = true;  // the renderer cannot draw into a texture
        return texture;
      }
      SDL_SetTextureScaleMode(upscaled, SDL_ScaleModeLinear);
      upscaled_width = want_w;
      upscaled_height = want_h;
    }
    if (SDL_SetRenderTarget(renderer, upscaled) != 0) {
      nearest = true;
      return texture;
    }
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    return upscaled;
  }

  // After a renderer reset the textures' contents (or the textures) are gone.
  void RendererReset(bool device) {
    if (device && texture) {
      SDL_DestroyTexture(texture);
      texture = nullptr;
    }
    if (device && upscaled) {
      SDL_DestroyTexture(upscaled);
      upscaled = nullptr;
    }
    redraw = true;
  }
};

Presenter::Presenter(const Options& options, InputRecorder* recorder) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.recorder = recorder;
  m.disk = options.machine.floppy_image;
  m.nearest = options.nearest_scaling;
  m.disk_readonly = options.machine.floppy_readonly;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("cannot open a window (") + SDL_GetError() + "); run with --headless");
  m.video_subsystem = true;
  // Without a screen SDL falls back to a driver that shows nothing; unless
  // the player chose that, the game would run unseen.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  const bool invisible =
      driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (invisible && (chosen == nullptr || *chosen == '\0'))
    throw std::runtime_error(
        "no display: there is no screen to open a window on; use --headless to run without a window");
  m.controller_subsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  QuietSoundLibrary();
  m.audio_subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  m.window =
      SDL_CreateWindow("Veldoranth", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, SDL_WINDOW_RESIZABLE);
  if (!m.window)
    throw std::runtime_error(std::string("cannot open a window (") + SDL_GetError() + "); run with --headless");
  SDL_SetWindowMinimumSize(m.window, 320, 240);
  SDL_ShowCursor(SDL_DISABLE);  // no pointer over the game
  m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED);
  if (m.renderer && SoftwareOpenGl(m.renderer)) {
    // OpenGL drawn on the CPU is no graphics renderer either. The window's
    // surface must then be the window system's own, not a texture that such
    // a renderer draws again.
    SDL_DestroyRenderer(m.renderer);
    m.renderer = nullptr;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!m.renderer) {
    // No graphics renderer: a software one would scale every picture whole,
    // twice over; the window's own surface takes only what changed.
    SDL_Surface* s = SDL_GetWindowSurface(m.window);
    m.on_surface = s != nullptr && s->format->format == SDL_PIXELFORMAT_RGB888;
  }
  if (!m.renderer && !m.on_surface) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
  if (!m.renderer && !m.on_surface)
    throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
  InputOpen();
  m.input_open = true;
  m.audio = std::make_unique<AudioOut>();
  m.ShowDisk();
  m.Show();
}

Presenter::~Presenter() = default;

bool Presenter::OnRetrace(std::uint64_t n) {
  Impl& m = *impl_;
  bool closed = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: closed = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
        else m.redraw = true;  // exposed, resized, shown again, ...
        break;
      case SDL_RENDER_TARGETS_RESET: m.RendererReset(false); break;
      case SDL_RENDER_DEVICE_RESET: m.RendererReset(true); break;
      case SDL_DROPFILE:
        // An image file dropped onto the window goes into A:.
        if (e.drop.file != nullptr) {
          m.disk = e.drop.file;
          m.disk_readonly = false;
          SDL_free(e.drop.file);
          m.InsertDisk(m.disk, false);
          m.ShowDisk();
        }
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.scancode == SDL_SCANCODE_F12) {  // the disk key is the window's, press and release
          if (!e.key.repeat) m.ToggleDisk();
          break;
        }
        // Alt+Enter and F11: the input keeps them from the game, the Enter
        // and the Alt held for it, press and release.
        if (SwitchesScreen(e.key)) m.ToggleFullscreen();
        InputHandleEvent(e, m.recorder, n);
        break;
      case SDL_KEYUP:
        if (e.key.keysym.scancode == SDL_SCANCODE_F12) break;
        InputHandleEvent(e, m.recorder, n);
        break;
      default: InputHandleEvent(e, m.recorder, n); break;
    }
  }
  InputOnRetrace(m.recorder, n);
  if (closed) return false;
  m.Show();
  return true;
}

void Presenter::ShowError(const std::string& message) { ShowErrorBox(message, impl_->window); }

std::uint64_t Presenter::FramesPresented() const { return impl_->presents; }

void Presenter::OnAudio(const std::uint8_t* data, std::size_t count, int channels, int rate) {
  impl_->audio->Push(data, count, channels, rate);
}

}  // namespace host
