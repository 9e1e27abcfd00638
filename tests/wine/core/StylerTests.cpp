// A styler and its clients: who hears of a change, how often, and that
// either side forgets the other when it is destroyed or the link moves.
#include <gtest/gtest.h>

#include <memory>

#include "ClassInfo.h"
#include "core/Styler.h"

namespace {

using pack::TStyler;

// A styler that changes a batch of values at once, as a preset does, and
// then tells its clients once.
class TTestStyler : public TStyler {
public:
    TTestStyler() : TStyler(nullptr) {}
    void WriteBatch(int values) {
        {
            ChangeBatch batch(*this);
            for (int i = 0; i < values; ++i) Changed();
        }
        Changed();
    }
};

// A client with a styler link, as pagers, groups, status bars and preview menus have.
class TTestClient : public classes::TComponent, public pack::IStylerClient {
public:
    TTestClient() : TComponent(nullptr) {}
    ~TTestClient() override {
        Destroying();
        SetStyler(nullptr);
    }
    void SetStyler(TTestStyler* styler) { LinkStyler(*this, *this, FStyler, styler); }
    TTestStyler* Styler() const { return FStyler; }
    void StylerChanged() override { ++Notices; }
    int Notices = 0;

protected:
    void Notification(TComponent* component, classes::Operation operation) override {
        TComponent::Notification(component, operation);
        if (operation == classes::Operation::Remove && component == FStyler) FStyler = nullptr;
    }

private:
    TTestStyler* FStyler = nullptr;
};

TEST(Styler, TellsEachLinkedClientOfEveryChange) {
    TTestStyler styler;
    TTestClient first, second, unlinked;
    first.SetStyler(&styler);
    second.SetStyler(&styler);
    styler.Changed();
    EXPECT_EQ(first.Notices, 1);
    EXPECT_EQ(second.Notices, 1);
    EXPECT_EQ(unlinked.Notices, 0);
}

TEST(Styler, TellsOnceForABatchOfChanges) {
    TTestStyler styler;
    TTestClient client;
    client.SetStyler(&styler);
    styler.WriteBatch(5);
    EXPECT_EQ(client.Notices, 1);
}

TEST(Styler, AClientLinkedElsewhereHearsOnlyItsNewStyler) {
    TTestStyler before, after;
    TTestClient client;
    client.SetStyler(&before);
    client.SetStyler(&after);
    EXPECT_FALSE(before.HasClient(client));
    EXPECT_TRUE(after.HasClient(client));
    before.Changed();
    EXPECT_EQ(client.Notices, 0);
    after.Changed();
    EXPECT_EQ(client.Notices, 1);
}

TEST(Styler, ForgetsAClientThatIsDestroyed) {
    TTestStyler styler;
    TTestClient survivor;
    survivor.SetStyler(&styler);
    auto gone = std::make_unique<TTestClient>();
    gone->SetStyler(&styler);
    const classes::TComponent* address = gone.get();
    gone.reset();
    EXPECT_FALSE(styler.HasClient(*address));
    styler.Changed();
    EXPECT_EQ(survivor.Notices, 1);
}

TEST(Styler, ItsClientsForgetAStylerThatIsDestroyed) {
    auto styler = std::make_unique<TTestStyler>();
    TTestClient client;
    client.SetStyler(styler.get());
    styler.reset();
    EXPECT_EQ(client.Styler(), nullptr);
}

}  // namespace
