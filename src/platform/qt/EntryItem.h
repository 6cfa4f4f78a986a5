#pragma once

#include <QListWidgetItem>
#include <vector>

#include "text/Text.h"

namespace pravone {

// A row of List1 or List2 that shows an entry of the core's list without holding a copy of its
// text: the text is read when the row is drawn or asked for, so a job of 100 000 lines costs the
// window one small item per line. The lists are refilled whenever the core's entries change.
class EntryItem : public QListWidgetItem {
  public:
    EntryItem(const std::vector<Text>& entries, int row);

    // The entry's text for the display and edit roles; the item's own data otherwise.
    QVariant data(int role) const override;

  private:
    const std::vector<Text>& entries_;
    std::size_t row_;
};

}  // namespace pravone
