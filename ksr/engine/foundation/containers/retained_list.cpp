/*
 * Adds, finds and removes nodes through the link that points at them, so the head needs no case of
 * its own.
 */
#include "ksr/engine/foundation/containers/retained_list.h"

#include <memory>

#include "ksr/engine/foundation/objects/ns_object.h"

ListNode* listAdd(ListNode** head, NSObject* object) {
    *head = new ListNode{retained(object), *head};
    return *head;
}

ListNode** listSearch(ListNode** head, const NSObject* object) {
    for (ListNode** link = head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->object == object) {
            return link;
        }
    }
    return nullptr;
}

void listRemove(ListNode** link) {
    if (link == nullptr || *link == nullptr) {
        return;
    }
    // Frees the node on return, after its successor is linked in and its object released.
    const std::unique_ptr<ListNode> node(*link);
    *link = node->next;
    releaseAndClear(node->object);
}
