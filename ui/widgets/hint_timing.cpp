/*
 * Applies both delays application-wide: a proxy style answers the wake-up query, and an event
 * filter on the application shows the tool tips itself. SetHintTiming creates whichever of the two
 * is not yet in place and otherwise updates its number. It needs a living QApplication, since both
 * style and filter hang on it.
 */
#include "ui/widgets/hint_timing.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace tavrolen {

namespace {

class HintPauseStyle final : public QProxyStyle {
  public:
    HintPauseStyle(const QString& baseStyle, int pauseMs)
        : QProxyStyle(baseStyle), pause_(pauseMs) {}

    void SetPause(int pauseMs) { pause_ = pauseMs; }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return pause_;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

  private:
    int pause_;
};

// Shows every hint for the chosen time instead of Qt's length-based default.
class HintHidePauseFilter final : public QObject {
  public:
    explicit HintHidePauseFilter(int hidePauseMs) : QObject(qApp), hidePause_(hidePauseMs) {}

    void SetHidePause(int hidePauseMs) { hidePause_ = hidePauseMs; }
    int HidePause() const { return hidePause_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) {
            return QObject::eventFilter(watched, event);
        }
        auto* widget = static_cast<QWidget*>(watched);
        // A widget without a tip, or with a duration of its own, keeps its normal handling; -1 is
        // Qt's mark for an unset duration. ListBox relies on this to show its own hint.
        if (widget->toolTip().isEmpty() || widget->toolTipDuration() >= 0) {
            return QObject::eventFilter(watched, event);
        }
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), hidePause_);
        // Stops the event here, or the widget would show the tip again with Qt's own duration.
        return true;
    }

  private:
    int hidePause_;
};

HintHidePauseFilter* hidePauseFilter = nullptr;

}  // namespace

void SetHintTiming(int pauseMs, int hidePauseMs) {
    // Looking for the style already in place avoids building a new one on each call. setStyle()
    // takes ownership of the new style.
    if (auto* style = dynamic_cast<HintPauseStyle*>(QApplication::style())) {
        style->SetPause(pauseMs);
    } else {
        QApplication::setStyle(new HintPauseStyle(QApplication::style()->name(), pauseMs));
    }
    if (hidePauseFilter == nullptr) {
        hidePauseFilter = new HintHidePauseFilter(hidePauseMs);
        qApp->installEventFilter(hidePauseFilter);
        // The filter is a child of the application and goes with it.
        QObject::connect(hidePauseFilter, &QObject::destroyed, [] { hidePauseFilter = nullptr; });
    } else {
        hidePauseFilter->SetHidePause(hidePauseMs);
    }
}

int HintPause() {
    return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}

int HintHidePause() {
    // Passed on to QToolTip::showText(), -1 selects its length-based time.
    return hidePauseFilter != nullptr ? hidePauseFilter->HidePause() : -1;
}

}  // namespace tavrolen
