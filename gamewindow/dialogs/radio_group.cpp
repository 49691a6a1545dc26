/*
 * Keeps a button's place in the list, its id in the button group and its item index as one number,
 * so the checked id is the chosen index. A change of items or columns places the buttons in the
 * grid afresh. A click is passed on as a signal, while setItemIndex raises none.
 */
#include "gamewindow/dialogs/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace gamewindow {

TRadioGroup::TRadioGroup(const QString& title, const std::vector<QString>& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this)), columns_(std::max(columns, 1)) {
  // Must come before the items: addItem ends in relayout, which uses this grid unchecked.
  new QGridLayout(this);
  for (const QString& text : items) addItem(text);
  connect(buttons_, &QButtonGroup::idClicked, this, &TRadioGroup::clicked);
}

int TRadioGroup::itemIndex() const { return buttons_->checkedId(); }

void TRadioGroup::setItemIndex(int index) {
  if (index >= 0 && index < count()) {
    items_[std::size_t(index)]->setChecked(true);
    return;
  }
  // An exclusive group never lets its last checked button go.
  buttons_->setExclusive(false);
  for (QRadioButton* b : items_) b->setChecked(false);
  buttons_->setExclusive(true);
}

void TRadioGroup::addItem(const QString& text) {
  auto* button = new QRadioButton(text, this);
  // The count is read before the push, so the first button gets id 0.
  buttons_->addButton(button, count());
  items_.push_back(button);
  relayout();
}

void TRadioGroup::setColumns(int columns) {
  columns_ = std::max(columns, 1);
  relayout();
}

void TRadioGroup::relayout() {
  auto* grid = static_cast<QGridLayout*>(layout());
  for (QRadioButton* b : items_) grid->removeWidget(b);
  // Items run down the columns, as the class library's radio group places them.
  const int rows = (count() + columns_ - 1) / columns_;
  // Five items in two columns make three rows, so item 3 opens the second column.
  for (int i = 0; i < count(); ++i) grid->addWidget(items_[std::size_t(i)], i % std::max(rows, 1), i / std::max(rows, 1));
}

} // namespace gamewindow
