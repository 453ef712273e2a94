/*
 * Imitates playback by noting when each voice started; nothing runs in the background to end one.
 * IsPlaying works the answer out on demand from the clock and the clip's length, so a finished
 * voice keeps its clip until Stop, RemoveVoice or another Play.
 */
#include "engine/audio/HeadlessAudio.h"

#include "engine/core/Time.h"

namespace engine {

int HeadlessAudio::AddVoice() {
    bool grown = false;
    return voices_.Acquire(grown);
}

void HeadlessAudio::RemoveVoice(int voice) {
    voices_.Release(voice);
}

void HeadlessAudio::Play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    Voice* v = voices_.Find(voice);
    // A null clip leaves the voice as it was and is not counted.
    if (!v || !clip) return;
    v->clip = clip;
    v->startedAt = Time::realtimeSinceStartup();
    v->volume = volume;
    v->loop = loop;
    ++playCount_;
}

void HeadlessAudio::Stop(int voice) {
    if (Voice* v = voices_.Find(voice)) v->clip.reset();
}

void HeadlessAudio::SetVolume(int voice, float volume) {
    if (Voice* v = voices_.Find(voice)) v->volume = volume;
}

bool HeadlessAudio::IsPlaying(int voice) const {
    const Voice* v = voices_.Find(voice);
    if (!v || !v->clip) return false;
    // A 0.5 s clip started at 10.0 plays at 10.4 but no longer at 10.5.
    return v->loop || Time::realtimeSinceStartup() - v->startedAt < v->clip->length();
}

const AudioClip* HeadlessAudio::clipOf(int voice) const {
    const Voice* v = voices_.Find(voice);
    return v ? v->clip.get() : nullptr;
}

float HeadlessAudio::volumeOf(int voice) const {
    const Voice* v = voices_.Find(voice);
    return v ? v->volume : 0.0f;
}

}  // namespace engine
