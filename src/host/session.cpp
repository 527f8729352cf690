#include "host/session.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "host/script.h"
#include "host/snapshot.h"
#include "host/stop_message.h"
#include "host/wav.h"
#include "host/window.h"
#include "machine/audio_out.h"
#include "machine/clock.h"
#include "machine/floppy.h"
#include "machine/vga.h"

namespace host {
namespace {

// Ctrl+C or a polite kill ends the run at the next retrace, as closing the
// window does, so that the recording and the sound file are finished. A
// second signal ends the program at once.
volatile std::sig_atomic_t g_stop_signal = 0;

extern "C" void OnStopSignal(int signal) { g_stop_signal = signal; }

class StopSignals {
 public:
  StopSignals() {
    g_stop_signal = 0;
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &old_int_);
    sigaction(SIGTERM, &action, &old_term_);
  }
  ~StopSignals() {
    sigaction(SIGINT, &old_int_, nullptr);
    sigaction(SIGTERM, &old_term_, nullptr);
  }

 private:
  struct sigaction old_int_ {
  }, old_term_{};
};

}  // namespace

struct Session::Impl {
  const Options& options;
  std::unique_ptr<ScriptPlayer> script;
  std::unique_ptr<InputRecorder> recorder;
  std::unique_ptr<WavWriter> wav;
  std::unique_ptr<Presenter> window;
  explicit Impl(const Options& o) : options(o) {}
};

Session::Session(const Options& options) : impl_(std::make_unique<Impl>(options)) {
  if (!options.script.empty()) impl_->script = std::make_unique<ScriptPlayer>(options.script);
  if (!options.record.empty()) impl_->recorder = std::make_unique<InputRecorder>(options.record);
  if (!options.wav.empty()) impl_->wav = std::make_unique<WavWriter>(options.wav);
  if (!options.headless) impl_->window = std::make_unique<Presenter>(options, impl_->recorder.get());
  vpc::SetPacing(!options.headless);
}

Session::~Session() {
  try {
    Finish();
  } catch (...) {}
}

void Session::Finish() {
  if (impl_->recorder) impl_->recorder->Flush();
  if (impl_->wav) impl_->wav->Close();
}

void Session::OnRetrace(std::uint64_t n) {
  for (const auto& [at, file] : impl_->options.snapshots)
    if (at == n && !WritePng(file, CaptureScreen()))
      throw vpc::MachineError("cannot write the snapshot '" + file + "'");
  if (g_stop_signal != 0) throw vpc::HostStop{};
  if (impl_->script && !impl_->script->OnRetrace(n)) throw vpc::HostStop{};
  if (impl_->window && !impl_->window->OnRetrace(n)) throw vpc::HostStop{};
  if (impl_->options.retraces >= 0 && n >= std::uint64_t(impl_->options.retraces)) throw vpc::HostStop{};
}

void Session::OnConsoleText(const std::string& utf8) {
  // Headless runs keep the console's text on standard output, as a terminal
  // shows it; a window shows it on its screen.
  if (impl_->window) return;
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
}

void Session::ReportEnd(int code) {
  const std::string text = TextScreenText();
  if (code != 0) {
    // A stop of the game: its message on standard error and, in a window, in
    // a box before the window closes.
    const std::string message = text.empty() ? "the game stopped (exit code " + std::to_string(code) + ")" : text;
    // A page of several lines starts on a line of its own under the
    // program's name, so that its rows keep their columns.
    std::cerr << "veldoranth:" << (message.find('\n') == std::string::npos ? " " : "\n") << message << "\n";
    if (impl_->window) impl_->window->ShowError(message);
  } else if (impl_->window && !text.empty()) {
    std::cout << text << "\n";  // the closing lines, as DOS leaves them on the terminal
  }
}

void Session::OnAudio(const vpc::u8* data, std::size_t count, int channels, int rate) {
  if (impl_->wav) impl_->wav->Write(data, count, channels, rate);
  if (impl_->window) impl_->window->OnAudio(data, count, channels, rate);
}

namespace {

// A fault of the host set-up or the machine: one line on standard error and,
// for a player who started the window from a desktop, a message box.
int HostFault(const Options& options, const std::string& what) {
  std::fflush(stdout);
  std::cerr << "veldoranth: " << what << "\n";
  if (!options.headless) ShowErrorBox(what, nullptr);
  return 2;
}

}  // namespace

int Run(const Options& options, Program program) {
  int code = 0;
  StopSignals signals;
  try {
    const std::string& floppy = options.machine.floppy_image;
    std::error_code ec;
    if (!floppy.empty() && !std::filesystem::exists(floppy, ec) && !std::filesystem::is_symlink(floppy, ec)) {
      vpc::FloppyCreateBlank(floppy);
      std::cerr << "veldoranth: '" << floppy << "' did not exist: made a blank formatted 1.44 MB disk of it\n";
    }
    vpc::Machine machine(options.machine);
    Session session(options);
    vpc::SetHostSink(&session);
    bool ended = false;  // the program ended by itself
    try {
      if (options.retraces == 0) throw vpc::HostStop{};
      program(options);
    } catch (const vpc::ProgramExit& e) {
      code = e.code;
      ended = true;
    } catch (const vpc::HostStop&) {
      code = 0;
    } catch (const std::exception&) {
      vpc::EndConsoleText(true);  // what the program printed before the fault
      vpc::SetHostSink(nullptr);
      throw;
    }
    vpc::AudioOutFlush();  // the last sound still buffered reaches the sink
    // The console text the screen still shows: a stop's message goes to
    // standard error alone (ReportEnd), the rest to standard output.
    vpc::EndConsoleText(!(ended && code != 0));
    std::fflush(stdout);
    vpc::SetHostSink(nullptr);
    session.Finish();
    if (g_stop_signal != 0) code = 128 + g_stop_signal;
    else if (ended) session.ReportEnd(code);
  } catch (const std::exception& e) {
    return HostFault(options, e.what());
  }
  return code;
}

int Main(int argc, char** argv, Program program) {
  namespace fs = std::filesystem;
  std::string program_dir;
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) program_dir = self.parent_path().string();
#ifdef VELDO_DEFAULT_DATA
  const std::string default_data = VELDO_DEFAULT_DATA;
#else
  const std::string default_data = "data";
#endif
  Options options;
  try {
    options = ParseOptions(argc, argv, program_dir, default_data);
  } catch (const UsageError& e) {
    std::cerr << "veldoranth: " << e.what() << "\n";
    return 2;
  }
  if (options.help) {
    std::cout << UsageText() << "data root without --data: " << FindDataRoot(program_dir, default_data) << "\n";
    return 0;
  }
  return Run(options, program);
}

}  // namespace host
