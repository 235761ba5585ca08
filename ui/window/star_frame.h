// The star frame (fraHalvora): a captioned frame that shows every visible star
// of the StarField it is given.
//
// Draws its area in the desktop's active-border colour, every visible star as
// an antialiased filled circle in its box, back to front in StarPaintOrder(),
// clipped to the inside of the border, and over them an etched border with
// the caption on its top edge at the left (none when the caption is empty), so
// that no star ever cuts the outline or the caption. A star's box is
// measured in twips from the frame's top-left corner and snapped to pixels by
// the window's TwipsScale. The active-border colour is looked up in the
// palette when painting, so the frame follows a change of desktop scheme.
//
// The frame reads the model only when told that it changed (ModelChanged,
// at most once per display frame: the window's timer batches faster ticks);
// it then repaints just the old and new boxes of the stars that changed.
// Painting draws the stars as last read, never the model directly, so a tick
// between the read and the paint cannot tear the picture.
//
// Drawing an antialiased circle costs far more than copying one, so each
// colour and size of star is drawn once onto a transparent square (a sprite,
// shared by every star that looks the same) and painting copies sprites. A
// star in the background colour with nothing but background beneath it
// cannot be seen: it is neither drawn nor repainted when it comes and goes.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QString>
#include <QWidget>

#include "sim/star_field.h"
#include "ui/logic/banded_union.h"
#include "ui/logic/star_paint_order.h"
#include "ui/toolkit/twips_scale.h"

namespace halvora {

class StarFrame : public QWidget {
  Q_OBJECT

 public:
  StarFrame(const StarField& field, const TwipsScale& scale, QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // The screen's resolution changed: stars and caption are placed afresh.
  void SetScale(const TwipsScale& scale);

  // The stars changed (a tick, new colours): the picture follows with the
  // next paint, or when the frame is next seen.
  void ModelChanged();
  // Whether anyone can see the frame. While nobody can, the model is not
  // read and nothing is painted; being seen again brings the whole picture
  // up to date. Seen until told otherwise.
  void SetSeen(bool seen);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One look of a star: its colour and box size, drawn on a transparent
  // square at the device's resolution.
  struct Sprite {
    Color color = kActiveBorder;
    QSize size;
    qreal device_pixel_ratio = 0.0;
    QPen pen;
    QBrush brush;
    QImage image;
  };

  // A star as the frame last read it.
  struct ShownStar {
    QRect box;
    Color color = kActiveBorder;
    // Visible in the model and able to change the picture.
    bool seen = false;
    int sprite = -1;  // index into sprites_ while seen
    // The twips the box was worked out from (Left, Top, Width, Height): a
    // star that has not moved keeps its box without the arithmetic.
    std::array<float, 4> place{};
  };

  // Pens and brushes of the desktop's colours, rebuilt only when they change.
  struct Inks {
    QColor active_border;
    QBrush background;
    QPen dark_edge;
    QPen light_edge;
    QPen caption;
  };

  void ReadModel();
  void Follow(ShownStar& shown, const Star& star, bool& only_background_beneath);
  // The sprite of a look, drawn now if no star had it yet.
  int SpriteFor(Color color, QSize size);
  void DrawSprite(Sprite& sprite) const;
  // Redraws the sprites after the background colour or the device's
  // resolution changed.
  void RedrawSprites();
  // Inside the border lines: where stars are drawn.
  QRect Interior() const;
  // Inside the border lines and clear of the caption.
  bool InInterior(const QRect& box) const;
  bool RefreshInks();
  void PlaceCaption();
  void DrawBorderAndCaption(QPainter& painter) const;
  // Every seen star that reaches into `area`, back to front, on a device of
  // the given pixel ratio.
  void DrawStars(QPainter& painter, const QRect& area, qreal ratio) const;
  // Makes the next read work out every star's box afresh.
  void ForgetPlaces();
  // Everything inside `area`: the background, the border and caption where
  // they cross it, and the stars over them.
  void DrawArea(QPainter& painter, const QRect& area, qreal ratio) const;
  // Asks for a repaint of `box`, once, with the next flush.
  void AddRepaint(const QRect& box);
  // Hands every box asked for since the last flush to Qt as one region.
  void FlushRepaints();

  const StarField& field_;
  TwipsScale scale_;
  QString caption_;
  QRect caption_box_;
  int border_top_ = 0;
  std::array<ShownStar, kStarCount> shown_{};
  bool seen_ = true;
  // The model changed while nobody could see the frame.
  bool behind_ = false;
  // A handful of looks at most: the level-0 colour and the five level-1
  // colours, at two sizes.
  std::vector<Sprite> sprites_;
  Inks inks_;
  // The boxes the next paint must cover, and their union as handed to Qt.
  std::vector<PixelBox> repaints_;
  QRegion repaint_region_;
  BandedUnion banded_;
  std::vector<QRect> region_rects_;
  // The seen stars, back to front, while a paint runs.
  std::array<std::size_t, kStarCount> painted_{};
  std::size_t painted_count_ = 0;
};

}  // namespace halvora
