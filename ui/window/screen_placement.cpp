/*
 * Fits the window, frame included, to the available area of its screen. PlaceAtDesign belongs
 * before KeepOnScreen, because placing reads the minimum size it sets. KeepOnScreen places at
 * once, then again on each show and on the first exposure after it, when the real frame margins
 * can be known.
 */
#include "ui/window/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "form/window_placement.h"

namespace tavrolen {

namespace {

// A centre that lies off every screen finds none, hence the fallbacks.
QScreen* ScreenOf(const QWidget& window) {
    if (QScreen* screen = QGuiApplication::screenAt(window.geometry().center())) {
        return screen;
    }
    return window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
}

void Place(QWidget& window) {
    QScreen* screen = ScreenOf(window);
    if (screen == nullptr || window.isMaximized() || window.isFullScreen()) {
        return;
    }
    // Before the native window exists the margins count as zero.
    const QMargins margins =
        window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
    // pos() includes the frame but size() does not: a client of 800x600 with margins 1, 30, 1, 1
    // gives a frame of 802x631.
    const QRect frame(window.pos(), window.size().grownBy(margins));
    const QRect placed =
        PlacedFrame(frame, margins, screen->availableGeometry(), window.minimumSize());
    if (placed == frame) {
        return;
    }
    window.resize(placed.size().shrunkBy(margins));
    window.move(placed.topLeft());
}

// Places the window again once it is on the screen with its frame.
class PlaceWhenExposed final : public QObject {
  public:
    explicit PlaceWhenExposed(QWidget& window) : QObject(&window), window_(window) {}

    // Clearing pending_ stops later exposures from moving a window the user has since placed.
    // Removing the filter first keeps it registered once across repeated shows.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            Place(window_);
            pending_ = true;
            if (QWindow* handle = window_.windowHandle()) {
                handle->removeEventFilter(this);
                handle->installEventFilter(this);
            }
        } else if (watched != &window_ && event->type() == QEvent::Expose && pending_ &&
                   window_.windowHandle() != nullptr && window_.windowHandle()->isExposed()) {
            pending_ = false;
            Place(window_);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& window_;
    bool pending_ = false;
};

}  // namespace

// The minimum is a client size, so it grows by the margins to compare with the frame.
QRect PlacedFrame(const QRect& frame, const QMargins& margins, const QRect& available,
                  const QSize& minimum) {
    const QSize least = minimum.grownBy(margins);
    const form::AxisSpan x =
        form::FitAxis({frame.x(), frame.width()}, available.x(), available.width(), least.width());
    const form::AxisSpan y = form::FitAxis({frame.y(), frame.height()}, available.y(),
                                           available.height(), least.height());
    return {x.start, y.start, x.extent, y.extent};
}

void PlaceAtDesign(QWidget& window) {
    window.setMinimumSize(form::kLeastClientWidth, form::kLeastClientHeight);
    window.move(form::kDesignedLeft, form::kDesignedTop);
}

// The window owns the filter as its parent.
void KeepOnScreen(QWidget& window) {
    Place(window);
    window.installEventFilter(new PlaceWhenExposed(window));
}

}  // namespace tavrolen
