// The Qt window against the shared control table (form/form_table.h), which
// the Win32 window is built from too: every control of the table is the
// window's widget of that name, of its kind, in its section, at its designed
// place, with its texts, hint, caption buddy, list entries and start state,
// and the window's Tab order is the table's. A control that one window would
// show differently from the other fails here.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "form/form_table.h"
#include "form/presets.h"
#include "form/section_modes.h"
#include "form_fixture.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/count_spin_edit.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/list_box.h"

using tavrolen::form::Control;
using tavrolen::form::Kind;
using tavrolen::test::FormFixture;

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsOfKind(QWidget* w, Kind kind) {
    switch (kind) {
        case Kind::Section:
            return qobject_cast<QGroupBox*>(w) != nullptr ||
                   w->objectName() == QLatin1String("Panel1");
        case Kind::Label:
            return qobject_cast<QLabel*>(w) != nullptr &&
                   qobject_cast<tavrolen::ClickLabel*>(w) == nullptr;
        case Kind::Field:
            return qobject_cast<tavrolen::FieldEdit*>(w) != nullptr;
        case Kind::Count:
            return qobject_cast<tavrolen::CountSpinEdit*>(w) != nullptr;
        case Kind::List:
            return qobject_cast<tavrolen::ListBox*>(w) != nullptr;
        case Kind::CheckBox:
            return qobject_cast<QCheckBox*>(w) != nullptr;
        case Kind::Button:
            return qobject_cast<QPushButton*>(w) != nullptr;
        case Kind::Link:
            return qobject_cast<tavrolen::ClickLabel*>(w) != nullptr;
        case Kind::Bevel:
            return qobject_cast<QFrame*>(w) != nullptr &&
                   static_cast<QFrame*>(w)->frameShape() == QFrame::HLine;
        case Kind::Report:
            return qobject_cast<QTextEdit*>(w) != nullptr;
    }
    return false;
}

// The text the table holds for a widget: caption, start text or title.
QString ShownText(QWidget* w) {
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        return box->title();
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text();
    }
    if (auto* count = qobject_cast<QAbstractSpinBox*>(w)) {
        return count->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text();
    }
    if (auto* report = qobject_cast<QTextEdit*>(w)) {
        return report->toPlainText();
    }
    return {};
}

// The text as the window opens: the designed one, unless the start entry of
// a preset list writes the field.
QString TextAtStart(const Control& c) {
    std::string_view text = c.text;
    for (const tavrolen::form::PresetList& list : tavrolen::form::kPresetLists) {
        const auto move = tavrolen::form::PresetMoveFor(list, list.startEntry);
        for (const auto& write : move.Writes()) {
            if (write.control == c.name) {
                text = write.text;
            }
        }
    }
    return Text(text);
}

// Enabled as the window opens: every section in its start state (count 0,
// box clear), every other control enabled.
bool EnabledAtStart(std::string_view name) {
    for (const auto& rule : tavrolen::form::SectionRules()) {
        for (std::string_view control :
             {rule.count, rule.totalAreaBox, rule.totalArea, std::string_view(rule.group)}) {
            if (control == name) {
                return tavrolen::form::EnabledInState(rule, name, 0, false);
            }
        }
        for (const auto& list : {rule.openedByCount, rule.dimensions}) {
            for (std::string_view control : list) {
                if (control == name) {
                    return tavrolen::form::EnabledInState(rule, name, 0, false);
                }
            }
        }
    }
    return true;
}

}  // namespace

class FormTableTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanup() { fixture_.reset(); }

    void EveryControlIsTheWindowsWidget() {
        for (const Control& c : tavrolen::form::Controls()) {
            const QString name = Text(c.name);
            QWidget* w = fixture_->form().findChild<QWidget*>(name);
            QVERIFY2(w != nullptr, qPrintable(QStringLiteral("no widget ") + name));
            QVERIFY2(IsOfKind(w, c.kind),
                     qPrintable(name + QStringLiteral(" is not of the table's kind")));

            if (c.kind == Kind::Section) {
                QCOMPARE(w->height(), c.place.height);
            } else if (c.kind != Kind::Report) {
                QCOMPARE(w->parentWidget()->objectName(), Text(c.section));
                // The site label is sized to the site address, which the form
                // does not hold: only its corner is designed.
                const QRect place(c.place.x, c.place.y, c.place.width, c.place.height);
                if (c.kind == Kind::Link) {
                    QCOMPARE(w->pos(), place.topLeft());
                } else {
                    QCOMPARE(w->geometry(), place);
                }
            }
            if (c.kind != Kind::Link) {
                QCOMPARE(ShownText(w), TextAtStart(c));
            }
            QCOMPARE(w->toolTip(), Text(c.hint));
            if (auto* label = qobject_cast<QLabel*>(w)) {
                QCOMPARE(label->buddy() != nullptr ? label->buddy()->objectName() : QString(),
                         Text(c.buddy));
            } else {
                QVERIFY(c.buddy.empty());
            }
            if (auto* list = qobject_cast<QComboBox*>(w)) {
                QStringList entries;
                for (std::string_view entry : c.entries) {
                    entries << Text(entry);
                }
                QStringList shown;
                for (int i = 0; i < list->count(); ++i) {
                    shown << list->itemText(i);
                }
                QCOMPARE(shown, entries);
                QCOMPARE(list->currentIndex(), c.startEntry);
            } else {
                QVERIFY(c.entries.empty());
                QCOMPARE(c.startEntry, -1);
            }
            if (auto* box = qobject_cast<QCheckBox*>(w)) {
                QCOMPARE(box->isChecked(), c.checked);
            }
            QVERIFY2(w->isEnabled() == EnabledAtStart(c.name),
                     qPrintable(name + (w->isEnabled() ? QStringLiteral(" is enabled")
                                                       : QStringLiteral(" is disabled"))));
        }
    }

    // Every widget of the window that Tab can reach, in focus-chain order
    // from the first field around to it again, is the table's Tab order.
    void TabOrderIsTheTables() {
        QWidget* first = fixture_->Get("Edit_b");
        QStringList chain;
        QWidget* w = first;
        do {
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->focusProxy() == nullptr &&
                !w->objectName().startsWith(QLatin1String("qt_"))) {
                chain << w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w != first && chain.size() <= 100);
        QStringList table;
        for (std::string_view name : tavrolen::form::TabOrder()) {
            table << Text(name);
        }
        QCOMPARE(chain, table);
        for (const Control& c : tavrolen::form::Controls()) {
            QCOMPARE(c.tabOrder, static_cast<int>(table.indexOf(Text(c.name))));
        }
    }

    // Every section of the input panel and every widget a section holds is
    // in the table: the window shows no control that the other window lacks.
    void NoControlIsLeftOut() {
        QWidget* stack = fixture_->Get("ScrollBox1Contents");
        QStringList missing;
        for (QWidget* section : stack->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QList<QWidget*> controls = section->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            controls.prepend(section);
            for (QWidget* w : controls) {
                const QString name = w->objectName();
                if (!name.startsWith(QLatin1String("qt_")) &&
                    tavrolen::form::FindControl(name.toStdString()) == nullptr) {
                    missing << (name.isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                               : name);
                }
            }
        }
        QCOMPARE(missing, QStringList());
    }

    void FrameIsTheWindows() {
        const tavrolen::form::FormFrame& frame = tavrolen::form::Frame();
        QVERIFY(fixture_->form().windowTitle().startsWith(Text(frame.title) +
                                                          QStringLiteral(". Версия ")));
        auto* inputs = fixture_->Get("ScrollBox1");
        QCOMPARE(inputs->minimumWidth(), frame.inputPanelWidth);
        QCOMPARE(inputs->maximumWidth(), frame.inputPanelWidth);
        const QMargins in = fixture_->Get("ScrollBox1Contents")->layout()->contentsMargins();
        QCOMPARE(in, QMargins(frame.inputMargins.left, frame.inputMargins.top,
                              frame.inputMargins.right, frame.inputMargins.bottom));
        const QMargins report = fixture_->Get("ScrollBox2Contents")->layout()->contentsMargins();
        QCOMPARE(report, QMargins(frame.reportMargins.left, frame.reportMargins.top,
                                  frame.reportMargins.right, frame.reportMargins.bottom));
    }

  private:
    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(FormTableTest)
#include "window_table_test.moc"
