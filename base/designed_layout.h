// A designed container's elements as one table that creation, growth, the hover rules and the
// focus order all read, and the layout that keeps them where they were designed at the
// container's designed size and lets them follow its growth (ElasticRect), so a window can be
// resized without moving a single element of its designed look.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QLayout>
#include <QList>

#include "base/elastic_geometry.h"

namespace marrowlake {

// What the pointer shows while the mouse moves over an element.
enum class HoverPointer { Unchanged, Arrow, Hand };

// Whether an element has a place in the focus order, which runs in the order of the rows; an
// element with a table of its own (a frame) gives its place to that table's elements.
enum class Focus { Never, InOrder };

// What an element is to an arrangement that departs from the design: the content (a window's
// list) may take the room that the controls leave.
enum class ElementRole { Control, Content };

// One element of a designed container.
struct DesignedElement {
    QWidget* widget = nullptr;
    const char* name = "";  // its objectName
    QRect designed;         // in the container, counted from its corner, at its designed size
    Follow follow;
    HoverPointer hover = HoverPointer::Unchanged;
    Focus focus = Focus::Never;
    ElementRole role = ElementRole::Control;
};

// A container and its elements, one row each.
struct DesignedTable {
    QWidget* container = nullptr;
    std::vector<DesignedElement> elements;
};

// Names the element and puts it at its designed place.
void PlaceElement(const DesignedElement& element);

// The focus order of the elements of container's table, frames' tables taking their frames'
// places.
QList<QWidget*> FocusOrder(const std::vector<DesignedTable>& tables, const QWidget& container);

class DesignedLayout : public QLayout {
  public:
    // Where an element goes in a container of size room; the default is ElasticRect.
    using Arrangement = std::function<QRect(ElementRole role, const QRect& designed,
                                            const Follow& follow, const QSize& room)>;

    // Becomes container's layout, designed for a container of designed_size. Positions count
    // from the container's own corner, as designed (a frame's caption included).
    DesignedLayout(QWidget& container, const QSize& designed_size);
    ~DesignedLayout() override;

    // Keeps element, a child of the container, at its present rectangle at the designed size.
    void Keep(QWidget* element, Follow follow, ElementRole role = ElementRole::Control);
    // Keeps a row of the container's table at its element's present rectangle.
    void Keep(const DesignedElement& element);
    void SetArrangement(Arrangement arrangement) { arrangement_ = std::move(arrangement); }
    // How much smaller than designed the container may become (negative or zero sides).
    void SetLeastGrowth(const QSize& growth);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

  private:
    QSize WithoutContainerMargins(const QSize& size) const;

    struct Element {
        std::unique_ptr<QLayoutItem> item;
        QRect designed;
        Follow follow;
        ElementRole role;
    };

    QSize designed_;
    QSize least_growth_{0, 0};
    Arrangement arrangement_;
    std::vector<Element> elements_;
};

}  // namespace marrowlake
