#pragma once

// The items of a list box, in a model the list view reads on demand, so that a list of a
// million strings costs at most one sort and shows only the rows on screen. The texts lie end to
// end in a string block, which a list filled in one go shares with whoever filled it, and the
// rows are places in it: four bytes a row.

#include "base/afx_types.h"
#include "base/list_box_order.h"
#include "base/string_block.h"

#include <QAbstractListModel>
#include <cstdint>
#include <string_view>
#include <vector>

class ListBoxModel final : public QAbstractListModel {
public:
    ListBoxModel(bool sorted, QObject* parent) : QAbstractListModel(parent), m_sorted(sorted) {}

    // Adds every string in one pass: appended, then sorted once when the list keeps order and
    // they do not come in order already.
    void AddAll(const StringBlock& texts);
    // Takes every item away.
    void Clear();
    // The text of the item in that row, valid until the list next changes.
    [[nodiscard]] std::string_view Text(std::size_t row) const { return m_strings[m_rows[row]]; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    [[nodiscard]] bool Before(std::uint32_t a, std::uint32_t b) const {
        return ListBoxOrder(m_strings[a], m_strings[b]);
    }

    bool m_sorted;
    StringBlock m_strings;             // in the order added
    std::vector<std::uint32_t> m_rows; // the string of each row, in the order shown
};
