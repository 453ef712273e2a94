/*
 * Plays clips through SDL_mixer, using the voice number as the channel number. Play gets a chunk
 * in the device's format from ChunkFor, which caches it by clip id, and starts it on the voice's
 * channel. A voice holds its clip strongly and the cache only weakly, so DropUnusedChunks cannot
 * free a chunk whose clip a voice still holds. Channels are halted before a clip reference or
 * chunk is let go.
 */
#include "engine/platform/sdl/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;

// Maps 0..1 onto SDL_mixer's 0..128: 0.5 gives 64, and 1.5 is clamped to 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        error = Mix_GetError();
        // Undone by hand, since no object exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
    // The device may open with another format than the one asked for; ChunkFor converts to what is
    // read here.
    Mix_QuerySpec(&audio->deviceRate_, &audio->deviceFormat_, &audio->deviceChannels_);
    Mix_AllocateChannels(0);  // channels come with the sources
    return audio;
}

SdlMixerAudio::~SdlMixerAudio() {
    // All channels stop first, as a playing one still reads its chunk. The chunks go while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [id, converted] : converted_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudio::AddVoice() {
    bool grown = false;
    const int voice = voices_.Acquire(grown);
    // A reused slot already has its channel; only a new slot needs another.
    if (grown) Mix_AllocateChannels(voices_.size());
    return voice;
}

void SdlMixerAudio::RemoveVoice(int voice) {
    if (!voices_.Find(voice)) return;
    Mix_HaltChannel(voice);
    voices_.Release(voice);
}

void SdlMixerAudio::Play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    Voice* v = voices_.Find(voice);
    if (!v || !clip) return;
    // Stops the old sound before ChunkFor sweeps the cache and before the old clip is released. If
    // conversion fails, the voice stays silent.
    Mix_HaltChannel(voice);
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    v->clip = clip;
    Mix_Volume(voice, MixVolume(volume));
    // -1 repeats without end, 0 plays once.
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0)
        Log::Warning("Audio: cannot play '{0}': {1}", clip->name(), Mix_GetError());
}

void SdlMixerAudio::Stop(int voice) {
    if (Voice* v = voices_.Find(voice)) {
        Mix_HaltChannel(voice);
        v->clip.reset();
    }
}

void SdlMixerAudio::SetVolume(int voice, float volume) {
    if (voices_.Find(voice)) Mix_Volume(voice, MixVolume(volume));
}

bool SdlMixerAudio::IsPlaying(int voice) const {
    return voices_.Find(voice) && Mix_Playing(voice) != 0;
}

int SdlMixerAudio::mixerChannels() const {
    // A negative count asks for the current number and changes nothing.
    return Mix_AllocateChannels(-1);
}

Mix_Chunk* SdlMixerAudio::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = converted_.find(clip->id()); found != converted_.end()) return found->second.chunk;
    // The sweep runs only when a clip is not in the cache, so chunks of dropped clips stay in
    // memory until then.
    DropUnusedChunks();

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(),
                          deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
        Log::Warning("Audio: cannot convert '{0}': {1}", clip->name(), SDL_GetError());
        return nullptr;
    }
    Converted converted;
    converted.clip = clip;
    const std::size_t sourceBytes = clip->samples().size() * sizeof(std::int16_t);
    // SDL converts in place and may need more room than the source on the way. With len_mult 4, a
    // clip of 1000 samples (2000 bytes) gets 8000 bytes.
    converted.bytes.resize(sourceBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted.bytes.data(), clip->samples().data(), sourceBytes);
    cvt.len = static_cast<int>(sourceBytes);
    cvt.buf = converted.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Audio: cannot convert '{0}': {1}", clip->name(), SDL_GetError());
        return nullptr;
    }
    converted.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk points into bytes without copying, so bytes must not be resized from here on.
    // Moving the vector into the map below keeps its buffer, and the pointer stays valid.
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (!converted.chunk) {
        Log::Warning("Audio: cannot load '{0}': {1}", clip->name(), Mix_GetError());
        return nullptr;
    }
    return converted_.emplace(clip->id(), std::move(converted)).first->second.chunk;
}

// A converted copy whose clip nobody holds any more can no longer be played: free it.
void SdlMixerAudio::DropUnusedChunks() {
    for (auto it = converted_.begin(); it != converted_.end();) {
        if (it->second.clip.expired()) {
            Mix_FreeChunk(it->second.chunk);
            it = converted_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
