// The fixture of the phone's services on the VM, wired around a stand-in activity. Every test ends with
// everything released: no callback kept, no global reference left, nothing the stand-ins were handed still
// reachable, no native thread left attached, nothing thrown on the UI thread and no JNI checker warning.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "android/JavaHarness.h"
#include "platform/memory/MemoryPreferences.h"
#include "platform/memory/RecordingAppInfo.h"
#include "support/ShippedFacts.h"
#include "platform/android/Callbacks.h"
#include "platform/android/JavaApi.h"
#include "platform/core/Log.h"

namespace rt::test {

inline void ExpectAllReleased(int globalsBefore) {
    EXPECT_EQ(android::LiveCallbacks(), 0u) << "callbacks still kept";
    EXPECT_EQ(android::Global::Live(), globalsBefore) << "global references still held";
    EXPECT_EQ(StillHeld(), 0) << "callback objects the stand-ins were handed are still reachable";
    EXPECT_EQ(android::ThreadEnv::Attached(), 0);
    EXPECT_EQ(ThreadsNamed("dressup native"), 0) << "a native thread is still attached to the VM";
    EXPECT_EQ(TakeUncaught(), "") << "thrown on the UI thread (a crash on a phone)";
    const std::string vm = TakeVmMessages();
    EXPECT_EQ(vm.find("WARNING"), std::string::npos) << vm;
}

inline bool Logged(const std::vector<Log::Entry>& lines, const std::string& part) {
    for (const auto& e : lines)
        if (e.line.find(part) != std::string::npos) return true;
    return false;
}

class PhoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        ASSERT_TRUE(HarnessEnv());
        ASSERT_TRUE(android::JavaApiLoaded()) << "the port's Java side did not load: see Signatures";
        TakeVmMessages();
        globalsBefore = android::Global::Live();
        UseShippedFacts(appInfo);
        Log::StartCapture();
        appInfo.android = true;
        phone = std::make_unique<Phone>(appInfo, &prefs);
    }
    void TearDown() override {
        if (!phone) return;
        phone.reset();
        ExpectAllReleased(globalsBefore);
        Log::StopCapture();
        Log::SetEcho(true);
    }
    void Settle() { phone->Settle(); }

    memory::RecordingAppInfo appInfo;
    memory::MemoryPreferences prefs;
    std::unique_ptr<Phone> phone;
    int globalsBefore = 0;
};

}  // namespace rt::test
