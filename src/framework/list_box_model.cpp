#include "framework/list_box_model.h"

#include <algorithm>

int ListBoxModel::Add(const CString& text) {
    const auto position = m_sorted
                              ? std::upper_bound(m_items.begin(), m_items.end(), text, ListBoxOrder)
                              : m_items.end();
    const int row = static_cast<int>(position - m_items.begin());
    beginInsertRows({}, row, row);
    m_items.insert(position, text);
    endInsertRows();
    return row;
}

void ListBoxModel::AddAll(const CStringArray& texts) {
    beginResetModel();
    m_items.reserve(m_items.size() + texts.size());
    m_items.insert(m_items.end(), texts.begin(), texts.end());
    if (m_sorted) {
        std::stable_sort(m_items.begin(), m_items.end(), ListBoxOrder);
    }
    endResetModel();
}

void ListBoxModel::Clear() {
    beginResetModel();
    m_items.clear();
    endResetModel();
}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    return QString::fromLatin1(m_items[static_cast<std::size_t>(index.row())]);
}
