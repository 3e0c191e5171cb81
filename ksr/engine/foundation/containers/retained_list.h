// A singly linked list of retained objects. The user holds the head pointer, null when empty.
#pragma once

class NSObject;

struct ListNode {
    NSObject* object = nullptr;
    ListNode* next = nullptr;
};

/// The new node becomes the head.
ListNode* listAdd(ListNode** head, NSObject* object);
/// The link that points at the first node holding this very object, or null.
ListNode** listSearch(ListNode** head, const NSObject* object);
/// Removes the node that `link` points at, if there is one.
void listRemove(ListNode** link);
