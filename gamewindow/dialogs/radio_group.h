// A titled group of radio buttons laid out in columns, with an item index as the
// class library's radio group has: -1 when no item is chosen. The buttons are the
// group's direct children, so the language file's "caption|item|item" texts reach them.
#pragma once

#include <QGroupBox>

#include <vector>

class QButtonGroup;
class QRadioButton;

namespace gamewindow {

class TRadioGroup : public QGroupBox {
  Q_OBJECT

public:
  TRadioGroup(const QString& title, const std::vector<QString>& items, int columns, QWidget* parent);

  int itemIndex() const;
  // An index outside the items chooses none.
  void setItemIndex(int index);
  int count() const { return int(items_.size()); }
  QRadioButton* item(int index) const { return items_.at(std::size_t(index)); }
  void addItem(const QString& text);
  void setColumns(int columns);

signals:
  // A user's click on an item.
  void clicked(int index);

private:
  void relayout();

  QButtonGroup* buttons_ = nullptr;
  std::vector<QRadioButton*> items_;
  int columns_ = 1;
};

} // namespace gamewindow
