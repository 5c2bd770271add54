// The window as it opens: texts, lists, enabled states, heights, focus,
// caption, hints and accessible names.

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolTip>

#include "form/site_link.h"
#include "form_fixture.h"
#include "ui/version/version.h"
#include "ui/widgets/count_spin_edit.h"
#include "ui/widgets/hint_timing.h"

using tavrolen::CountSpinEdit;
using tavrolen::test::FormFixture;

namespace {

// Compares the freshly opened window with tables of expected values, before any input. Most tests
// walk such a table, look each control up by object name and compare one property: text, enabled
// state, height, list entries or hint. Some then go through the form's children as well, so a
// control that is missing from a table is still held to the general rule, such as having no hint
// or having an accessible name. Texts are compared in full, so changing a wording in the window
// means changing it here too.
struct ControlStart {
    // Object name used for the lookup, and also the message when the enabled state differs.
    const char* name;
    const char* text;  // an edit's or count's text, or a list's shown entry
    // Compared with isEnabled, which is also false when a parent widget is disabled.
    bool enabled;
};

// Every input control of the panel, in tab order.
const ControlStart kStartState[] = {
    {"Edit_b", "7", true},
    {"Edit_a", "8", true},
    {"Edit_h", "3", true},
    {"Edit_S", "0", false},
    {"ComboBox_Brick", "390*190*188 (стеновой пустотелый М50)", true},
    {"Edit_BrickLong", "390", true},
    {"Edit_BrickWidth", "190", true},
    {"Edit_BrickHeight", "188", true},
    {"Edit_BrickWeight", "9", true},
    {"Edit_BrickPrice", "0", true},
    {"ComboBox_WallThickness", "0,5", true},
    {"ComboBox_SolutionThickness", "10", true},
    {"ComboBox_Masonrymesh", "Через 5 рядов", true},
    {"CSpinEdit_FrontCount", "0", true},
    {"Edit_FrontWidth", "0", false},
    {"Edit_FrontLong", "0", false},
    {"Edit_FrontS", "0", false},
    {"CSpinEdit_WindowCount", "0", true},
    {"ComboBox_Window", "Свои размеры", false},
    {"Edit_WindowWidth", "0", false},
    {"Edit_WindowHeight", "0", false},
    {"Edit_WindowS", "0", false},
    {"CSpinEdit_DoorCount", "0", true},
    {"ComboBox_Door", "Свои размеры", false},
    {"Edit_DoorWidth", "0", false},
    {"Edit_DoorHeight", "0", false},
    {"Edit_DoorS", "0", false},
};

// Lets one table serve three kinds of control by trying each type in turn. A control of another
// type gives a text that matches no row, so the comparison fails with a readable message instead
// of using a null pointer.
QString ShownText(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text();
    }
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        return list->currentText();
    }
    if (auto* count = qobject_cast<CountSpinEdit*>(control)) {
        return count->text();
    }
    return QStringLiteral("<not an input>");
}

// Collects the entries so that one comparison covers their number, order and wording.
QStringList Items(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

}  // namespace

class StartStateTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test, so what one test does, such as showing a tooltip over an edit,
    // happens to a form the next test does not see.
    void init() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanup() { fixture_.reset(); }

    void TextsAndEnabledStates() {
        for (const ControlStart& row : kStartState) {
            QWidget* control = fixture_->Get(row.name);
            // The table is in UTF-8 because of the Russian entries, so the text is decoded before
            // it is compared.
            QCOMPARE(ShownText(control), QString::fromUtf8(row.text));
            // The disabled rows are the total fields, whose check boxes start clear, and the
            // contents of the three sections, whose counts start at 0.
            QVERIFY2(control->isEnabled() == row.enabled, row.name);
        }
    }

    void CheckBoxesStartClear() {
        const char* boxes[] = {"CheckBox_S", "CheckBox_FrontS", "CheckBox_WindowS",
                               "CheckBox_DoorS"};
        for (const char* name : boxes) {
            auto* box = fixture_->Get<QCheckBox>(name);
            QVERIFY2(!box->isChecked(), name);
            QCOMPARE(box->text(), QStringLiteral("Ввести общую площадь"));
            // Only the walls' box is usable while the sections are closed.
            QCOMPARE(box->isEnabled(), QByteArray(name) == "CheckBox_S");
        }
    }

    void GroupHeights() {
        // The three sections start closed at 42 pixels, with only the count row in view. The six
        // heights add up to 553; LayoutTest builds its 563 pixels and its scroll range on them, so
        // a change here moves those numbers too.
        const std::pair<const char*, int> heights[] = {
            {"GroupBox1", 125},      {"GroupBox6", 265},    {"GroupBox_Front", 42},
            {"GroupBox_Window", 42}, {"GroupBox_Door", 42}, {"Panel1", 37},
        };
        for (const auto& [name, height] : heights) {
            QCOMPARE(fixture_->Get(name)->height(), height);
        }
    }

    void ListItems() {
        // The order matters beyond the display: the index of an entry is the number by which the
        // presets are looked up, and index 0 stands for own sizes in the block, window and door
        // lists.
        QCOMPARE(Items(fixture_->Get<QComboBox>("ComboBox_Brick")),
                 QStringList({"Свои размеры", "390*190*188 (стеновой пустотелый М50)",
                              "390*190*188 (стеновой пустотелый М75)",
                              "390*190*188 (стеновой полнотелый М50)",
                              "390*190*188 (стеновой полнотелый М75)",
                              "390*190*80 (перегородочный пустотелый М50)",
                              "390*190*90 (перегородочный пустотелый М50)"}));
        // The form opens on the first preset, not on own sizes, which fits the 390, 190, 188 and 9
        // in the start table.
        QCOMPARE(fixture_->Get<QComboBox>("ComboBox_Brick")->currentIndex(), 1);
        QCOMPARE(Items(fixture_->Get<QComboBox>("ComboBox_Window")),
                 QStringList({"Свои размеры", "1,15 х 1,90 м Одностворчатые",
                              "0,85 х 1,15 м Одностворчатые", "1,15 х 1,90 м Двустворчатые",
                              "1,30 х 2,20 м Двустворчатые", "1,50 х 1,90 м Двустворчатые",
                              "2,40 х 2,10 м Трехстворчатые"}));
        // Door names have a decimal point, window names a comma. Both are compared as plain text,
        // so the two styles may not be mixed up.
        QCOMPARE(Items(fixture_->Get<QComboBox>("ComboBox_Door")),
                 QStringList({"Свои размеры", "0.6 x 2", "0.7 x 2", "0.8 x 2"}));
        QCOMPARE(Items(fixture_->Get<QComboBox>("ComboBox_WallThickness")),
                 QStringList({"0,5", "1", "1,5", "2", "2,5"}));
        QCOMPARE(Items(fixture_->Get<QComboBox>("ComboBox_SolutionThickness")),
                 QStringList({"2", "5", "7", "10", "15", "20"}));
        QCOMPARE(Items(fixture_->Get<QComboBox>("ComboBox_Masonrymesh")),
                 QStringList({"Каждый ряд", "Через 1 ряд", "Через 2 ряда", "Через 3 ряда",
                              "Через 4 ряда", "Через 5 рядов"}));
        // Pick-only lists: the user cannot type into any of them.
        for (QComboBox* list : fixture_->form().findChildren<QComboBox*>()) {
            // Goes through the lists found in the form and not through a table, so a list added
            // later is checked as well.
            QVERIFY2(!list->isEditable(), qPrintable(list->objectName()));
        }
    }

    void ReportEmptyAndFocusInFirstField() {
        QVERIFY(fixture_->Get<QTextEdit>("RichEdit")->document()->isEmpty());
        // Edit_b is the first row of the start table, which is in tab order, so typing can begin
        // without a click.
        QCOMPARE(tavrolen::test::FocusedControl(), QStringLiteral("Edit_b"));
    }

    void CaptionCarriesVersion() {
        // Every program with the window carries the release's version record.
        QCOMPARE(QString::fromStdString(tavrolen::ReadVersionText()), QStringLiteral("1.0.0.1"));
        // The caption ends with the same version as the record read above. Both are written out
        // here, so a new version number has to be entered in both places.
        QCOMPARE(fixture_->form().windowTitle(),
                 QStringLiteral("Калькулятор керамзитобетонных блоков. Версия 1.0.0.1"));
        QCOMPARE(fixture_->form().objectName(), QStringLiteral("FormCalc"));
    }

    void Hints() {
        // The closing line shared by the hints about sizes; it is appended to them so that the
        // unit reads the same everywhere.
        const QString metres = QStringLiteral("Единицы измерения — метры.");
        const std::pair<const char*, QString> hints[] = {
            {"Edit_a", "Введите параметр ширина строения (по наружной стороне стены).\n" + metres},
            {"Edit_b", "Введите параметр длина строения (по наружной стороне стены).\n" + metres},
            {"Edit_h",
             "Введите параметр высота конструкции по углам.\nВ случае если высота стен разная, "
             "укажите среднюю высоту (сложите высоты стен и поделите на их количество).\n" +
                 metres},
            {"ComboBox_SolutionThickness",
             "Выберите толщину раствора в кладке.\nЗависти от геометрии блока (на сколько он "
             "ровный) и вида кладки."},
            {"ComboBox_Masonrymesh",
             "Кладочная сетка необходима для усиления несущей способности стены.\nНе "
             "обязательный параметр.\nПо умолчнанию расчитывается через каждые 5 рядов."},
            {"CSpinEdit_FrontCount",
             "При желании учесть фронтоны введите их количестово, если фронтоны учитывать не "
             "надо, оставьте значение \"0\"."},
            {"Edit_FrontWidth", "Введите параметр ширина фронтона.\n" + metres},
            {"Edit_FrontLong", "Введите параметр длина фронтона.\n" + metres},
            {"CSpinEdit_WindowCount",
             "При желании учесть окна введите их количестово, если окна учитывать не надо, "
             "оставьте значение \"0\"."},
            {"ComboBox_Window",
             "Выберете размеры окон.\nЕсли необходимых размеров нет, введите свои значения "
             "ниже.\n" +
                 metres},
            {"CSpinEdit_DoorCount",
             "При желании учесть дверные проемы введите их количестово, если дверные проемы "
             "учитывать не надо, оставьте значение \"0\"."},
            {"ComboBox_Door",
             "Выберете размеры дверных проемов.\nЕсли необходимых размеров нет, введите свои "
             "значения ниже.\n" +
                 metres},
            {"CheckBox_FrontS",
             "Если у вас фронтоны в форме трапеции, то введите их общую площадь."},
            {"CheckBox_WindowS", "Если у вас окна разных размеров, то введите их общую площадь."},
            {"CheckBox_DoorS", "Если у вас двери разных размеров, то введите их общую площадь."},
        };
        QStringList hinted;
        for (const auto& [name, hint] : hints) {
            // An exact comparison, including the line breaks inside a hint.
            QCOMPARE(fixture_->Get(name)->toolTip(), hint);
            // Remembers the names that have a row, for the search through the remaining widgets.
            hinted << QString::fromLatin1(name);
        }
        for (QWidget* control : fixture_->form().findChildren<QWidget*>()) {
            // Any other widget must have an empty tooltip, so giving a control a new hint without
            // adding a row fails here. Widgets without an object name are covered too.
            // ComboBox_Brick has no row: the full name it shows for a cut entry comes from its
            // HintText, not from the toolTip property.
            if (!hinted.contains(control->objectName())) {
                QVERIFY2(control->toolTip().isEmpty(), qPrintable(control->objectName()));
            }
        }
    }

    void HintTimingAndDisplay() {
        QCOMPARE(tavrolen::HintPause(), 250);
        QCOMPARE(tavrolen::HintHidePause(), 5000);
        auto* edit = fixture_->Get("Edit_a");
        const QPoint at = edit->rect().center();
        // Sends the tooltip request directly instead of resting the mouse over the field, so the
        // test need not wait for the pause. The event can live on the stack because sendEvent
        // delivers it before returning and does not take ownership.
        QHelpEvent hint(QEvent::ToolTip, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &hint);
        // Showing may take a moment, so the text is read only once the tooltip is up.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), edit->toolTip());
        // Qt has one tooltip for the whole program, so it is dismissed here and not left for the
        // next test.
        QToolTip::hideText();
    }

    void SiteLabel() {
        auto* label = fixture_->Get<QLabel>("LabelSite");
        // The address is passed with its length and compared with the same constant the program
        // uses, so it is not repeated in the test.
        QCOMPARE(label->text(), QString::fromUtf8(tavrolen::form::kSiteAddress.data(),
                                                  tavrolen::form::kSiteAddress.size()));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        // This position lies outside the caption columns at x 18 and 308, which is why RowGrid in
        // LayoutTest leaves this label out.
        QCOMPARE(label->pos(), QPoint(200, 13));
    }

    // Each caption label is its field's buddy: screen readers announce the
    // caption with the field (as its label and as the start of its name).
    void CaptionsLabelTheirFields() {
        // A sample with fields from each section and of each input type; the loop at the end of
        // the test covers the remaining inputs with a weaker rule.
        const std::pair<const char*, const char*> captions[] = {
            {"Edit_b", "Длина строения"},
            {"Edit_h", "Высота конструкции по углам"},
            {"ComboBox_Brick", "Размеры"},
            {"Edit_BrickPrice", "Цена"},
            {"ComboBox_Masonrymesh", "Кладочная сетка"},
            {"CSpinEdit_FrontCount", "Количество фронтонов"},
            {"Edit_WindowHeight", "Высота окна"},
            {"Edit_DoorWidth", "Ширина двери"},
        };
        for (const auto& [control, caption] : captions) {
            // Asks for the interface that Qt gives to assistive tools. Qt keeps and owns it, so it
            // is not deleted here.
            QAccessibleInterface* field =
                QAccessible::queryAccessibleInterface(fixture_->Get(control));
            QVERIFY2(field != nullptr, control);
            QStringList labels;
            // Each relation is a pair of the other object's interface and the kind of relation;
            // first is therefore the label, and its name is what gets announced.
            for (const auto& relation : field->relations(QAccessible::Label)) {
                labels << relation.first->text(QAccessible::Name);
            }
            // The group box labels its fields too. A caption label reads
            // with the field's unit, as its name does.
            const QString name = field->text(QAccessible::Name);
            // Two forms are accepted: a label that reads exactly as the caption, or one that
            // equals the field's whole name, with the unit included. A group title alone satisfies
            // neither.
            QVERIFY2(labels.contains(QString::fromUtf8(caption)) || labels.contains(name), control);
            // The name starts with the caption; the unit follows it.
            QVERIFY2(name.startsWith(QString::fromUtf8(caption)), control);
        }
        // Every input field has a caption or a name of its own.
        for (QWidget* control : fixture_->form().findChildren<QWidget*>()) {
            // Picks out the three input types by cast, so labels, buttons and containers are
            // passed over.
            const bool input = qobject_cast<QLineEdit*>(control) != nullptr ||
                               qobject_cast<QComboBox*>(control) != nullptr ||
                               qobject_cast<CountSpinEdit*>(control) != nullptr;
            // Names starting with qt_ belong to parts Qt creates itself, such as the edit inside a
            // spin box. The control around such a part carries the label, so the part is not asked
            // for one.
            if (!input || control->objectName().startsWith(QLatin1String("qt_"))) {
                continue;
            }
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(control);
            // Either is enough: a label tied to the field, or a name set on the control directly.
            QVERIFY2(!field->relations(QAccessible::Label).isEmpty() ||
                         !control->accessibleName().isEmpty(),
                     qPrintable(control->objectName()));
        }
    }

    void WindowIcon() {
        const QIcon icon = fixture_->form().windowIcon();
        QVERIFY(!icon.isNull());
        for (int size : {16, 32, 48, 256}) {
            // actualSize does not go above the size asked for, but returns less when the icon's
            // pictures are smaller. At 256 the check therefore fails if the largest picture is
            // below that size.
            QCOMPARE(icon.actualSize(QSize(size, size)), QSize(size, size));
        }
    }

  private:
    // Created by init and released by cleanup, which Qt Test also runs after a failed test.
    std::unique_ptr<FormFixture> fixture_;
};

// The class is declared in a .cpp file, so the moc output has to be included at the end of this
// same file; without it the test slots would have no meta-object code.
TAVROLEN_UI_TEST_MAIN(StartStateTest)
#include "start_state_test.moc"
