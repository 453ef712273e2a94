// Android vibrator: android.os.Vibrator from the activity's getSystemService("vibrator"), through JNI.
// Built only for Android.

#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>

#include "engine/core/Log.h"
#include "engine/platform/sdl/AndroidVibrator.h"

namespace engine {

namespace {

class AndroidVibrator final : public VibratorBackend {
  public:
    AndroidVibrator() {
        JNIEnv* env = Env();
        jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
        if (!env || !activity) {
            Log::Error("vibration: no Android activity");
            return;
        }
        jclass activityClass = env->GetObjectClass(activity);
        jmethodID getSystemService =
            env->GetMethodID(activityClass, "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;");
        jstring name = env->NewStringUTF("vibrator");
        jobject service = env->CallObjectMethod(activity, getSystemService, name);
        if (!Failed(env, "getSystemService") && service) {
            vibrator_ = env->NewGlobalRef(service);
            jclass vibratorClass = env->GetObjectClass(service);
            vibrateMs_ = env->GetMethodID(vibratorClass, "vibrate", "(J)V");
            vibratePattern_ = env->GetMethodID(vibratorClass, "vibrate", "([JI)V");
            cancel_ = env->GetMethodID(vibratorClass, "cancel", "()V");
            Failed(env, "vibrator methods");
            env->DeleteLocalRef(vibratorClass);
            env->DeleteLocalRef(service);
        }
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(activityClass);
        env->DeleteLocalRef(activity);
    }

    ~AndroidVibrator() override {
        if (JNIEnv* env = Env(); env && vibrator_) env->DeleteGlobalRef(vibrator_);
    }

    void Vibrate(std::int64_t milliseconds) override {
        JNIEnv* env = Env();
        if (!env || !vibrator_ || !vibrateMs_) return;
        env->CallVoidMethod(vibrator_, vibrateMs_, static_cast<jlong>(milliseconds));
        Failed(env, "vibrate(long)");
    }

    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override {
        JNIEnv* env = Env();
        if (!env || !vibrator_ || !vibratePattern_) return;
        jlongArray array = env->NewLongArray(static_cast<jsize>(pattern.size()));
        std::vector<jlong> values(pattern.begin(), pattern.end());
        env->SetLongArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
        env->CallVoidMethod(vibrator_, vibratePattern_, array, static_cast<jint>(repeat));
        Failed(env, "vibrate(long[], int)");
        env->DeleteLocalRef(array);
    }

    void Cancel() override {
        JNIEnv* env = Env();
        if (!env || !vibrator_ || !cancel_) return;
        env->CallVoidMethod(vibrator_, cancel_);
        Failed(env, "cancel()");
    }

  private:
    static JNIEnv* Env() { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }

    // A Java exception left pending would abort the next JNI call: log it and clear it.
    static bool Failed(JNIEnv* env, const char* what) {
        if (!env->ExceptionCheck()) return false;
        env->ExceptionDescribe();
        env->ExceptionClear();
        Log::Error("vibration: {0} failed in Java", what);
        return true;
    }

    jobject vibrator_ = nullptr;
    jmethodID vibrateMs_ = nullptr;
    jmethodID vibratePattern_ = nullptr;
    jmethodID cancel_ = nullptr;
};

}  // namespace

std::unique_ptr<VibratorBackend> MakeAndroidVibrator() {
    return std::make_unique<AndroidVibrator>();
}

}  // namespace engine
