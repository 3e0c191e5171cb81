// The options screen's way to the online services. They live above the menus, which therefore
// declare here what the online services define.
#pragma once

struct BoxAnswer;

/// Opens the choice between the rankings and gifts, and the save data on the server.
void openOnlineServices();
/// Acts on an answer of the online services' boxes, or of those that follow them on the options
/// screen. `sequenceComplete` is whether the options screen's key sequence has been followed.
/// False for an answer of another box.
bool answerOnlineBox(const BoxAnswer& answer, bool sequenceComplete);
