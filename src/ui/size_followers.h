#pragma once

// Controls that follow their dialog's size: each keeps the place it had when the dialog was first
// laid out, stretched or moved by as much as the dialog's client area has grown since.

#include "framework/wnd.h"

#include <vector>

class SizeFollowers {
public:
    enum Follow : unsigned { kGrowWidth = 1, kGrowHeight = 2, kMoveRight = 4, kMoveDown = 8 };

    // Starts over from the dialog's client area as it is now.
    void Start(const CWnd& dialog) {
        m_dialog = &dialog;
        dialog.GetClientRect(&m_client);
        m_followers.clear();
    }
    // Adds a control of the dialog, at its place now, following as follow says.
    void Add(CWnd& control, unsigned follow) {
        CRect place;
        control.GetWindowRect(&place);
        m_dialog->ScreenToClient(&place);
        m_followers.push_back({&control, place, follow});
    }
    // Places the controls for a client area of cx by cy; nothing before Start.
    void Place(int cx, int cy) const {
        const int dx = cx - m_client.Width();
        const int dy = cy - m_client.Height();
        for (const Follower& follower : m_followers) {
            const CRect& place = follower.place;
            const auto by = [&follower](unsigned flag, int delta) {
                return (follower.follow & flag) != 0 ? delta : 0;
            };
            follower.control->MoveWindow(
                place.left + by(kMoveRight, dx), place.top + by(kMoveDown, dy),
                place.Width() + by(kGrowWidth, dx), place.Height() + by(kGrowHeight, dy));
        }
    }

private:
    struct Follower {
        CWnd* control;
        CRect place;
        unsigned follow;
    };
    const CWnd* m_dialog = nullptr;
    CRect m_client;
    std::vector<Follower> m_followers;
};
