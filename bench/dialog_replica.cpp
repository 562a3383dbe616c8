// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_replica.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>
#include <vector>

// Turns a live QDialog into a tree of plain values, stores that tree in a file, and builds a
// look-alike dialog from it out of stock Qt classes. ReadWidget() and ReadLayout() gather the
// nodes, the Write() and Read() pairs stream them in one fixed field order, and Make(), MakeOwn(),
// SetCommon() and MakeLayout() turn them back into widgets. Layouts refer to widgets by index, so
// the order of a node's children has to survive every stage. Buddies and focus wait in a Building
// until all widgets exist. DifferingShare() and TellGeometryDifferences() then measure how far two
// pictures or two widget trees are apart.
struct ReplicaLayout;

// One item of a layout: a widget (by its place among the parent's children),
// a layout of its own, or a spacer.
struct ReplicaItem {
    // MakeLayout() tries this index first, then layout, and takes the spacer fields when neither
    // is set.
    qint32 widget = -1;  // index into the node's children
    std::shared_ptr<ReplicaLayout> layout;
    QSize spacerHint;
    qint32 spacerH = 0, spacerV = 0;
    // Which of these count depends on the layout: a grid uses row, column and the spans, a form
    // uses row and keeps the item's role in column, a box uses stretch.
    qint32 row = 0, column = 0, rowSpan = 1, columnSpan = 1, stretch = 0;
    qint32 alignment = 0;
};

// A nested layout has no widgets of its own: the items at every depth index the children of the
// one widget that owns the outermost layout.
struct ReplicaLayout {
    // ReadLayout() stores "QGridLayout", "QFormLayout" or "QBoxLayout"; a horizontal and a
    // vertical box share the last one and differ in direction.
    QString kind;  // "QHBoxLayout", "QVBoxLayout", "QGridLayout", "QFormLayout"
    qint32 direction = 0;
    QMargins margins;
    // A negative spacing means that no number was set. The box branch of MakeLayout() then leaves
    // its layout's spacing untouched.
    qint32 spacing = -1, hSpacing = -1, vSpacing = -1;
    qint32 sizeConstraint = 0;
    std::vector<ReplicaItem> items;
    std::vector<qint32> stretches, rowStretches, columnStretches, rowMinimums, columnMinimums;
};

// One widget with its subtree. The loosely named fields (number, low, high, current, extra, flag,
// flag2, roles) change meaning with kind, so the branch of ReadWidget() that fills them and the
// branch of MakeOwn() that uses them must be changed together.
struct ReplicaNode {
    QString kind;  // the nearest Qt class the replica builds
    QString name;
    QRect geometry;
    bool hidden = false, enabled = true;
    // Font and palette are stored in any case but applied just when these flags are set, so that a
    // widget which inherited them goes on inheriting in the replica.
    bool ownFont = false, ownPalette = false, autoFill = false;
    QFont font;
    QPalette palette;
    // placeholder has other uses besides a line edit's hint: a spin box keeps its prefix there,
    // with its suffix in text, and a label keeps its buddy's name.
    QString styleSheet, text, title, placeholder;
    QSize minimum, maximum;
    QSizePolicy policy;
    QMargins contents;
    qint32 alignment = 0, frameShape = 0, frameShadow = 0, lineWidth = 1, midLineWidth = 0;
    bool checkable = false, checked = false, readOnly = false, flag = false, flag2 = false;
    // Examples of the reuse: for a line edit low and high are the start and length of the
    // selection, for a spin box they are its range, and for a scroll bar current is the page step.
    qint32 number = 0, low = 0, high = 0, current = -1, extra = 0;
    QIcon icon;
    QSize iconSize;
    QPixmap pixmap;
    QStringList list;  // combo or list items, tab captions, header captions, button texts
    // Button roles for a button box, where entry i belongs to child i and caption i; column widths
    // for a tree.
    std::vector<qint32> roles;
    QByteArray items;  // a list's or tree's items, as Qt writes them, each with its fonts and colours
    qint32 foreground = QPalette::NoRole, background = QPalette::NoRole;
    bool hasFocus = false;
    // Nodes are held by value; std::vector accepts the still incomplete element type here since
    // C++17. The position in this vector is what ReplicaItem::widget refers to.
    std::vector<ReplicaNode> children;
    std::shared_ptr<ReplicaLayout> layout;
};

namespace {

// The Qt classes a replica is built of, the most derived first.
const char* const Kinds[] = {
    "QDialogButtonBox", "QTabWidget", "QScrollArea", "QTreeWidget",    "QListWidget", "QPlainTextEdit", "QComboBox",
    "QSpinBox",         "QLineEdit",  "QCheckBox",   "QRadioButton",   "QPushButton", "QToolButton",    "QGroupBox",
    "QProgressBar",     "QScrollBar", "QLabel",      "QStackedWidget", "QFrame",      "QDialog",        "QWidget",
};

// Climbs from the widget's own class towards QObject and stops at the first class named in Kinds.
// Names are compared whole, so the climb decides which kind is nearest, not the order of the
// table. A QTextEdit, for instance, passes QAbstractScrollArea and ends as "QFrame".
QString KindOf(const QWidget& widget)
{
    for (const QMetaObject* meta = widget.metaObject(); meta != nullptr; meta = meta->superClass())
        for (const char* kind : Kinds)
            if (std::strcmp(meta->className(), kind) == 0)
                return QString::fromLatin1(kind);
    return QStringLiteral("QWidget");
}

// Widgets whose children Qt makes itself, so the replica's own class makes them again.
bool MakesOwnChildren(const QString& kind)
{
    // For these kinds ReadWidget() skips its general walk over the children, and Make() does not
    // build node.children. Button boxes, tab widgets, scroll areas and stacks still fill children
    // with their buttons or pages, which MakeOwn() consumes. A kind added here therefore needs its
    // own handling in both places.
    return kind == QLatin1String("QDialogButtonBox") || kind == QLatin1String("QTabWidget") ||
           kind == QLatin1String("QScrollArea") || kind == QLatin1String("QTreeWidget") ||
           kind == QLatin1String("QListWidget") || kind == QLatin1String("QPlainTextEdit") ||
           kind == QLatin1String("QComboBox") || kind == QLatin1String("QSpinBox") ||
           kind == QLatin1String("QLineEdit") || kind == QLatin1String("QStackedWidget");
}

ReplicaNode ReadWidget(const QWidget& widget);

// Writes depth first: the number of children, then each child followed at once by its own subtree.
// A root with A (holding A1) and B gives 2, A, 1, A1, 0, B, 0.
void WriteTreeItems(QDataStream& out, const QTreeWidgetItem& parent)
{
    out << static_cast<qint32>(parent.childCount());
    for (int i = 0; i < parent.childCount(); ++i) {
        const QTreeWidgetItem& item = *parent.child(i);
        // Expansion, hiding and spanning are states of the view rather than data of the item, so
        // they are written beside it. ReadTreeItems() expects exactly this order.
        out << item << item.isExpanded() << item.isHidden() << item.isFirstColumnSpanned()
            << static_cast<qint32>(item.flags());
        WriteTreeItems(out, item);
    }
}

// Mirror of WriteTreeItems(). Expansion is not applied here but collected in expanded, so that the
// caller can open the items once the whole tree stands.
void ReadTreeItems(QDataStream& in, QTreeWidgetItem& parent, std::vector<std::pair<QTreeWidgetItem*, bool>>& expanded)
{
    qint32 count = 0;
    in >> count;
    // The status test ends the loop when the data runs out, so a count larger than the remaining
    // data does not go on producing items.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        auto* item = new QTreeWidgetItem;
        bool open = false, hidden = false, spanned = false;
        qint32 flags = 0;
        in >> *item >> open >> hidden >> spanned >> flags;
        item->setFlags(static_cast<Qt::ItemFlags>(flags));
        // The item must join the tree before the next two calls: hiding and spanning go through
        // the QTreeWidget and have no effect on an item outside one. From here on the parent owns
        // the item.
        parent.addChild(item);
        item->setHidden(hidden);
        item->setFirstColumnSpanned(spanned);
        expanded.emplace_back(item, open);
        ReadTreeItems(in, *item, expanded);
    }
}

