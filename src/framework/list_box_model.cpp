/*
 * Holds the items as texts in a string block, plus a vector of indexes into that block that gives
 * the display order. AddAll appends texts and, for a sorted list, reorders only the index vector.
 * Views read the rows through rowCount and data. Every change runs between beginResetModel and
 * endResetModel, so attached views reload all their rows.
 */
#include "framework/list_box_model.h"

#include "base/exceptions.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

void ListBoxModel::AddAll(const StringBlock& texts) {
    // Row indexes are 32-bit, so the total must stay below the uint32 maximum. The test is written
    // as a subtraction so that the sum cannot overflow. It throws before the reset begins, leaving
    // the model untouched.
    if (texts.size() >= std::numeric_limits<std::uint32_t>::max() - m_strings.size()) {
        throw CMemoryException();
    }
    beginResetModel();
    const std::size_t first = m_strings.size();
    if (first == 0) {
        m_strings = texts; // shared, not copied
    } else {
        try {
            for (std::size_t i = 0; i < texts.size(); ++i) {
                m_strings.Add(texts[i]);
            }
        } catch (const std::length_error&) {
            endResetModel();
            throw CMemoryException();
        }
    }
    m_rows.reserve(m_strings.size());
    // Only the new strings get rows, from first onward: with 3 strings already held and 2 added,
    // rows 3 and 4 are appended before any sort.
    for (std::size_t i = first; i < m_strings.size(); ++i) {
        m_rows.push_back(static_cast<std::uint32_t>(i));
    }
    const auto before = [this](std::uint32_t a, std::uint32_t b) { return Before(a, b); };
    // Results mostly come in order already: a look along them is all they cost then. Equal
    // texts are alike, so the order among them needs no keeping.
    if (m_sorted && !std::is_sorted(m_rows.begin(), m_rows.end(), before)) {
        std::sort(m_rows.begin(), m_rows.end(), before);
    }
    endResetModel();
}

void ListBoxModel::Clear() {
    beginResetModel();
    m_strings.Clear();
    m_rows.clear();
    endResetModel();
}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    // A row at or past the count gives an empty variant rather than indexing out of range.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::string_view text = Text(static_cast<std::size_t>(index.row()));
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
