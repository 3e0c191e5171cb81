// The online screens: a gift of G points to another user, the user's own scores with the entry of
// a ranking ID and group, and the ranking lists, which stay up to date over an open connection.
#pragma once

#include <string>

#include "hollin/gamesys/input/keymap.h"
#include "hollin/menu/state/sub_menu.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/online/server_messages.h"

class CScNetWork : public CScSubMenuBase {
public:
    static constexpr int kAmountSteps = 100;
    static constexpr int kAmountStep = 100;  ///< G points.
    static constexpr size_t kLongestNumber = 11;

    CScNetWork();
    ~CScNetWork() override;

    void OnKeyPress(int key) override { m_nLastKey = key; }
    void Run() override { runFrame(); }
    void InitProcess() override;
    void DrawProcess() override;
    void EventProcess() override;
    void EndProcess() override {}

    /// What the gift screen has set.
    int amount() const { return (m_keymapA.item() + 1) * kAmountStep; }
    const std::string& typedNumber() const { return m_number; }
    bool editingNumber() const { return m_editing; }

private:
    enum GiftRow : int {
        GIFT_ROW_AMOUNT = 0,
        GIFT_ROW_NUMBER = 1,
        GIFT_ROW_SEND = 2,
    };

    void INIT_HANDLE_NETWORK_GIVE_GPOINT();
    void EVENT_HANDLE_NETWORK_GIVE_GPOINT(int key);
    void DRAW_HANDLE_NETWORK_GIVE_GPOINT();
    void INIT_HANDLE_NETWORK_RANKING();
    void EVENT_HANDLE_NETWORK_RANKING(int key);
    void DRAW_HANDLE_NETWORK_RANKING();
    void INIT_HANDLE_NETWORK_RANKING_CHECK();
    void EVENT_HANDLE_NETWORK_RANKING_CHECK(int key);
    void DRAW_HANDLE_NETWORK_RANKING_CHECK();

    void onNetWait(int result);
    void onAnswer(const BoxAnswer& answer);
    void editNumber(int key);
    void sendGift();
    void askForGift();
    void leave();

    int m_nLastKey = 0;
    CGsKeymap m_keymapA;  ///< The amount of a gift, or the ranking page.
    CGsKeymap m_keymapB;  ///< The rows of the gift screen.
    std::string m_number;
    bool m_editing = false;
    RankingLists m_lists;  ///< Of the last finished request, kept for drawing.
};