// Copies a layout with its nested layouts, replacing each widget pointer by its position in
// children. With children {label, edit, button} the item holding edit gets widget = 1. The list
// must have the same order as the node's children, which ReadWidget() ensures by filling both in
// one loop.
std::shared_ptr<ReplicaLayout> ReadLayout(QLayout& layout, const std::vector<const QWidget*>& children)
{
    auto read = std::make_shared<ReplicaLayout>();
    read->margins = layout.contentsMargins();
    read->spacing = layout.spacing();
    read->sizeConstraint = layout.sizeConstraint();
    // Reads what the three layout classes have in common; the branches below add the position or
    // stretch, which only the layout itself knows.
    const auto itemOf = [&](QLayoutItem* item) {
        ReplicaItem it;
        it.alignment = static_cast<qint32>(item->alignment());
        if (QWidget* w = item->widget()) {
            const auto at = std::find(children.begin(), children.end(), w);
            // A widget that is not in the list becomes -1. With no inner layout either,
            // MakeLayout() puts a spacer in its place, so the items after it keep their indexes.
            it.widget = at == children.end() ? -1 : static_cast<qint32>(at - children.begin());
        } else if (QLayout* inner = item->layout()) {
            // The same children list is passed down, because widgets in an inner layout are still
            // children of the widget that owns the outer one.
            it.layout = ReadLayout(*inner, children);
        } else if (QSpacerItem* spacer = item->spacerItem()) {
            it.spacerHint = spacer->sizeHint();
            it.spacerH = spacer->sizePolicy().horizontalPolicy();
            it.spacerV = spacer->sizePolicy().verticalPolicy();
        }
        return it;
    };
    if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
        read->kind = QStringLiteral("QGridLayout");
        read->hSpacing = grid->horizontalSpacing();
        read->vSpacing = grid->verticalSpacing();
        for (int i = 0; i < grid->count(); ++i) {
            ReplicaItem it = itemOf(grid->itemAt(i));
            grid->getItemPosition(i, &it.row, &it.column, &it.rowSpan, &it.columnSpan);
            read->items.push_back(std::move(it));
        }
        // Runs over the grid's rows rather than its items, so empty rows that carry a stretch or a
        // minimum height are kept too. The vector index is the row number; the columns below work
        // alike.
        for (int r = 0; r < grid->rowCount(); ++r) {
            read->rowStretches.push_back(grid->rowStretch(r));
            read->rowMinimums.push_back(grid->rowMinimumHeight(r));
        }
        for (int c = 0; c < grid->columnCount(); ++c) {
            read->columnStretches.push_back(grid->columnStretch(c));
            read->columnMinimums.push_back(grid->columnMinimumWidth(c));
        }
    } else if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
        read->kind = QStringLiteral("QFormLayout");
        read->hSpacing = form->horizontalSpacing();
        read->vSpacing = form->verticalSpacing();
        for (int i = 0; i < form->count(); ++i) {
            ReplicaItem it = itemOf(form->itemAt(i));
            QFormLayout::ItemRole role{};
            form->getItemPosition(i, &it.row, &role);
            // A form has roles instead of columns. The role is stored as a number, 0 for the
            // label, 1 for the field and 2 for an item spanning both, and MakeLayout() casts it
            // back.
            it.column = static_cast<int>(role);
            read->items.push_back(std::move(it));
        }
    } else if (auto* box = qobject_cast<QBoxLayout*>(&layout)) {
        read->kind = QStringLiteral("QBoxLayout");
        // The direction is what tells a row from a column once the kind is just "QBoxLayout".
        read->direction = box->direction();
        for (int i = 0; i < box->count(); ++i) {
            ReplicaItem it = itemOf(box->itemAt(i));
            it.stretch = box->stretch(i);
            read->items.push_back(std::move(it));
        }
    }
    return read;
}

