#pragma once

// The items of a list box, in a model the list view reads on demand, so that a list of a
// million strings costs one sort and shows only the rows on screen. The texts lie end to end in
// one block, each item a place in it, so that the list box's own copy of a million results
// takes a fraction of the memory the results themselves do.

#include "base/afx_types.h"
#include "base/list_box_order.h"

#include <QAbstractListModel>
#include <cstdint>
#include <string_view>
#include <vector>

class ListBoxModel final : public QAbstractListModel {
public:
    ListBoxModel(bool sorted, QObject* parent) : QAbstractListModel(parent), m_sorted(sorted) {}

    int Add(const CString& text);
    // Adds every string in one pass: appended, then sorted once when the list keeps order.
    void AddAll(const CStringArray& texts);
    void Clear();
    // The text of the item in that row, valid until the list next changes.
    [[nodiscard]] std::string_view Text(std::size_t row) const {
        return std::string_view(m_text).substr(m_items[row].offset, m_items[row].length);
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    // Eight bytes an item: a list's text stays below 4 GB, or adding to it fails for memory.
    struct Item {
        std::uint32_t offset;
        std::uint32_t length;
    };
    Item Append(const CString& text);
    [[nodiscard]] bool Before(const Item& a, const Item& b) const {
        return ListBoxOrder(std::string_view(m_text).substr(a.offset, a.length),
                            std::string_view(m_text).substr(b.offset, b.length));
    }

    bool m_sorted;
    std::string m_text;
    std::vector<Item> m_items; // in the order shown
};
