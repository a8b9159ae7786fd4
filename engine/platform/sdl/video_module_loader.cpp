#include "engine/platform/sdl/video_module_loader.h"

#include "engine/core/loadable_module.h"
#include "engine/core/log.h"
#include "engine/platform/sdl/video_module.h"
#include "engine/render/video_player.h"
#include "engine/render/webm_duration.h"

namespace engine {

namespace {

// Loaded on the first call; the reason it is missing is told on that call only.
const VideoModule* Module() {
    std::string why;
    static const VideoModule* module = [&why] {
        auto* m = static_cast<const VideoModule*>(LoadableModule::Load(
            VideoModule::kFile, VideoModule::kEntry, VideoModule::kAbi, &VideoModule::Complete, why));
        if (!m) Log::Warning("Videos are not played: " + why);
        return m;
    }();
    return module;
}

double ModuleDuration(const std::filesystem::path& file) {
    const VideoModule* m = Module();
    return m ? m->ProbeDuration(file) : 0;
}

std::unique_ptr<VideoPlayer::Decoder> OpenDecoder(const std::filesystem::path& file) {
    const VideoModule* m = Module();
    if (!m) return nullptr;
    std::string problem;
    std::unique_ptr<VideoPlayer::Decoder> decoder(m->Open(file, problem));
    if (!decoder && !problem.empty()) Log::Warning(problem);
    return decoder;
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
        [](const std::filesystem::path& file) { return Module() ? ProbeDuration(file) : 0.0; });
    VideoPlayer::SetDecoderFactory(&OpenDecoder);
}

void VideoModuleLoader::InstallProbe() {
    VideoPlayer::SetDecoderFactory(nullptr);
    VideoPlayer::SetDurationProbe(&ProbeDuration);
}

}  // namespace engine