// Takes the properties every widget has, then those of its class, then its children and layout.
// The class tests use qobject_cast, so a program's own subclass of QLabel is read as a label.
// Recursion yields the complete subtree.
ReplicaNode ReadWidget(const QWidget& widget)
{
    ReplicaNode node;
    node.kind = KindOf(widget);
    node.name = widget.objectName();
    node.geometry = widget.geometry();
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false for
    // widgets on a tab page that is not in front, and the replica would then hide them for good.
    node.hidden = widget.isHidden();
    // This is the effective state: a widget inside a disabled parent is recorded as disabled as
    // well.
    node.enabled = widget.isEnabled();
    // Qt sets this attribute when a font was given to the widget explicitly; the palette attribute
    // below works the same way.
    node.ownFont = widget.testAttribute(Qt::WA_SetFont);
    node.font = widget.font();
    node.ownPalette = widget.testAttribute(Qt::WA_SetPalette);
    node.palette = widget.palette();
    node.autoFill = widget.autoFillBackground();
    node.styleSheet = widget.styleSheet();
    node.minimum = widget.minimumSize();
    node.maximum = widget.maximumSize();
    node.policy = widget.sizePolicy();
    node.contents = widget.contentsMargins();
    node.hasFocus = widget.hasFocus();
    node.title = widget.windowTitle();
    // Both getters return the role in effect, inherited or not, which is why SetCommon() compares
    // before it sets one.
    node.foreground = widget.foregroundRole();
    node.background = widget.backgroundRole();
    // A widget of the program's own that paints itself on a plain QWidget or
    // QFrame: plain Qt shows its picture, a label of the pixmap it painted.
    const bool ownClass = widget.metaObject()->className()[0] != 'Q';
    // Class names starting with Q count as Qt's own. Having any child object, even a layout or a
    // timer, rules the picture out, since the subtree is then read in the normal way. The kind
    // test leaves out subclasses of richer widgets, such as a push button, which are rebuilt as
    // that widget.
    if (ownClass && !widget.isWindow() && widget.children().isEmpty() &&
        (node.kind == QLatin1String("QWidget") || node.kind == QLatin1String("QFrame"))) {
        node.kind = QStringLiteral("QLabel");
        // Its own painting alone, on a clear pixmap: what lies beneath shows through as in the dialog.
        QPixmap painted(widget.size() * widget.devicePixelRatioF());
        // The pixmap is sized in device pixels, and the ratio lets Qt paint and lay it out in
        // logical ones: a 100x40 widget at ratio 2 gets 200x80 pixels but still takes up 100x40.
        painted.setDevicePixelRatio(widget.devicePixelRatioF());
        // A new pixmap has undefined content, so it has to be cleared before anything is painted
        // on it.
        painted.fill(Qt::transparent);
        // render() is not const, hence the cast. Passing DrawChildren alone drops
        // DrawWindowBackground from the default flags, which would fill the background; the empty
        // region means the whole widget.
        const_cast<QWidget&>(widget).render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        node.pixmap = painted;
        // Margins and any frame are already part of the picture. The early return also skips the
        // frame fields, so the label draws no second frame around it.
        node.contents = QMargins();
        node.number = Qt::PlainText;
        node.alignment = Qt::AlignLeft | Qt::AlignTop;
        return node;
    }
    // A separate if, not part of the chain below, because labels, text edits, scroll areas and
    // item views are frames too and need both sets of fields.
    if (const auto* frame = qobject_cast<const QFrame*>(&widget)) {
        node.frameShape = frame->frameShape();
        node.frameShadow = frame->frameShadow();
        node.lineWidth = frame->lineWidth();
        node.midLineWidth = frame->midLineWidth();
        // A frame's margins hold its frame, which the replica's frame adds again.
        const int width = frame->frameWidth();
        // With contents margins of 5 and a frame 1 wide, 4 is stored; SetCommon() sets 4 and the
        // frame setters bring it back to 5.
        node.contents -= QMargins(width, width, width, width);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        node.text = label->text();
        node.alignment = static_cast<qint32>(label->alignment());
        node.flag = label->wordWrap();
        node.number = label->textFormat();
        node.pixmap = label->pixmap();
        // An empty placeholder means no buddy and "\n" a buddy without an object name. The
        // difference matters because a label with a buddy shows "&" as a mnemonic underline, while
        // one without shows the character itself.
        if (label->buddy() != nullptr)
            node.placeholder =
                label->buddy()->objectName().isEmpty() ? QStringLiteral("\n") : label->buddy()->objectName();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        node.text = button->text();
        node.checkable = button->isCheckable();
        node.checked = button->isChecked();
        node.icon = button->icon();
        node.iconSize = button->iconSize();
        if (const auto* push = qobject_cast<const QPushButton*>(&widget)) {
            node.flag = push->isDefault();
            node.flag2 = push->autoDefault();
            node.number = push->isFlat() ? 1 : 0;
        }
        if (const auto* tool = qobject_cast<const QToolButton*>(&widget)) {
            node.flag = tool->autoRaise();
            node.number = tool->toolButtonStyle();
            node.extra = tool->arrowType();
        }
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        node.text = edit->text();
        node.placeholder = edit->placeholderText();
        node.readOnly = edit->isReadOnly();
        node.number = edit->maxLength();
        node.alignment = static_cast<qint32>(edit->alignment());
        node.flag = edit->isClearButtonEnabled();
        node.flag2 = edit->hasFrame();
        // selectionStart() is -1 when nothing is selected; MakeOwn() tests for that before it
        // selects.
        node.low = edit->selectionStart();
        node.high = static_cast<qint32>(edit->selectedText().size());
        node.current = edit->cursorPosition();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        node.text = group->title();
        node.checkable = group->isCheckable();
        node.checked = group->isChecked();
        node.flag = group->isFlat();
        node.alignment = static_cast<qint32>(group->alignment());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < combo->count(); ++i)
            node.list << combo->itemText(i);
        node.current = combo->currentIndex();
        node.flag = combo->isEditable();
        // The text of an editable combo box need not match any item, so it is kept apart from the
        // index.
        node.text = combo->currentText();
    } else if (const auto* spin = qobject_cast<const QSpinBox*>(&widget)) {
        node.low = spin->minimum();
        node.high = spin->maximum();
        node.number = spin->value();
        node.text = spin->suffix();
        node.placeholder = spin->prefix();
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
        node.text = plain->toPlainText();
        node.readOnly = plain->isReadOnly();
        node.number = plain->lineWrapMode();
    } else if (const auto* bar = qobject_cast<const QProgressBar*>(&widget)) {
        node.low = bar->minimum();
        node.high = bar->maximum();
        node.number = bar->value();
        node.flag = bar->isTextVisible();
    } else if (const auto* scroll = qobject_cast<const QScrollBar*>(&widget)) {
        node.low = scroll->minimum();
        node.high = scroll->maximum();
        node.number = scroll->value();
        node.extra = scroll->orientation();
        node.current = scroll->pageStep();
    } else if (const auto* box = qobject_cast<const QDialogButtonBox*>(&widget)) {
        // Caption, role and node of a button go to the same index of three lists. The role matters
        // because the box arranges its buttons by role and not by the order in which they were
        // added.
        for (QAbstractButton* b : box->buttons()) {
            node.list << b->text();
            node.roles.push_back(box->buttonRole(b));
            node.children.push_back(ReadWidget(*b));
        }
        node.number = box->orientation();
    }
    // A second chain, independent of the one above, for widgets that hold pages or items.
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            node.list << tabs->tabText(i);
            // Pages are fetched through the tab widget because they are children of its inner
            // stack and not of the tab widget itself.
            node.children.push_back(ReadWidget(*tabs->widget(i)));
        }
        node.current = tabs->currentIndex();
        node.number = tabs->tabPosition();
        node.flag = tabs->documentMode();
    } else if (const auto* area = qobject_cast<const QScrollArea*>(&widget)) {
        node.flag = area->widgetResizable();
        node.number = area->horizontalScrollBarPolicy();
        node.extra = area->verticalScrollBarPolicy();
        // An area without a widget leaves children empty, and MakeOwn() then sets none.
        if (area->widget() != nullptr)
            node.children.push_back(ReadWidget(*area->widget()));
    } else if (const auto* stack = qobject_cast<const QStackedWidget*>(&widget)) {
        for (int i = 0; i < stack->count(); ++i)
            node.children.push_back(ReadWidget(*stack->widget(i)));
        node.current = stack->currentIndex();
    } else if (const auto* tree = qobject_cast<const QTreeWidget*>(&widget)) {
        node.number = tree->columnCount();
        node.flag = tree->isHeaderHidden();
        node.flag2 = tree->rootIsDecorated();
        for (int c = 0; c < tree->columnCount(); ++c) {
            node.list << tree->headerItem()->text(c);
            node.roles.push_back(tree->columnWidth(c));
        }
        QDataStream out(&node.items, QIODevice::WriteOnly);
        // The top-level items are children of the invisible root, so starting there lets one
        // recursive function cover the whole tree.
        WriteTreeItems(out, *tree->invisibleRootItem());
        node.current = tree->currentIndex().row();
        node.extra = tree->alternatingRowColors() ? 1 : 0;
    } else if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        QDataStream out(&node.items, QIODevice::WriteOnly);
        out << static_cast<qint32>(list->count());
        for (int i = 0; i < list->count(); ++i)
            out << *list->item(i);
        node.current = list->currentRow();
        node.extra = list->alternatingRowColors() ? 1 : 0;
    }
    if (MakesOwnChildren(node.kind))
        return node;
    // Grows in step with node.children, so that index i means the same widget in both;
    // ReadLayout() depends on it.
    std::vector<const QWidget*> children;
    for (const QObject* child : widget.children()) {
        // Layouts, timers and other plain objects are children as well and are passed over, as are
        // child windows such as a dialog that merely has this widget as parent.
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w == nullptr || w->isWindow())
            continue;
        children.push_back(w);
        node.children.push_back(ReadWidget(*w));
    }
    if (widget.layout() != nullptr)
        node.layout = ReadLayout(*widget.layout(), children);
    return node;
}

