/*
 * Checks that references and events hold up when objects die or subscriptions change at awkward
 * moments, above all while an event is being raised. Listener records what reaches it, and each
 * test reads those records after raising an event or destroying an object.
 */
#include "engine/core/event.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

struct IRole {
    virtual ~IRole() = default;
};

// IRole is no Object, so a Ref made from an IRole pointer has to find the Object beside it.
struct Listener : Object, IRole {
    void Hear(const std::string& text) { heard += text; }
    void Count() { ++calls; }

    std::string heard;
    int calls = 0;
};

TEST(RefTest, EmptiesWithItsObjectAndThrowsWhenFollowed) {
    auto listener = std::make_shared<Listener>();
    const Ref<Listener> ref = listener;
    const Ref<IRole> role = static_cast<IRole*>(listener.get());
    // The copy outlives the original, and must not keep the references to the original filled.
    const Listener copy = *listener;
    EXPECT_EQ(role.As<Listener>(), ref);

    listener.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(role);
    EXPECT_THROW(ref->Count(), Error);
}

TEST(EventTest, CallsThoseSubscribedWhenItWasRaised) {
    Event<std::string> event;
    Listener first, second, late;
    std::string text = "a";
    // Changes the caller's string and the subscriptions in the middle of the call. Second must
    // still hear the old "a", and late must wait for the next call.
    event.Subscribe(&first, [&] {
        text = "changed";
        event.Clear();
        event.Subscribe(&late, &Listener::Hear);
    });
    event.Subscribe(&second, &Listener::Hear);

    event(text);
    event("b");
    EXPECT_EQ(second.heard, "a");
    EXPECT_EQ(late.heard, "b");
}

TEST(EventTest, UnsubscribesOneSubscriptionOfOneMethod) {
    Event<std::string> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Hear);
    // Count takes no argument although the event carries one.
    event.Subscribe(&listener, &Listener::Count);
    event.Unsubscribe(&listener, &Listener::Hear);
    event("x");
    EXPECT_EQ(listener.heard, "x");
    EXPECT_EQ(listener.calls, 1);
}

TEST(EventTest, AHandlerMayUnsubscribeItselfWhileItRuns) {
    struct Leaver : Listener {
        void Leave() {
            ++calls;
            event->Unsubscribe(this, &Leaver::Leave);
        }
        Event<>* event = nullptr;
    };
    Event<> event;
    Leaver leaver;
    Listener other;
    leaver.event = &event;
    event.Subscribe(&leaver, &Leaver::Leave);
    event.Subscribe(&other, &Listener::Count);
    event();
    event();
    EXPECT_EQ(leaver.calls, 1);
    // Leaving during the call must not make the event skip the listener that follows.
    EXPECT_EQ(other.calls, 2);
}

TEST(EventTest, AHandlerMayDestroyItselfTheNextListenerAndTheEvent) {
    auto event = std::make_unique<Event<>>();
    auto first = std::make_shared<Listener>();
    auto second = std::make_shared<Listener>();
    // The handler uses self after dropping the last outside pointer to it and the event too, so
    // the running call must keep both the listener and this closure alive.
    event->Subscribe(first, [&, self = first.get()] {
        first.reset();
        second.reset();
        event.reset();
        self->Count();
    });
    event->Subscribe(second, [] { FAIL(); });
    (*event)();
}

} // namespace
} // namespace engine
