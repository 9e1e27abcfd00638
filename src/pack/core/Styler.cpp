/*
 * Keeps the styler's list of clients and passes change notices on to it unless a batch holds them
 * back. A client is dropped from the list through free notification when its component is
 * destroyed.
 */
#include "core/Styler.h"

#include <algorithm>

namespace pack {

void TStyler::Watch(std::initializer_list<classes::TNotifyPersistent*> parts) {
    for (classes::TNotifyPersistent* part : parts) part->OnChange = [this] { Changed(); };
}

void TStyler::Changed() {
    if (FBatchDepth > 0) return;
    // Iterates a copy because a client's StylerChanged may add or remove clients, and HasClient
    // skips any client removed meanwhile.
    const std::vector<Client> clients = FClients;
    for (const Client& client : clients)
        if (HasClient(*client.Component)) client.Styled->StylerChanged();
}

void TStyler::AddClient(classes::TComponent& component, IStylerClient& client) {
    // A component joins only once, so it hears each change once.
    if (HasClient(component)) return;
    FClients.push_back({&component, &client});
    FreeNotification(&component);
    ClientAdded(component);
}

void TStyler::RemoveClient(classes::TComponent& component) {
    if (!HasClient(component)) return;
    std::erase_if(FClients, [&component](const Client& c) { return c.Component == &component; });
    RemoveFreeNotification(&component);
}

bool TStyler::HasClient(const classes::TComponent& component) const {
    return std::any_of(FClients.begin(), FClients.end(),
                       [&component](const Client& c) { return c.Component == &component; });
}

void TStyler::Notification(classes::TComponent* component, classes::Operation operation) {
    TComponent::Notification(component, operation);
    if (operation == classes::Operation::Remove)
        std::erase_if(FClients, [component](const Client& c) { return c.Component == component; });
}

// Batches nest, and Changed stays silent until the depth is back at zero.
TStyler::ChangeBatch::ChangeBatch(TStyler& styler) : FStyler(styler) { ++FStyler.FBatchDepth; }

TStyler::ChangeBatch::~ChangeBatch() { --FStyler.FBatchDepth; }

}  // namespace pack
