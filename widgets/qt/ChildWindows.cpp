#include "widgets/qt/ChildWindows.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>

namespace kx7q {
namespace {

// Qt gives a child window's Close both Ctrl+F4 and Ctrl+W; Ctrl+W is Write To
// Radio here, in every window. The frame keeps Ctrl+F4.
void KeepCtrlWForTheCommands(QMdiSubWindow* sub) {
  if (sub->systemMenu() == nullptr) return;
  const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W);
  for (QAction* action : sub->systemMenu()->actions()) {
    QList<QKeySequence> keys = action->shortcuts();
    if (keys.removeAll(ctrlW) > 0) action->setShortcuts(keys);
  }
}

// Where a new frame opens: below and right of the frame opened last, the
// whole frame inside the visible part of the area; where the cascade would
// leave the view, it starts again at the top left. A frame larger than the
// view keeps its top left corner in view.
void PlaceInView(QMdiArea* area, QMdiSubWindow* sub) {
  constexpr int kFirst = 20;
  const QRect view = area->viewport()->rect();
  QMdiSubWindow* last = nullptr;
  for (QMdiSubWindow* other : area->subWindowList(QMdiArea::CreationOrder))
    if (other != sub && other->isVisible() && !other->isMinimized() && !other->isMaximized()) last = other;
  const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub) + 4;
  auto fits = [&](QPoint at) { return view.contains(QRect(at, sub->size())); };
  QPoint at = last != nullptr ? last->pos() + QPoint(step, step) : QPoint(kFirst, kFirst);
  if (!fits(at)) at = QPoint(kFirst, kFirst);
  if (!fits(at))
    at = QPoint(std::clamp(view.width() - sub->width(), 0, kFirst), std::clamp(view.height() - sub->height(), 0, kFirst));
  sub->move(at);
}

}  // namespace

ChildWindows::ChildWindows(QMdiArea* area, Maindb& db, MainOps& main,
                           const std::vector<ChildWindowEntry>& table)
    : area_(area), db_(db), main_(main), table_(table) {}

const ChildWindowEntry* ChildWindows::Entry(int tag) const {
  for (const auto& entry : table_)
    if (entry.tag == tag) return &entry;
  return nullptr;
}

bool ChildWindows::IsWindowTag(int tag) const { return Entry(tag) != nullptr; }

EditWindow* ChildWindows::Find(int tag) const {
  for (const auto& [t, window] : open_)
    if (t == tag && window) return window.data();
  return nullptr;
}

std::vector<EditWindow*> ChildWindows::Open() const {
  std::vector<EditWindow*> windows;
  for (const auto& [tag, window] : open_)
    if (window) windows.push_back(window.data());
  return windows;
}

EditWindow* ChildWindows::Create(int tag) const {
  const ChildWindowEntry* entry = Entry(tag);
  if (entry == nullptr || entry->create == nullptr) return nullptr;
  EditWindow* window = entry->create(db_, main_);
  window->setObjectName(QString::fromLatin1(entry->objectName));
  return window;
}

EditWindow* ChildWindows::Show(int tag, WindowFactory create) {
  if (EditWindow* window = Find(tag)) {
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (sub != nullptr) {
      if (sub->isMinimized()) sub->showNormal();
      sub->show();
      area_->setActiveSubWindow(sub);
    }
    window->setFocus();
    return window;
  }
  EditWindow* window = create != nullptr ? create(db_, main_) : Create(tag);
  if (window == nullptr) return nullptr;
  // Forget closed windows so the list does not grow.
  open_.erase(std::remove_if(open_.begin(), open_.end(), [](const auto& p) { return p.second.isNull(); }),
              open_.end());
  open_.emplace_back(tag, window);
  QMdiSubWindow* sub = area_->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setObjectName(window->objectName() + QStringLiteral("Frame"));
  window->Refresh();
  KeepCtrlWForTheCommands(sub);
  sub->show();
  // Placed once, when it first appears; nothing moves it later but the user
  // (and the Window menu).
  PlaceInView(area_, sub);
  area_->setActiveSubWindow(sub);
  return window;
}

EditWindow* ChildWindows::FindOrCreateHidden(int tag, bool& created) {
  created = false;
  if (EditWindow* window = Find(tag)) {
    window->Refresh();
    return window;
  }
  EditWindow* window = Create(tag);
  if (window == nullptr) return nullptr;
  created = true;
  window->Refresh();
  return window;
}

void ChildWindows::CloseAll() {
  std::vector<QPointer<EditWindow>> windows;
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (it->second) windows.push_back(it->second);
  open_.clear();
  for (auto& window : windows) {
    if (!window) continue;
    QWidget* frame = window->parentWidget();
    auto* sub = qobject_cast<QMdiSubWindow*>(frame);
    if (sub != nullptr) {
      area_->removeSubWindow(sub);
      delete sub;
    } else {
      delete window.data();
    }
  }
}

bool ChildWindows::RunCommand(int tag, QWidget* parent) {
  for (const auto& entry : CommandTable()) {
    if (entry.tag != tag) continue;
    if (entry.run == nullptr) return false;
    CommandContext context{db_, main_, *this, parent};
    entry.run(context);
    return true;
  }
  return false;
}

}  // namespace kx7q