// The file's form: QDataStream, field by field.
void Write(QDataStream& out, const ReplicaLayout& layout);
// The format has no field names or tags, so Read() must take the same fields in the same order and
// types. A new field goes to the same place in both. Sizes are cast to qint32 to give them one
// fixed width in the file.
void Write(QDataStream& out, const ReplicaNode& node)
{
    out << node.kind << node.name << node.geometry << node.hidden << node.enabled << node.ownFont << node.ownPalette
        << node.autoFill << node.font << node.palette << node.styleSheet << node.text << node.title << node.placeholder
        << node.minimum << node.maximum << node.policy << node.contents << node.alignment << node.frameShape
        << node.frameShadow << node.lineWidth << node.midLineWidth << node.checkable << node.checked << node.readOnly
        << node.flag << node.flag2 << node.number << node.low << node.high << node.current << node.extra << node.icon
        << node.iconSize << node.pixmap << node.list << node.items << node.foreground << node.background
        << static_cast<qint32>(node.roles.size());
    for (qint32 r : node.roles)
        out << r;
    out << node.hasFocus << static_cast<qint32>(node.children.size());
    for (const ReplicaNode& child : node.children)
        Write(out, child);
    // A flag stands before the optional layout so that the reader knows whether one follows.
    out << (node.layout != nullptr);
    if (node.layout != nullptr)
        Write(out, *node.layout);
}

// Writes the length first, which ReadInts() uses to size its vector.
void WriteInts(QDataStream& out, const std::vector<qint32>& ints)
{
    out << static_cast<qint32>(ints.size());
    for (qint32 i : ints)
        out << i;
}

void ReadInts(QDataStream& in, std::vector<qint32>& ints)
{
    qint32 n = 0;
    in >> n;
    // A negative count is treated as 0 and gives an empty vector.
    ints.resize(static_cast<std::size_t>(std::max(0, n)));
    for (qint32& i : ints)
        in >> i;
}

// Items are written with their nested layouts inline: an item whose flag is true is followed by
// its complete inner layout before the next item starts.
void Write(QDataStream& out, const ReplicaLayout& layout)
{
    out << layout.kind << layout.direction << layout.margins << layout.spacing << layout.hSpacing << layout.vSpacing
        << layout.sizeConstraint << static_cast<qint32>(layout.items.size());
    for (const ReplicaItem& it : layout.items) {
        out << it.widget << it.spacerHint << it.spacerH << it.spacerV << it.row << it.column << it.rowSpan
            << it.columnSpan << it.stretch << it.alignment << (it.layout != nullptr);
        if (it.layout != nullptr)
            Write(out, *it.layout);
    }
    WriteInts(out, layout.stretches);
    WriteInts(out, layout.rowStretches);
    WriteInts(out, layout.columnStretches);
    WriteInts(out, layout.rowMinimums);
    WriteInts(out, layout.columnMinimums);
}

