#pragma once

// What an exchange towards the controls last wrote, member by member, and to which control. A
// later exchange in that direction, while no control has changed meanwhile, need only write the
// members that changed since: the exchange's calls are the same each time. A search asks for
// such an exchange at every word, and this makes it a comparison a member.

#include "base/afx_types.h"

#include <cstdint>
#include <vector>

class CWnd;
struct WindowState;

// Counts the changes of what controls show (texts, checks), whoever makes them.
inline std::uint64_t g_controlChanges = 0;
inline void AfxNoteControlChange() {
    ++g_controlChanges;
}

class ExchangeWatch {
public:
    ExchangeWatch(const BYTE* member, CWnd* control)
        : m_byte(member), m_control(control), m_number(*member) {}
    ExchangeWatch(const int* member, CWnd* control, bool radioGroup)
        : m_int(member), m_control(control), m_number(*member), m_radioGroup(radioGroup) {}
    ExchangeWatch(const CString* member, CWnd* control)
        : m_text(member), m_control(control), m_copy(*member) {}

    [[nodiscard]] bool Holds() const {
        if (m_byte != nullptr) {
            return *m_byte == m_number;
        }
        if (m_int != nullptr) {
            return *m_int == m_number;
        }
        return SameText(*m_text, m_copy);
    }
    // Writes the member's present value to its control, as the exchange would.
    void Write();
    // Whether both watch the same member shown by the same control.
    [[nodiscard]] bool SameCall(const ExchangeWatch& other) const {
        return m_byte == other.m_byte && m_int == other.m_int && m_text == other.m_text &&
               m_control == other.m_control;
    }

private:
    const BYTE* m_byte = nullptr;
    const int* m_int = nullptr;
    const CString* m_text = nullptr;
    CWnd* m_control;
    int m_number = 0;
    bool m_radioGroup = false;
    CString m_copy;
};

struct ExchangeWatches {
    std::vector<ExchangeWatch> watches;
    std::uint64_t controlChanges = 0; // the count when the controls last showed the members
    bool valid = false;
    unsigned quickWrites = 0; // since the last full exchange, for the debug builds' check

    // Brings the controls up to date with the members, when no control has changed since they
    // were; false when a full exchange is needed.
    bool WriteChanges() {
        if (!valid || controlChanges != g_controlChanges) {
            return false;
        }
        for (ExchangeWatch& watch : watches) {
            if (!watch.Holds()) {
                watch.Write();
            }
        }
        controlChanges = g_controlChanges;
        return true;
    }
};
