// The main window's tree of the code plug: the function nodes and one node
// per channel.
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/qt/CommandTable.h"
#include "ui/qt/TfMainFrm.h"
#include "widgets/qt/Artwork.h"
#include "widgets/qt/Localise.h"

namespace kx7q {
namespace {

// Item data role holding each node's command tag in column 0; NodeTag reads it back.
constexpr int kTagRole = Qt::UserRole;

// The tree's children under the root: menu entry whose hint names the node, tag.
struct TreeNodeDef {
  const char* menuEntry;
  int tag;
};
// BuildTree takes the i-th child of the root to be the i-th entry here, so the nodes must be
// created in this order with nothing else directly under the root.
const TreeNodeDef kTreeNodes[] = {
    {"nInfo", 15}, {"nChInfo", 10}, {"nKey", 12}, {"nVox", 13}, {"nOpt", 14}, {"nScan", 19},
};

// Selected nodes show a second picture, taken at 32x32 pixels.
QIcon NodeIcon() {
  QIcon icon = ArtIcon(Art::TreeNode);
  icon.addPixmap(ArtIcon(Art::TreeSelected).pixmap(32, 32), QIcon::Selected);
  return icon;
}

}  // namespace

// Builds the panel, its hide button and the node skeleton with tags but no texts. BuildTree adds
// the texts and channel nodes later, once model and language are known.
void TfMainFrm::BuildTreePanel() {
  pTree_ = new QWidget(centralWidget());
  pTree_->setObjectName("pTree");
  auto* layout = new QVBoxLayout(pTree_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* hide = new QToolButton(pTree_);
  hide->setObjectName("TreeHide");
  hide->setText("X");
  hide->setAutoRaise(true);
  // Only hides the panel; ToggleTree tests isHidden, so the menu entry shows it again.
  connect(hide, &QToolButton::clicked, this, [this] { pTree_->hide(); });
  auto* top = new QHBoxLayout;
  top->addStretch();
  top->addWidget(hide);
  layout->addLayout(top);

  cxTree_ = new QTreeWidget(pTree_);
  cxTree_->setObjectName("cxTree");
  cxTree_->setHeaderHidden(true);
  cxTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxTree_->setIconSize(QSize(20, 20));
  // Node texts are shown whole; a narrow panel scrolls instead of eliding.
  cxTree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  cxTree_->header()->setStretchLastSection(false);
  layout->addWidget(cxTree_, 1);

  auto* root = new QTreeWidgetItem(cxTree_);
  root->setData(0, kTagRole, -1);
  root->setIcon(0, ArtIcon(Art::TreeRoot));
  for (const TreeNodeDef& def : kTreeNodes) {
    auto* node = new QTreeWidgetItem(root);
    node->setData(0, kTagRole, def.tag);
    node->setIcon(0, NodeIcon());
    if (def.tag == kTagChannelGrid) channelRoot_ = node;
  }
  // A click counts only on the node that is also the selected one.
  connect(cxTree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (item == cxTree_->currentItem()) TreeItemClicked(item, false);
  });
  connect(cxTree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (item == cxTree_->currentItem()) TreeItemClicked(item, true);
  });
}

QString TfMainFrm::ChannelNodeText(int channel) const { return Label5_->text() + " " + QString::number(channel); }

// Can run again at any time: channel nodes are deleted and rebuilt from ChannelCount, so 3 gives
// three nodes and zero or less gives none.
void TfMainFrm::BuildTree() {
  QTreeWidgetItem* root = cxTree_->topLevelItem(0);
  root->setText(0, DecodeText(db_.All.ModelBaseName));
  for (int i = 0; i < root->childCount(); ++i) {
    QTreeWidgetItem* node = root->child(i);
    const QAction* entry = findChild<QAction*>(QString::fromLatin1(kTreeNodes[i].menuEntry));
    // The menu entry's tooltip is its caption without '&', so tree and menu share one text; a
    // missing entry leaves the node blank.
    node->setText(0, entry != nullptr ? entry->toolTip() : QString());
  }
  qDeleteAll(channelRoot_->takeChildren());
  const QIcon icon = NodeIcon();
  for (int n = 1; n <= db_.All.ChannelCount; ++n) {
    auto* node = new QTreeWidgetItem(channelRoot_);
    // With the prefix "No. - ", channel 3 reads "No. -  3".
    node->setText(0, ChannelNodeText(n));
    node->setIcon(0, icon);
    // Every channel node carries the channel edit tag, so a double-click opens that window on the
    // channel just made current.
    node->setData(0, kTagRole, kTagChannelEdit);
  }
}

int TfMainFrm::NodeTag(const QTreeWidgetItem* node) { return node->data(0, kTagRole).toInt(); }

QTreeWidgetItem* TfMainFrm::ChannelNode(int channel) const {
  // 1-based: channel 1 is child 0.
  if (channel < 1 || channel > channelRoot_->childCount()) return nullptr;
  return channelRoot_->child(channel - 1);
}

// Makes the node current first, so the call passes the same check a real click does.
void TfMainFrm::ClickNode(QTreeWidgetItem* node) {
  cxTree_->setCurrentItem(node);
  TreeItemClicked(node, false);
}

void TfMainFrm::DoubleClickNode(QTreeWidgetItem* node) {
  cxTree_->setCurrentItem(node);
  TreeItemClicked(node, true);
}

void TfMainFrm::TreeItemClicked(QTreeWidgetItem* item, bool doubleClick) {
  if (item->parent() == channelRoot_) {
    // The node's position, not its text, gives the channel number.
    db_.All.CurrentChannel = channelRoot_->indexOfChild(item) + 1;
    SelectChannelNode(2);
    // The grid moves to the chosen channel too, so all three views agree.
    RefreshViews(0);
  }
  if (doubleClick) ExecuteCommand(NodeTag(item));
}

void TfMainFrm::ToggleTree() { pTree_->setVisible(pTree_->isHidden()); }

}  // namespace kx7q