void Read(QDataStream& in, ReplicaLayout& layout);
// Mirror of Write() for a node. The stream's status is not checked here but once at the end, in
// LoadDialogTree(). When the data has run out, counts come back as 0 and flags as false, so the
// recursion finishes by itself.
void Read(QDataStream& in, ReplicaNode& node)
{
    in >> node.kind >> node.name >> node.geometry >> node.hidden >> node.enabled >> node.ownFont >> node.ownPalette >>
        node.autoFill >> node.font >> node.palette >> node.styleSheet >> node.text >> node.title >> node.placeholder >>
        node.minimum >> node.maximum >> node.policy >> node.contents >> node.alignment >> node.frameShape >>
        node.frameShadow >> node.lineWidth >> node.midLineWidth >> node.checkable >> node.checked >> node.readOnly >>
        node.flag >> node.flag2 >> node.number >> node.low >> node.high >> node.current >> node.extra >> node.icon >>
        node.iconSize >> node.pixmap >> node.list >> node.items >> node.foreground >> node.background;
    ReadInts(in, node.roles);
    qint32 children = 0;
    in >> node.hasFocus >> children;
    // The children are created empty first and then filled in place, in file order, which keeps
    // the indexes used by the layout valid.
    node.children.resize(static_cast<std::size_t>(std::max(0, children)));
    for (ReplicaNode& child : node.children)
        Read(in, child);
    bool hasLayout = false;
    in >> hasLayout;
    if (hasLayout) {
        node.layout = std::make_shared<ReplicaLayout>();
        Read(in, *node.layout);
    }
}

void Read(QDataStream& in, ReplicaLayout& layout)
{
    qint32 items = 0;
    in >> layout.kind >> layout.direction >> layout.margins >> layout.spacing >> layout.hSpacing >> layout.vSpacing >>
        layout.sizeConstraint >> items;
    layout.items.resize(static_cast<std::size_t>(std::max(0, items)));
    for (ReplicaItem& it : layout.items) {
        bool inner = false;
        in >> it.widget >> it.spacerHint >> it.spacerH >> it.spacerV >> it.row >> it.column >> it.rowSpan >>
            it.columnSpan >> it.stretch >> it.alignment >> inner;
        // The inner layout is allocated before the recursive Read(), which fills an existing
        // object.
        if (inner) {
            it.layout = std::make_shared<ReplicaLayout>();
            Read(in, *it.layout);
        }
    }
    ReadInts(in, layout.stretches);
    ReadInts(in, layout.rowStretches);
    ReadInts(in, layout.columnStretches);
    ReadInts(in, layout.rowMinimums);
    ReadInts(in, layout.columnMinimums);
}

// What a replica's building keeps until all its widgets are made.
struct Building {
    QWidget* focus = nullptr;                          // the widget that had the focus
    // A label may come before its buddy in the tree, so the name is kept until BuildReplica() can
    // search the finished dialog.
    std::vector<std::pair<QLabel*, QString>> buddies;  // each label and its buddy's name
};

// Declared ahead because MakeOwn() builds pages with it, while Make() itself starts by calling
// MakeOwn().
QWidget* Make(const ReplicaNode& node, QWidget* parent, Building& building);

// The widget's own state, once it and its children are made.
void SetCommon(const ReplicaNode& node, QWidget& widget)
{
    // The name is more than a label for debugging: BuildReplica() finds buddies by it, and style
    // sheets may select by it.
    widget.setObjectName(node.name);
    if (node.ownFont)
        widget.setFont(node.font);
    if (node.ownPalette)
        widget.setPalette(node.palette);
    widget.setAutoFillBackground(node.autoFill);
    if (!node.styleSheet.isEmpty())
        widget.setStyleSheet(node.styleSheet);
    widget.setMinimumSize(node.minimum);
    widget.setMaximumSize(node.maximum);
    widget.setSizePolicy(node.policy);
    widget.setContentsMargins(node.contents);
    // The role is set only where it differs from what the widget has already, so one that matches
    // by inheritance stays inherited.
    if (widget.foregroundRole() != node.foreground)
        widget.setForegroundRole(static_cast<QPalette::ColorRole>(node.foreground));
    if (widget.backgroundRole() != node.background)
        widget.setBackgroundRole(static_cast<QPalette::ColorRole>(node.background));
    if (!node.enabled)
        widget.setEnabled(false);
    // The frame comes after the contents margins, because its setters add the frame's width to the
    // margins that were set; the stored margins had that width taken off.
    if (auto* frame = qobject_cast<QFrame*>(&widget)) {
        frame->setFrameShape(static_cast<QFrame::Shape>(node.frameShape));
        frame->setFrameShadow(static_cast<QFrame::Shadow>(node.frameShadow));
        frame->setLineWidth(node.lineWidth);
        frame->setMidLineWidth(node.midLineWidth);
    }
}

