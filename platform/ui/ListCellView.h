// Base of the views a recycling list shows for its rows. The list reuses a view that scrolled
// out for another row made from the same template (same `cellIdentifier`), so a view sets all of
// its content from its data whenever it is handed out.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

class ListCellView : public Component {
 public:
  // Views with the same identifier are interchangeable; empty: the template object's name.
  std::string cellIdentifier;
  int dataIndex = -1;
  int cellIndex = -1;

  template <class S>
  static void Describe(Fields<S>& f) {
    f("cellIdentifier", &ListCellView::cellIdentifier);
  }

  // Called by RecyclingListView::RefreshActiveCellViews for views on screen.
  virtual void RefreshCellView() {}
};

}  // namespace engine
