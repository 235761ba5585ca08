// The star frame (fraHalvora): a captioned frame that shows every visible star
// of the StarField it is given.
//
// Draws its area in the desktop's active-border colour, an etched border with
// the caption on its top edge at the left (none when the caption is empty),
// and over them every visible star as an antialiased filled circle in its box,
// back to front in StarPaintOrder(), clipped to the frame. A star's box is
// measured in twips from the frame's top-left corner and snapped to pixels by
// the window's TwipsScale. The active-border colour is looked up in the
// palette when painting, so the frame follows a change of desktop scheme.
//
// The frame reads the model only when told that it changed (ModelChanged),
// at most once per display frame (RepaintPacer); it then repaints just the old
// and new boxes of the stars that changed. Painting draws the stars as last
// read, never the model directly, so a tick between the read and the paint
// cannot tear the picture.
#pragma once

#include <array>

#include <QBrush>
#include <QPen>
#include <QRect>
#include <QString>
#include <QWidget>

#include "sim/star_field.h"
#include "ui/repaint_pacer.h"
#include "ui/star_paint_order.h"
#include "ui/toolkit_twips.h"

namespace halvora {

class StarFrame : public QWidget {
  Q_OBJECT

 public:
  StarFrame(const StarField& field, const TwipsScale& scale, QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // The stars changed (a tick, new colours): the picture follows within one
  // display frame.
  void ModelChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // A star as the frame last read it.
  struct ShownStar {
    QRect box;
    // Starts as the background colour, so the first read builds the pen and
    // brush of any other colour.
    Color color = kActiveBorder;
    bool visible = false;
    QPen pen;
    QBrush brush;
  };

  // Pens and brushes of the desktop's colours, rebuilt only when they change.
  struct Inks {
    QColor active_border;
    QBrush background;
    QPen active_border_pen;
    QPen dark_edge;
    QPen light_edge;
    QPen caption;
    QColor dark;
    QColor light;
  };

  void ReadModel();
  void Follow(ShownStar& shown, const Star& star);
  void RefreshInks();
  void PlaceCaption();
  void DrawBorderAndCaption(QPainter& painter) const;
  void DrawStars(QPainter& painter, const QRegion& region) const;

  const StarField& field_;
  TwipsScale scale_;
  QString caption_;
  QRect caption_box_;
  int border_top_ = 0;
  std::array<ShownStar, kStarCount> shown_{};
  Inks inks_;
  RepaintPacer pacer_;
};

}  // namespace halvora
