// A layout that keeps a container's elements where they were designed at its designed size and
// lets them follow its growth (ElasticRect), so a window can be resized without moving a single
// element of its designed look.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QLayout>

#include "base/elastic_geometry.h"

namespace marrowlake {

class DesignedLayout : public QLayout {
  public:
    // Where an element goes in a container of size room; the default is ElasticRect.
    using Arrangement =
        std::function<QRect(const QRect& designed, const Follow& follow, const QSize& room)>;

    // Becomes container's layout, designed for a container of designed_size. Positions count
    // from the container's own corner, as designed (a frame's caption included).
    DesignedLayout(QWidget& container, const QSize& designed_size);
    ~DesignedLayout() override;

    // Keeps element, a child of the container, at its present rectangle at the designed size.
    void Keep(QWidget* element, Follow follow);
    void SetArrangement(Arrangement arrangement) { arrangement_ = std::move(arrangement); }
    // How much smaller than designed the container may become (negative or zero sides).
    void SetLeastGrowth(const QSize& growth);

    QSize DesignedSize() const { return designed_; }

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
    };

    QSize designed_;
    QSize least_growth_{0, 0};
    Arrangement arrangement_;
    std::vector<Element> elements_;
};

}  // namespace marrowlake
