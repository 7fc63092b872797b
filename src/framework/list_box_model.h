#pragma once

// The items of a list box, in a model the list view reads on demand, so that a list of a
// million strings costs one sort and shows only the rows on screen.

#include "framework/afx_types.h"
#include "framework/list_box_order.h"

#include <QAbstractListModel>

class ListBoxModel final : public QAbstractListModel {
public:
    ListBoxModel(bool sorted, QObject* parent) : QAbstractListModel(parent), m_sorted(sorted) {}

    int Add(const CString& text);
    // Adds every string in one pass: appended, then sorted once when the list keeps order.
    void AddAll(const CStringArray& texts);
    void Clear();
    [[nodiscard]] const CStringArray& Items() const { return m_items; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    bool m_sorted;
    CStringArray m_items;
};
