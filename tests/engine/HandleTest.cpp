/*
 * Checks that handles and callback lists notice when an object they refer to is destroyed. A Probe
 * held by a unique_ptr plays the object, so resetting the pointer ends its life at a known moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Handle.h"

namespace dv {
namespace {

struct Probe : Object {
    int value = 7;
};

TEST(Handle, ReadsNullOnceTheObjectIsGone) {
    auto probe = std::make_unique<Probe>();
    Handle<Probe> h(probe.get());
    // Converting to a handle of the base type must keep the tracking, so this one has to read null
    // later too.
    Handle<Object> base = h;
    ASSERT_TRUE(h);
    EXPECT_EQ(h->value, 7);
    probe.reset();
    EXPECT_FALSE(h);
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_FALSE(base);
}

TEST(CallbackList, DeadOwnerIsNeverCalled) {
    CallbackList<int> list;
    auto alive = std::make_unique<Probe>();
    auto dying = std::make_unique<Probe>();
    std::vector<std::string> calls;
    list.Add(alive.get(), [&](int v) { calls.push_back("alive" + std::to_string(v)); });
    list.Add(dying.get(), [&](int v) { calls.push_back("dying" + std::to_string(v)); });
    dying.reset();
    list.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"alive1"}));
    // The entry of the destroyed owner no longer counts.
    EXPECT_EQ(list.LiveCount(), 1u);
}

TEST(CallbackList, CallbackMayAppendToTheListItRunsFrom) {
    CallbackList<> list;
    auto owner = std::make_unique<Probe>();
    int outer = 0, inner = 0;
    list.Add(owner.get(), [&] {
        ++outer;
        // Appending reallocates the entries; the running call must not notice.
        for (int i = 0; i < 64; ++i) list.Add(owner.get(), [&] { ++inner; });
    });
    list.Invoke();
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 64) << "callbacks added during a run are reached in the same run";
    list.Invoke();
    EXPECT_EQ(outer, 2);
    // The second run calls the 64 callbacks left from the first, plus 64 that outer has just
    // added: 64 + 128 = 192.
    EXPECT_EQ(inner, 64 + 2 * 64);
}

}  // namespace
}  // namespace dv
