#include "EntryItem.h"

#include "QtText.h"

namespace pravone {

EntryItem::EntryItem(const std::vector<Text>& entries, int row)
    : entries_(entries), row_(static_cast<std::size_t>(row)) {}

QVariant EntryItem::data(int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QListWidgetItem::data(role);
    // Between a change of the entries and the refill that follows, a row may be past the end.
    return row_ < entries_.size() ? toQString(entries_[row_]) : QString();
}

}  // namespace pravone
