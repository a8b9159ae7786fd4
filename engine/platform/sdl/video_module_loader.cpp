#include "engine/platform/sdl/video_module_loader.h"

#include <future>
#include <memory>
#include <mutex>

#include "engine/core/loadable_module.h"
#include "engine/core/log.h"
#include "engine/platform/sdl/video_module.h"
#include "engine/render/video_player.h"
#include "engine/render/webm_duration.h"

namespace engine {

namespace {

// The module while something uses it: it goes, with the libraries behind it,
// when the last user does.
struct LoadedModule {
    LoadableModule::Opened Opened;
    const VideoModule* Table() const { return static_cast<const VideoModule*>(Opened.Table); }
    ~LoadedModule() { LoadableModule::Close(Opened); }
};

struct Keeper {
    std::mutex Mutex;
    std::weak_ptr<LoadedModule> Current;
    // Loaded ahead on a thread of its own, taken by the first user.
    std::future<std::shared_ptr<LoadedModule>> Ahead;
    bool Told = false;
};

Keeper& Keep() {
    static Keeper keeper;
    return keeper;
}

std::shared_ptr<LoadedModule> Open(Keeper& k) {
    std::string why;
    auto m = std::make_shared<LoadedModule>();
    m->Opened = LoadableModule::Open(VideoModule::kFile, VideoModule::kEntry, VideoModule::kAbi,
                                     &VideoModule::Complete, why);
    if (m->Opened.Table) return m;
    std::lock_guard lock(k.Mutex);
    if (!k.Told) Log::Warning("Videos are not played: " + why);
    k.Told = true;
    return nullptr;
}

// The module, loaded again if it went; null (said once) when it cannot be.
std::shared_ptr<LoadedModule> Acquire() {
    Keeper& k = Keep();
    std::future<std::shared_ptr<LoadedModule>> ahead;
    {
        std::lock_guard lock(k.Mutex);
        if (auto m = k.Current.lock()) return m;
        ahead = std::move(k.Ahead);
    }
    std::shared_ptr<LoadedModule> m = ahead.valid() ? ahead.get() : Open(k);
    std::lock_guard lock(k.Mutex);
    if (m) k.Current = m;
    return m;
}

// A decoder of the module that keeps the module loaded while it lives.
class ModuleDecoder : public VideoPlayer::Decoder {
  public:
    ModuleDecoder(std::shared_ptr<LoadedModule> module, VideoPlayer::Decoder* decoder)
        : _module(std::move(module)), _decoder(decoder) {}
    // The decoder's code is the module's: it goes first.
    ~ModuleDecoder() override { _decoder.reset(); }
    double Duration() const override { return _decoder->Duration(); }
    const VideoPlayer::Frame* FrameAt(double seconds) override { return _decoder->FrameAt(seconds); }

  private:
    std::shared_ptr<LoadedModule> _module;
    std::unique_ptr<VideoPlayer::Decoder> _decoder;
};

double ModuleDuration(const std::filesystem::path& file) {
    auto m = Acquire();
    return m ? m->Table()->ProbeDuration(file) : 0;
}

std::unique_ptr<VideoPlayer::Decoder> OpenDecoder(const std::filesystem::path& file) {
    auto m = Acquire();
    if (!m) return nullptr;
    std::string problem;
    VideoPlayer::Decoder* decoder = m->Table()->Open(file, problem);
    if (!decoder) {
        if (!problem.empty()) Log::Warning(problem);
        return nullptr;
    }
    return std::make_unique<ModuleDecoder>(std::move(m), decoder);
}

}  // namespace

double VideoModuleLoader::ProbeDuration(const std::filesystem::path& file) {
    // Our clips are WebM, whose header states the length: headless runs never
    // need libav. Anything else is asked of the module.
    double seconds = WebmDuration(file);
    return seconds > 0 ? seconds : ModuleDuration(file);
}

void VideoModuleLoader::InstallDecoding() {
    // A window without the module shows no clip at all: it ends at once
    // rather than leaving the screen still for the clip's length.
    VideoPlayer::SetDurationProbe(
        [](const std::filesystem::path& file) { return Acquire() ? ProbeDuration(file) : 0.0; });
    VideoPlayer::SetDecoderFactory(&OpenDecoder);
    // A window's first menu plays the start-up film: the module (tens of
    // milliseconds of loading) is loaded meanwhile, away from the frames.
    Keeper& k = Keep();
    std::lock_guard lock(k.Mutex);
    if (!k.Ahead.valid() && !k.Current.lock())
        k.Ahead = std::async(std::launch::async, [&k] { return Open(k); });
}

void VideoModuleLoader::InstallProbe() {
    VideoPlayer::SetDecoderFactory(nullptr);
    VideoPlayer::SetDurationProbe(&ProbeDuration);
}

bool VideoModuleLoader::Loaded() {
    std::lock_guard lock(Keep().Mutex);
    return !Keep().Current.expired();
}

}  // namespace engine
