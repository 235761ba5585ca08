// The star frame (fraHalvora): a captioned frame that shows every visible star
// of the StarField it is given.
//
// Draws what ui/logic/frame_scene.h describes: its area in the desktop's
// active-border colour, every visible star as an antialiased filled circle
// in its box, back to front, clipped to the inside of the border, and over
// them an etched border with the caption on its top edge at the left (none
// when the caption is empty), so that no star ever cuts the outline or the
// caption. A star's box is measured in twips from the frame's top-left
// corner and snapped to pixels at the window's TwipsScale. The active-border
// colour is looked up in the palette when painting, so the frame follows a
// change of desktop scheme.
//
// The frame reads the model only when told that it changed (ModelChanged,
// at most once per display frame: the window's timer batches faster ticks);
// it then repaints just the boxes the scene lists as changed. Painting draws
// the stars as last read, never the model directly, so a tick between the
// read and the paint cannot tear the picture. Each look of star is drawn
// once as a sprite (StarSprites) and painting copies sprites.
//
// Two ways of drawing, chosen once when the frame is made (FrameSurface):
// on an X server with RENDER the server draws the frame in a native window
// of its own (ServerSurface); everywhere else (Wayland, the offscreen
// platform, an X server without RENDER) Qt's painter draws it into the
// backing store (PaintedSurface). Both follow the same FrameScene, sprites
// and chrome, and both say when a picture went out (Drawn).
#pragma once

#include <memory>

#include <QImage>
#include <QString>
#include <QWidget>

#include "sim/star_field.h"
#include "ui/toolkit/twips_scale.h"
#include "ui/window/frame_surface.h"

namespace halvora {

class StarFrame : public QWidget {
  Q_OBJECT

 public:
  StarFrame(const StarField& field, const TwipsScale& scale, QWidget* parent = nullptr);

  QString Caption() const { return content_.caption; }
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
  // Whether the X server draws the frame (above). Once the frame has been
  // on a screen of a fractional device pixel ratio, Qt paints it for good.
  bool DrawnByServer() const { return surface_->DrawnByServer(); }

  // Drawn natively, the frame has no paint engine of Qt's.
  QPaintEngine* paintEngine() const override;

  // The whole frame as Qt's painter draws it, at the screen's device pixel
  // ratio: what either way of drawing must show.
  QImage PaintedByQt() const;

 signals:
  // A picture of the frame went out to the screen (a read of the model, an
  // expose, a repaint), whichever way it is drawn.
  void Drawn();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ReadModel();
  // Takes the palette's colours; whether they changed.
  bool RefreshInks();
  // The scene's geometry from the widget's size, font and caption.
  void PlaceFrame();

  const StarField& field_;
  TwipsScale scale_;
  bool seen_ = true;
  // The model changed while nobody could see the frame.
  bool behind_ = false;
  FrameContent content_;
  std::unique_ptr<FrameSurface> surface_;
};

}  // namespace halvora
