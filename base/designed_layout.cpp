/*
 * Lays out a designed container: PlaceElement names each element and puts it at its designed
 * rectangle, FocusOrder walks the tables into one focus list, and DesignedLayout repositions the
 * kept elements whenever Qt sizes the container. Keep records an element's rectangle at the moment
 * it is kept, so the element must already stand at its designed place. setGeometry then derives
 * every widget's place from that recorded rectangle and the container's whole size, through the
 * arrangement when one is set, otherwise through ElasticRect. The layout owns its items until
 * takeAt hands one back.
 */
#include "base/designed_layout.h"

#include <algorithm>

#include <QWidget>

namespace marrowlake {

void PlaceElement(const DesignedElement& element) {
    element.widget->setObjectName(QLatin1String(element.name));
    element.widget->setGeometry(element.designed);
}

QList<QWidget*> FocusOrder(const std::vector<DesignedTable>& tables, const QWidget& container) {
    // Finds a table by its container pointer; with duplicate containers the first table wins.
    const auto table_of = [&tables](const QWidget* widget) {
        return std::ranges::find(tables, widget, &DesignedTable::container);
    };
    QList<QWidget*> order;
    const auto table = table_of(&container);
    // A container without a table of its own gives an empty order.
    if (table == tables.end()) {
        return order;
    }
    for (const DesignedElement& element : table->elements) {
        // An element that has a table of its own contributes that table's order in its row's
        // place, whatever its own focus value.
        if (table_of(element.widget) != tables.end()) {
            order += FocusOrder(tables, *element.widget);
        } else if (element.focus == Focus::InOrder) {
            order += element.widget;
        }
    }
    return order;
}

DesignedLayout::DesignedLayout(QWidget& container, const QSize& designed_size)
    : QLayout(&container), designed_(designed_size) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

DesignedLayout::~DesignedLayout() = default;

void DesignedLayout::Keep(QWidget* element, Follow follow, ElementRole role) {
    addChildWidget(element);
    // The rectangle kept is the widget's geometry now, not a designed one passed in.
    elements_.push_back(
        {std::make_unique<QWidgetItem>(element), element->geometry(), follow, role});
    invalidate();
}

void DesignedLayout::Keep(const DesignedElement& element) {
    Keep(element.widget, element.follow, element.role);
}

void DesignedLayout::SetLeastGrowth(const QSize& growth) {
    least_growth_ = growth;
    invalidate();
}

void DesignedLayout::addItem(QLayoutItem* item) {
    // An item added the generic way stays where it is.
    elements_.push_back({std::unique_ptr<QLayoutItem>(item), item->geometry(), follow::kStays,
                         ElementRole::Control});
    invalidate();
}

QLayoutItem* DesignedLayout::itemAt(int index) const {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    return elements_[static_cast<size_t>(index)].item.get();
}

QLayoutItem* DesignedLayout::takeAt(int index) {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    const auto at = elements_.begin() + index;
    // Released before erasing, so the caller owns the item and erasing does not delete it.
    QLayoutItem* const item = at->item.release();
    elements_.erase(at);
    return item;
}

int DesignedLayout::count() const {
    return static_cast<int>(elements_.size());
}

// Qt adds the container's own margins (a frame's border and caption) to these sizes; the design
// already holds them.
QSize DesignedLayout::sizeHint() const {
    return WithoutContainerMargins(designed_);
}

QSize DesignedLayout::minimumSize() const {
    // Negative growth lowers the least size: designed 400x300 with growth (0,-100) gives 400x200
    // before margins.
    return WithoutContainerMargins(designed_ + least_growth_);
}

QSize DesignedLayout::WithoutContainerMargins(const QSize& size) const {
    const QWidget* const container = parentWidget();
    // A margin larger than the size would give a negative side; it is held at zero.
    return container != nullptr ? size.shrunkBy(container->contentsMargins()).expandedTo({0, 0})
                                : size;
}

Qt::Orientations DesignedLayout::expandingDirections() const {
    return Qt::Horizontal | Qt::Vertical;
}

void DesignedLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    // A frame gives its layout the room inside its caption and border; the design counts from
    // the frame's corner, so the container's whole size is what counts.
    const QWidget* const container = parentWidget();
    const QSize room = container != nullptr ? container->size() : rect.size();
    for (const Element& element : elements_) {
        QWidget* const widget = element.item->widget();
        // Items without a widget, such as spacers, are left where they are.
        if (widget == nullptr) {
            continue;
        }
        // ElasticRect gets the growth beyond the design: a 500x300 container designed at 400x300
        // passes 100x0.
        widget->setGeometry(arrangement_
                                ? arrangement_(element.role, element.designed, element.follow, room)
                                : ElasticRect(element.designed, element.follow, room - designed_));
    }
}

}  // namespace marrowlake
