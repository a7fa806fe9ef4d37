// A Java VM in this test process, with the port's Java classes and the stand-ins on its class path, and the
// harness's hands on the stand-ins: their journal, the phone's UI thread, the dialog on screen, the prompt,
// the ad on screen.
#pragma once

#include <jni.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/android/AndroidServices.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/sdl/SdlPng.h"
#include "platform/memory/MemoryPreferences.h"
#include "platform/memory/RecordingAppInfo.h"

namespace rt::test {

// The calling thread's environment; the first call starts the VM (checking every JNI call) and registers
// the port's Java side. The test thread stays attached.
JNIEnv* HarnessEnv();
// What the VM itself printed since the last call (the JNI checker's warnings among it).
std::string TakeVmMessages();

// The stand-ins' side, each a static call of a harness class.
// The journal since the last take. Posts to the UI thread ("Activity.runOnUiThread") are left out unless
// asked for: they are recorded on the posting thread, so they interleave with what the UI thread records.
std::string TakeJournal(bool withPosts = false);
void FailNext(const std::string& callPrefix);
int StillHeld();
int ThreadsNamed(const std::string& name);
bool WaitUi();
std::string TakeUncaught();
bool Press(int which);
bool CancelDialog();
bool AnswerPrompt(bool allow);
bool CloseAd(bool watched);
void SetFill(bool fill);
void SetSdk(int sdk);
void SetStorageRoot(const std::string& path);
std::string MediaRow(const std::string& uri);
std::string MediaBytes(const std::string& uri);
void GuardExit();

// The host activity made and created as the phone does, with the phone's services wired around it.
class Phone {
public:
    explicit Phone(AppInfo& facts, Preferences* preferences = nullptr);
    ~Phone();
    // UI thread and main thread both run dry: drain once per round (the engine's frame, or the queue).
    void Settle(const std::function<void()>& drain = [] { MainQueue().Drain(); });

    SdlPng png;
    std::unique_ptr<android::AndroidServices> services;

private:
    jobject activity = nullptr;  // global
};

}  // namespace rt::test
