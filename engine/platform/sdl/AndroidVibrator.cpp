// Android vibrator: android.os.Vibrator from the activity's getSystemService("vibrator"), through JNI.
// Built only for Android.

#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>

#include "engine/core/Log.h"
#include "engine/platform/sdl/AndroidVibrator.h"

namespace engine {

namespace {

// Looks up the vibrator and its methods once, in the constructor, and keeps them for later calls.
// Whatever could not be found stays null, and the calls that need it return without doing
// anything.
class AndroidVibrator final : public VibratorBackend {
  public:
    AndroidVibrator() {
        JNIEnv* env = Env();
        jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
        if (!env || !activity) {
            Log::Error("vibration: no Android activity");
            return;
        }
        vibrator_ = LookUpVibrator(env, activity);
        // SDL hands the activity out as a local reference that the caller must release.
        env->DeleteLocalRef(activity);
        if (!vibrator_) return;
        jclass vibratorClass = env->GetObjectClass(vibrator_);
        if (Failed(env, "the vibrator's class") || !vibratorClass) return;
        // The signatures choose between Java's overloads: (J)V takes one long, ([JI)V a long array
        // and an int. Each look-up stands alone, so one that fails disables only its own call.
        vibrateMs_ = Method(env, vibratorClass, "vibrate", "(J)V");
        vibratePattern_ = Method(env, vibratorClass, "vibrate", "([JI)V");
        cancel_ = Method(env, vibratorClass, "cancel", "()V");
        env->DeleteLocalRef(vibratorClass);
    }

    ~AndroidVibrator() override {
        // A global reference is not freed by the Java side on its own, so it is given back here.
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
        if (Failed(env, "the pattern's array") || !array) return;
        // SetLongArrayRegion reads jlong elements, so the values are converted first rather than
        // relying on both integer types being the same.
        const std::vector<jlong> values(pattern.begin(), pattern.end());
        env->SetLongArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
        if (!Failed(env, "filling the pattern")) {
            // The repeat index is passed on as given: in Android's API -1 plays the pattern once,
            // and an index past its end makes Java throw, which the check after the call logs and
            // clears.
            env->CallVoidMethod(vibrator_, vibratePattern_, array, static_cast<jint>(repeat));
            Failed(env, "vibrate(long[], int)");
        }
        // Reached whether or not the array could be filled, so the local reference is released on
        // both paths.
        env->DeleteLocalRef(array);
    }

    void Cancel() override {
        JNIEnv* env = Env();
        if (!env || !vibrator_ || !cancel_) return;
        env->CallVoidMethod(vibrator_, cancel_);
        Failed(env, "cancel()");
    }

  private:
    // A JNIEnv belongs to one thread, so it is asked for on each use and not stored.
    static JNIEnv* Env() { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }

    // The vibrator service as a global reference; null, with the failing step logged, when there is none.
    static jobject LookUpVibrator(JNIEnv* env, jobject activity) {
        jclass activityClass = env->GetObjectClass(activity);
        if (Failed(env, "the activity's class") || !activityClass) return nullptr;
        jobject vibrator = nullptr;
        const jmethodID getSystemService =
            env->GetMethodID(activityClass, "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;");
        // When the method look-up threw, the name stays null and the block below is skipped, so a
        // null method ID is never called.
        jstring name = Failed(env, "getSystemService's look-up") ? nullptr : env->NewStringUTF("vibrator");
        if (name && !Failed(env, "the service's name")) {
            jobject service = env->CallObjectMethod(activity, getSystemService, name);
            if (!Failed(env, "getSystemService(\"vibrator\")") && service) {
                // The local reference is tied to this thread and to the current native call; the
                // global one can be kept in the object.
                vibrator = env->NewGlobalRef(service);
                env->DeleteLocalRef(service);
            }
            env->DeleteLocalRef(name);
        }
        env->DeleteLocalRef(activityClass);
        return vibrator;
    }

    // Null when the look-up threw (the method is then left unused).
    static jmethodID Method(JNIEnv* env, jclass type, const char* name, const char* signature) {
        const jmethodID method = env->GetMethodID(type, name, signature);
        // The method's Java name doubles as the text for the log.
        return Failed(env, name) ? nullptr : method;
    }

    // A Java exception left pending would abort the next JNI call: every call that can throw is followed by
    // this check, which logs the exception and clears it.
    static bool Failed(JNIEnv* env, const char* what) {
        if (!env->ExceptionCheck()) return false;
        // Describing comes before clearing, since it prints the pending exception.
        env->ExceptionDescribe();
        env->ExceptionClear();
        Log::Error("vibration: {0} failed in Java", what);
        return true;
    }

    jobject vibrator_ = nullptr;
    // Method IDs are not references and need no release; they hold as long as their class is
    // loaded, which the reference in vibrator_ ensures.
    jmethodID vibrateMs_ = nullptr;
    jmethodID vibratePattern_ = nullptr;
    jmethodID cancel_ = nullptr;
};

}  // namespace

// Never returns null: when the set-up fails, the object still comes back and ignores its calls.
std::unique_ptr<VibratorBackend> MakeAndroidVibrator() {
    return std::make_unique<AndroidVibrator>();
}

}  // namespace engine
