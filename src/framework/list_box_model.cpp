#include "framework/list_box_model.h"

#include <algorithm>

namespace {

unsigned char Folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

} // namespace

bool ListBoxOrder(const CString& a, const CString& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = Folded(a[i]);
        const unsigned char y = Folded(b[i]);
        if (x != y) {
            return x < y;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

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