// Rebuilds a layout around widgets that exist already. The result has no parent yet: the caller
// hands it to setLayout(), or, for an inner layout, the outer one takes it over through
// addLayout() or setLayout().
QLayout* MakeLayout(const ReplicaLayout& layout, const std::vector<QWidget*>& widgets)
{
    QLayout* made = nullptr;
    // Calls place with exactly one of its three pointers set, so each branch below only has to say
    // how its kind of layout accepts a widget, a layout or a spacer.
    const auto add = [&](const ReplicaItem& it, auto&& place) {
        // The sign is tested before the cast to an unsigned type. An index beyond the list, say 5
        // with three widgets, falls through to the next cases instead of reading outside the
        // vector.
        if (it.widget >= 0 && static_cast<std::size_t>(it.widget) < widgets.size())
            place(widgets[static_cast<std::size_t>(it.widget)], nullptr, nullptr);
        else if (it.layout != nullptr)
            place(nullptr, MakeLayout(*it.layout, widgets), nullptr);
        else
            place(nullptr, nullptr,
                  new QSpacerItem(it.spacerHint.width(), it.spacerHint.height(),
                                  static_cast<QSizePolicy::Policy>(it.spacerH),
                                  static_cast<QSizePolicy::Policy>(it.spacerV)));
    };
    if (layout.kind == QLatin1String("QGridLayout")) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(layout.hSpacing);
        grid->setVerticalSpacing(layout.vSpacing);
        for (const ReplicaItem& it : layout.items)
            add(it, [&](QWidget* w, QLayout* l, QSpacerItem* s) {
                const auto align = static_cast<Qt::Alignment>(it.alignment);
                if (w != nullptr)
                    grid->addWidget(w, it.row, it.column, it.rowSpan, it.columnSpan, align);
                else if (l != nullptr)
                    grid->addLayout(l, it.row, it.column, it.rowSpan, it.columnSpan, align);
                else
                    grid->addItem(s, it.row, it.column, it.rowSpan, it.columnSpan, align);
            });
        // Zero is the default, so only other values are set: {0, 1, 0} touches row 1 alone. The
        // three loops after this one do the same.
        for (std::size_t r = 0; r < layout.rowStretches.size(); ++r)
            if (layout.rowStretches[r] != 0)
                grid->setRowStretch(static_cast<int>(r), layout.rowStretches[r]);
        for (std::size_t c = 0; c < layout.columnStretches.size(); ++c)
            if (layout.columnStretches[c] != 0)
                grid->setColumnStretch(static_cast<int>(c), layout.columnStretches[c]);
        for (std::size_t r = 0; r < layout.rowMinimums.size(); ++r)
            if (layout.rowMinimums[r] != 0)
                grid->setRowMinimumHeight(static_cast<int>(r), layout.rowMinimums[r]);
        for (std::size_t c = 0; c < layout.columnMinimums.size(); ++c)
            if (layout.columnMinimums[c] != 0)
                grid->setColumnMinimumWidth(static_cast<int>(c), layout.columnMinimums[c]);
        made = grid;
    } else if (layout.kind == QLatin1String("QFormLayout")) {
        auto* form = new QFormLayout;
        form->setHorizontalSpacing(layout.hSpacing);
        form->setVerticalSpacing(layout.vSpacing);
        for (const ReplicaItem& it : layout.items)
            add(it, [&](QWidget* w, QLayout* l, QSpacerItem* s) {
                // Undoes the cast in ReadLayout(), which kept the role in column.
                const auto role = static_cast<QFormLayout::ItemRole>(it.column);
                if (w != nullptr)
                    form->setWidget(it.row, role, w);
                else if (l != nullptr)
                    form->setLayout(it.row, role, l);
                else
                    form->setItem(it.row, role, s);
            });
        made = form;
    } else {
        auto* box = new QBoxLayout(static_cast<QBoxLayout::Direction>(layout.direction));
        for (const ReplicaItem& it : layout.items)
            add(it, [&](QWidget* w, QLayout* l, QSpacerItem* s) {
                if (w != nullptr)
                    box->addWidget(w, it.stretch, static_cast<Qt::Alignment>(it.alignment));
                else if (l != nullptr)
                    box->addLayout(l, it.stretch);
                else
                    box->addItem(s);
            });
        // addItem() takes no stretch, so spacers get theirs here. This works by index because each
        // stored item added exactly one item to the box.
        for (std::size_t i = 0; i < layout.items.size(); ++i)
            box->setStretch(static_cast<int>(i), layout.items[i].stretch);
        made = box;
        // Zero is a real setting, meaning no gap, and is applied; a negative value leaves the
        // spacing to the style.
        if (layout.spacing >= 0)
            box->setSpacing(layout.spacing);
    }
    made->setContentsMargins(layout.margins);
    made->setSizeConstraint(static_cast<QLayout::SizeConstraint>(layout.sizeConstraint));
    return made;
}

