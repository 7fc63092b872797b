#include "framework/list_box_model.h"

#include "base/exceptions.h"

#include <algorithm>
#include <limits>

ListBoxModel::Item ListBoxModel::Append(const CString& text) {
    if (m_text.size() + text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw CMemoryException();
    }
    const Item item{static_cast<std::uint32_t>(m_text.size()),
                    static_cast<std::uint32_t>(text.size())};
    m_text += text;
    return item;
}

int ListBoxModel::Add(const CString& text) {
    const Item item = Append(text);
    const auto position =
        m_sorted ? std::upper_bound(m_items.begin(), m_items.end(), item,
                                    [this](const Item& a, const Item& b) { return Before(a, b); })
                 : m_items.end();
    const int row = static_cast<int>(position - m_items.begin());
    beginInsertRows({}, row, row);
    m_items.insert(position, item);
    endInsertRows();
    return row;
}

void ListBoxModel::AddAll(const CStringArray& texts) {
    beginResetModel();
    std::size_t length = m_text.size();
    for (const CString& text : texts) {
        length += text.size();
    }
    m_text.reserve(length);
    m_items.reserve(m_items.size() + texts.size());
    for (const CString& text : texts) {
        m_items.push_back(Append(text));
    }
    if (m_sorted) {
        // Equal texts are alike, so the order among them needs no keeping.
        std::sort(m_items.begin(), m_items.end(),
                  [this](const Item& a, const Item& b) { return Before(a, b); });
    }
    endResetModel();
}

void ListBoxModel::Clear() {
    beginResetModel();
    m_text.clear();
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
    const std::string_view text = Text(static_cast<std::size_t>(index.row()));
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
