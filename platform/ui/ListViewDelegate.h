// What a recycling list asks of the screen that fills it: how many rows, how tall each is, and
// the view for a row that comes into sight (taken from RecyclingListView::GetCellView and set
// up with the row's data).
#pragma once

namespace engine {

class RecyclingListView;
class ListCellView;

class ListViewDelegate {
 public:
  virtual ~ListViewDelegate() = default;
  virtual int GetNumberOfCells(RecyclingListView& list) = 0;
  virtual float GetCellViewSize(RecyclingListView& list, int dataIndex) = 0;
  virtual ListCellView* GetCellView(RecyclingListView& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace engine