// Creates the widget for node.kind and restores what is particular to that class, reading the
// shared fields as the matching branch of ReadWidget() filled them. Containers build their pages
// through Make(). A kind without a branch, such as a nested QDialog, becomes a plain QWidget.
// Properties common to all widgets are left to SetCommon().
QWidget* MakeOwn(const ReplicaNode& node, QWidget* parent, Building& building)
{
    const QString& k = node.kind;
    if (k == QLatin1String("QLabel")) {
        auto* label = new QLabel(parent);
        label->setTextFormat(static_cast<Qt::TextFormat>(node.number));
        label->setText(node.text);
        label->setAlignment(static_cast<Qt::Alignment>(node.alignment));
        label->setWordWrap(node.flag);
        // setPixmap() replaces the text, so a null pixmap must not be set or the label would lose
        // its words.
        if (!node.pixmap.isNull())
            label->setPixmap(node.pixmap);
        if (!node.placeholder.isEmpty())
            building.buddies.emplace_back(label, node.placeholder);
        return label;
    }
    if (k == QLatin1String("QPushButton") || k == QLatin1String("QCheckBox") || k == QLatin1String("QRadioButton") ||
        k == QLatin1String("QToolButton")) {
        QAbstractButton* button = nullptr;
        if (k == QLatin1String("QPushButton")) {
            auto* push = new QPushButton(parent);
            // Set even when false, since a push button inside a dialog is auto-default from the
            // start.
            push->setAutoDefault(node.flag2);
            push->setDefault(node.flag);
            push->setFlat(node.number != 0);
            button = push;
        } else if (k == QLatin1String("QToolButton")) {
            auto* tool = new QToolButton(parent);
            tool->setAutoRaise(node.flag);
            tool->setToolButtonStyle(static_cast<Qt::ToolButtonStyle>(node.number));
            tool->setArrowType(static_cast<Qt::ArrowType>(node.extra));
            button = tool;
        } else if (k == QLatin1String("QCheckBox")) {
            button = new QCheckBox(parent);
        } else {
            button = new QRadioButton(parent);
        }
        button->setText(node.text);
        if (!node.icon.isNull()) {
            button->setIcon(node.icon);
            button->setIconSize(node.iconSize);
        }
        // Checkable goes first: setChecked() does nothing on a button that cannot be checked.
        button->setCheckable(node.checkable);
        button->setChecked(node.checked);
        return button;
    }
    if (k == QLatin1String("QLineEdit")) {
        auto* edit = new QLineEdit(parent);
        // The limit precedes the text because a line edit cuts its text to the limit in force.
        edit->setMaxLength(node.number);
        edit->setText(node.text);
        edit->setPlaceholderText(node.placeholder);
        edit->setReadOnly(node.readOnly);
        edit->setAlignment(static_cast<Qt::Alignment>(node.alignment));
        edit->setClearButtonEnabled(node.flag);
        edit->setFrame(node.flag2);
        // Moving the cursor clears a selection, so the selection has to follow. With low = 2 and
        // high = 3 the characters 2 to 4 are selected and the cursor ends at 5.
        edit->setCursorPosition(node.current);
        if (node.low >= 0 && node.high > 0)
            edit->setSelection(node.low, node.high);
        return edit;
    }
    if (k == QLatin1String("QGroupBox")) {
        auto* group = new QGroupBox(node.text, parent);
        // As with buttons, setChecked() has an effect only after the group has been made
        // checkable.
        group->setCheckable(node.checkable);
        group->setChecked(node.checked);
        group->setFlat(node.flag);
        group->setAlignment(node.alignment);
        return group;
    }
    if (k == QLatin1String("QComboBox")) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(node.flag);
        combo->addItems(node.list);
        // Adding items to an empty combo box selects the first one, so the index is set
        // afterwards; -1 brings back the state with nothing chosen.
        combo->setCurrentIndex(node.current);
        // Comes after the index, because choosing an item overwrites the edit text.
        if (node.flag)
            combo->setEditText(node.text);
        return combo;
    }
    if (k == QLatin1String("QSpinBox")) {
        auto* spin = new QSpinBox(parent);
        // The range must be in place before the value, which is clamped to it: under the default
        // range of 0 to 99 a value of 500 would turn into 99.
        spin->setRange(node.low, node.high);
        spin->setValue(node.number);
        spin->setSuffix(node.text);
        spin->setPrefix(node.placeholder);
        return spin;
    }
    if (k == QLatin1String("QPlainTextEdit")) {
        auto* plain = new QPlainTextEdit(parent);
        plain->setLineWrapMode(static_cast<QPlainTextEdit::LineWrapMode>(node.number));
        plain->setPlainText(node.text);
        plain->setReadOnly(node.readOnly);
        return plain;
    }
    if (k == QLatin1String("QProgressBar")) {
        auto* bar = new QProgressBar(parent);
        // Range first here too: a progress bar ignores a value outside its range. A bar that was
        // reset reports such a value and thus stays reset in the replica.
        bar->setRange(node.low, node.high);
        bar->setValue(node.number);
        bar->setTextVisible(node.flag);
        return bar;
    }
    if (k == QLatin1String("QScrollBar")) {
        auto* bar = new QScrollBar(static_cast<Qt::Orientation>(node.extra), parent);
        // The value comes after the range, since a scroll bar clamps it to its limits.
        bar->setRange(node.low, node.high);
        bar->setPageStep(node.current);
        bar->setValue(node.number);
        return bar;
    }
    if (k == QLatin1String("QDialogButtonBox")) {
        auto* box = new QDialogButtonBox(static_cast<Qt::Orientation>(node.number), parent);
        // The loop ends with the shorter list, so a button is made only where both a role and a
        // node exist.
        for (std::size_t i = 0; i < node.roles.size() && i < node.children.size(); ++i) {
            QPushButton* b = box->addButton(node.list.value(static_cast<int>(i)),
                                            static_cast<QDialogButtonBox::ButtonRole>(node.roles[i]));
            // The box creates the button itself, so Make() and SetCommon() do not run for it; the
            // properties wanted from its node are copied by hand here.
            const ReplicaNode& read = node.children[i];
            b->setAutoDefault(read.flag2);
            b->setDefault(read.flag);
            if (!read.icon.isNull())
                b->setIcon(read.icon);
            if (!read.enabled)
                b->setEnabled(false);
            b->setHidden(read.hidden);
        }
        return box;
    }
    if (k == QLatin1String("QTabWidget")) {
        auto* tabs = new QTabWidget(parent);
        tabs->setTabPosition(static_cast<QTabWidget::TabPosition>(node.number));
        tabs->setDocumentMode(node.flag);
        // Pages are built without a parent and adopted by addTab(). A missing caption comes out as
        // an empty string, because value() tolerates an index past the end.
        for (std::size_t i = 0; i < node.children.size(); ++i)
            tabs->addTab(Make(node.children[i], nullptr, building), node.list.value(static_cast<int>(i)));
        // The first page added becomes the current one, so the stored index is applied once all
        // pages are in.
        tabs->setCurrentIndex(node.current);
        return tabs;
    }
    if (k == QLatin1String("QScrollArea")) {
        auto* area = new QScrollArea(parent);
        area->setHorizontalScrollBarPolicy(static_cast<Qt::ScrollBarPolicy>(node.number));
        area->setVerticalScrollBarPolicy(static_cast<Qt::ScrollBarPolicy>(node.extra));
        area->setWidgetResizable(node.flag);
        // setWidget() takes ownership of the parentless widget that Make() returns.
        if (!node.children.empty())
            area->setWidget(Make(node.children.front(), nullptr, building));
        return area;
    }
    if (k == QLatin1String("QStackedWidget")) {
        auto* stack = new QStackedWidget(parent);
        for (const ReplicaNode& page : node.children)
            stack->addWidget(Make(page, nullptr, building));
        stack->setCurrentIndex(node.current);
        return stack;
    }
    if (k == QLatin1String("QTreeWidget")) {
        auto* tree = new QTreeWidget(parent);
        // Guarantees at least one column, even if the node holds 0 or less.
        const int columns = std::max(1, node.number);
        tree->setColumnCount(columns);
        // More labels than columns would make the tree add columns, hence the cut to the column
        // count.
        tree->setHeaderLabels(node.list.mid(0, columns));
        tree->setHeaderHidden(node.flag);
        tree->setRootIsDecorated(node.flag2);
        tree->setAlternatingRowColors(node.extra != 0);
        QDataStream in(node.items);
        std::vector<std::pair<QTreeWidgetItem*, bool>> expanded;
        ReadTreeItems(in, *tree->invisibleRootItem(), expanded);
        // Each item has its children by now, so opening it takes effect on the finished tree.
        for (const auto& [item, open] : expanded)
            item->setExpanded(open);
        // For a tree, roles holds the column widths, so entry c is the width of column c.
        for (std::size_t c = 0; c < node.roles.size(); ++c)
            tree->setColumnWidth(static_cast<int>(c), node.roles[c]);
        // The stored row is used as a top-level index; -1, for no current item, and rows beyond
        // the end are left out.
        if (node.current >= 0 && node.current < tree->topLevelItemCount())
            tree->setCurrentItem(tree->topLevelItem(node.current));
        return tree;
    }
    if (k == QLatin1String("QListWidget")) {
        auto* list = new QListWidget(parent);
        list->setAlternatingRowColors(node.extra != 0);
        QDataStream in(node.items);
        qint32 count = 0;
        in >> count;
        // Same guard as in ReadTreeItems(): the loop ends as soon as the stream reports a failure.
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            auto* item = new QListWidgetItem;
            in >> *item;
            list->addItem(item);
        }
        // Follows the filling because the row must exist; -1 leaves the list without a current
        // item.
        list->setCurrentRow(node.current);
        return list;
    }
    if (k == QLatin1String("QFrame"))
        return new QFrame(parent);
    return new QWidget(parent);
}

