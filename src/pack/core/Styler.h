// The base of the pack's stylers: a component holding the colours and fonts
// that other components draw with. It knows its clients, the components
// linked to it, tells them when its values change, and forgets a client that
// is destroyed; a client likewise forgets a styler that is destroyed.
#pragma once

#include <initializer_list>
#include <vector>

#include "Component.h"
#include "NotifyPersistent.h"
#include "core/ComponentLink.h"
#include "core/StylerClient.h"

namespace pack {

class TStyler : public classes::TComponent {
public:
    using TComponent::TComponent;

    // A value changed: every client shows the new values. While a batch of
    // changes is being made (a preset), nothing is told; the styler tells
    // its clients once when the batch is done.
    void Changed();

    void AddClient(classes::TComponent& component, IStylerClient& client);
    void RemoveClient(classes::TComponent& component);
    bool HasClient(const classes::TComponent& component) const;

protected:
    // Holds back the change notices for as long as it lives.
    class ChangeBatch {
    public:
        explicit ChangeBatch(TStyler& styler);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        TStyler& FStyler;
    };

    // Makes every change of the sets and fonts the styler keeps a change of the styler.
    void Watch(std::initializer_list<classes::TNotifyPersistent*> parts);

    // A client joined: a styler that pushes a style to its clients does so here.
    virtual void ClientAdded(classes::TComponent&) {}
    void Notification(classes::TComponent* component, classes::Operation operation) override;

    // Runs `action` on each client that implements I, on a copy of the list
    // so that clients may come and go meanwhile.
    template <class I, class Action>
    void ForEachClient(Action action) const {
        const std::vector<Client> clients = FClients;
        for (const Client& client : clients)
            if (auto* styled = dynamic_cast<I*>(client.Component)) action(*styled);
    }

private:
    struct Client {
        classes::TComponent* Component;
        IStylerClient* Styled;
    };
    std::vector<Client> FClients;
    int FBatchDepth = 0;
};

// Points a client's styler link at another styler (or none): the client
// leaves the old styler and joins the new one. Answers whether the link changed.
template <class S>
bool LinkStyler(classes::TComponent& component, IStylerClient& client, S*& link, S* value) {
    if (value == link) return false;
    if (link) link->RemoveClient(component);
    SetLink(component, link, value);
    if (link) link->AddClient(component, client);
    return true;
}

}  // namespace pack