// Builds a node and everything below it. The order is the widget, its common state, its children,
// and then the layout, which needs the finished children. Whoever passes a null parent has to give
// the result an owner.
QWidget* Make(const ReplicaNode& node, QWidget* parent, Building& building)
{
    QWidget* widget = MakeOwn(node, parent, building);
    SetCommon(node, *widget);
    // Focus is only noted here; BuildReplica() sets it at the end, when the whole dialog exists.
    if (node.hasFocus)
        building.focus = widget;
    std::vector<QWidget*> children;
    // MakeOwn() has already used the children of these kinds, so building them again would
    // duplicate every page and button.
    if (!MakesOwnChildren(node.kind))
        for (const ReplicaNode& child : node.children)
            children.push_back(Make(child, widget, building));
    if (node.layout != nullptr)
        widget->setLayout(MakeLayout(*node.layout, children));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ReplicaNode& child = node.children[i];
        // Where there is a layout it decides the geometry; without one, the recorded rectangle is
        // the only thing that places the child.
        if (node.layout == nullptr)
            children[i]->setGeometry(child.geometry);
        children[i]->setHidden(child.hidden);
    }
    widget->setHidden(node.hidden);
    return widget;
}

}  // namespace

// The dialog is read completely before the file is opened, and an existing file is emptied.
// Returns false when the file cannot be opened or the stream reports an error; in the second case
// a partly written file may remain.
bool SaveDialogTree(const QDialog& dialog, const QString& file)
{
    const ReplicaNode tree = ReadWidget(dialog);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream stream(&out);
    Write(stream, tree);
    return stream.status() == QDataStream::Ok;
}

// Returns null both for a file that cannot be opened and for one that is cut short or malformed,
// so a caller cannot tell the two apart.
std::shared_ptr<const ReplicaNode> LoadDialogTree(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return nullptr;
    // The stream keeps its default format version, as in SaveDialogTree(); the two must agree or
    // the fields are decoded differently.
    QDataStream stream(&in);
    auto tree = std::make_shared<ReplicaNode>();
    Read(stream, *tree);
    // This one check covers the entire recursive read, because the stream holds on to its first
    // error. A half-filled tree is dropped here and not returned.
    if (stream.status() != QDataStream::Ok)
        return nullptr;
    return tree;
}

// Does for the root what Make() does for the rest, except that the top is a QDialog whatever the
// root's kind says. The dialog is returned without being shown, and with a null parent the caller
// owns it.
QDialog* BuildReplica(const ReplicaNode& tree, QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    Building building;
    SetCommon(tree, *dialog);
    dialog->setWindowTitle(tree.title);
    std::vector<QWidget*> children;
    for (const ReplicaNode& child : tree.children)
        children.push_back(Make(child, dialog, building));
    if (tree.layout != nullptr)
        dialog->setLayout(MakeLayout(*tree.layout, children));
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (tree.layout == nullptr)
            children[i]->setGeometry(tree.children[i].geometry);
        children[i]->setHidden(tree.children[i].hidden);
    }
    // All names exist by now. A name that is not found, including the "\n" of an unnamed buddy,
    // makes the label its own buddy, which keeps its "&" drawn as a mnemonic.
    for (const auto& [label, buddy] : building.buddies) {
        auto* named = dialog->findChild<QWidget*>(buddy);
        label->setBuddy(named != nullptr ? named : label);
    }
    // Only the size is taken over; the recorded position of the dialog on the screen is not.
    dialog->resize(tree.geometry.size());
    // Done last, after every widget is in its window. Since the dialog is not yet shown, Qt
    // remembers the choice and gives the focus when the window becomes active.
    if (building.focus != nullptr)
        building.focus->setFocus();
    return dialog;
}

// Returns the share of pixels that differ, from 0.0 to 1.0: 25 differing pixels in a 10x10 picture
// give 0.25. Pictures of unequal size and null pictures count as wholly different, which also
// keeps the division below from dividing by zero.
double DifferingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    // One common format gives each pixel a single 32-bit value, so pixels can be compared whole.
    // The comparison is exact: one step in one colour channel makes a pixel count.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            differing += p[col] != q[col] ? 1 : 0;
    }
    // The width becomes a double before the multiplication, so the product cannot overflow an int:
    // 50000 x 50000 is 2.5 billion, beyond its range.
    return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

// Walks both trees side by side and prints a line to stderr for each pair whose geometry differs.
// Positions are relative to the parent, so a moved container is reported once and not again for
// each widget in it. The path grows by object names, as in dialog/box/ok.
void TellGeometryDifferences(const QWidget& dialog, const QWidget& replica, const QString& path)
{
    const QWidget& a = dialog;
    const QWidget& b = replica;
    // For the two top-level windows the position is that on the screen, so they can be reported
    // even when their sizes agree.
    if (a.geometry() != b.geometry())
        std::fprintf(stderr, "%s (%s): %d,%d %dx%d, replica %d,%d %dx%d\n", path.toUtf8().constData(),
                     a.metaObject()->className(), a.x(), a.y(), a.width(), a.height(), b.x(), b.y(), b.width(),
                     b.height());
    // Leaves out plain objects and windows, as ReadWidget() does, so that index i can be expected
    // to mean the same widget on both sides.
    std::vector<const QWidget*> ac, bc;
    for (const QObject* c : a.children())
        if (const auto* w = qobject_cast<const QWidget*>(c); w != nullptr && !w->isWindow())
            ac.push_back(w);
    for (const QObject* c : b.children())
        if (const auto* w = qobject_cast<const QWidget*>(c); w != nullptr && !w->isWindow())
            bc.push_back(w);
    // Children are paired by position, not by name, and those beyond the shorter list are not
    // reported.
    for (std::size_t i = 0; i < std::min(ac.size(), bc.size()); ++i)
        TellGeometryDifferences(*ac[i], *bc[i], path + QLatin1Char('/') + ac[i]->objectName());
}
