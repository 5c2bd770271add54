// What the window shows a screen reader, through Qt's accessibility
// interfaces: every focusable control a unique name with its caption and
// unit, the counts their value and range, the report a name, no window-like
// container around the buttons, the site link as a link with a press action,
// lists that are neither editable nor read-only, nothing of a closed section
// showing, and a notice of each new report that leaves the focus where it is
// (none after a refused run).

#include <QAccessible>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>

#include <stdexcept>

#include "form_fixture.h"
#include "ui/widgets/count_spin_edit.h"
#include "ui/widgets/list_box.h"

using tavrolen::test::FocusedControl;
using tavrolen::test::FocusOn;
using tavrolen::test::FormFixture;

namespace {

QAccessibleInterface* Interface(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// Every showing interface below `root`, depth first (a closed list's items
// are not showing).
void Collect(QAccessibleInterface* root, QList<QAccessibleInterface*>& all) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child != nullptr && !child->state().invisible) {
            all << child;
            Collect(child, all);
        }
    }
}

QString Describe(QAccessibleInterface* iface) {
    return iface->object() != nullptr ? iface->object()->objectName()
                                      : QString::fromLatin1(qAccessibleRoleString(iface->role()));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanup() { fixture_.reset(); }

    void FocusableControlsHaveUniqueNames() {
        QList<QAccessibleInterface*> all;
        Collect(Interface(&fixture_->form()), all);
        QSet<QString> names;
        int focusable = 0;
        for (QAccessibleInterface* iface : all) {
            const QAccessible::State state = iface->state();
            if (!state.focusable) {
                continue;
            }
            ++focusable;
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(Describe(iface)));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
        }
        // The fields of the walls and the block, the three counts, the two
        // buttons, the link and the report at start.
        QVERIFY2(focusable >= 20, qPrintable(QString::number(focusable)));
    }

    void NamesCarryCaptionSectionAndUnit_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("building length") << "Edit_b"
                                         << "Длина строения, м";
        QTest::newRow("block length") << "Edit_BrickLong"
                                      << "Длина, мм";
        QTest::newRow("block price") << "Edit_BrickPrice"
                                     << "Цена, р";
        QTest::newRow("wall thickness") << "ComboBox_WallThickness"
                                        << "Толщина стен, бл.";
        QTest::newRow("joint") << "ComboBox_SolutionThickness"
                               << "Толщина раствора в кладке, мм";
        QTest::newRow("mesh") << "ComboBox_Masonrymesh"
                              << "Кладочная сетка";
        QTest::newRow("block list") << "ComboBox_Brick"
                                    << "Размеры — Блок";
        QTest::newRow("window list") << "ComboBox_Window"
                                     << "Размеры — Оконные проемы";
        QTest::newRow("door list") << "ComboBox_Door"
                                   << "Размеры — Дверные проемы";
        QTest::newRow("gable count") << "CSpinEdit_FrontCount"
                                     << "Количество фронтонов, шт";
        QTest::newRow("walls box") << "CheckBox_S"
                                   << "Ввести общую площадь — Периметр ограждающих конструкций";
        QTest::newRow("walls total") << "Edit_S"
                                     << "Общая площадь — Периметр ограждающих конструкций, м2";
        QTest::newRow("window box") << "CheckBox_WindowS"
                                    << "Ввести общую площадь — Оконные проемы";
        QTest::newRow("window total") << "Edit_WindowS"
                                      << "Общая площадь — Оконные проемы, м2";
        QTest::newRow("report") << "RichEdit"
                                << "Отчет";
        QTest::newRow("calculate") << "ButtonCalc"
                                   << "Расчитать";
        // Screen readers read a caption label in place of the name.
        QTest::newRow("block length's label") << "Label9"
                                              << "Длина, мм";
        QTest::newRow("window count's label") << "Label31"
                                              << "Количество окон, шт";
    }
    void NamesCarryCaptionSectionAndUnit() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QAccessibleInterface* iface = Interface(fixture_->Get(control.toLatin1().constData()));
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // A list's entry is its value, not its name.
    void ListEntryIsTheValue() {
        QAccessibleInterface* list = Interface(fixture_->Get("ComboBox_Brick"));
        QCOMPARE(list->role(), QAccessible::ComboBox);
        QCOMPARE(list->text(QAccessible::Value),
                 QStringLiteral("390*190*188 (стеновой пустотелый М50)"));
        QVERIFY(list->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    }

    // Orca calls a list "editable" when the list or a child of it is an
    // editable text; a read-only one it calls "read only". A list is neither:
    // closed it has no child, open its one child is the entries' view.
    void ListsAreNeitherEditableNorReadOnly() {
        const auto lists = fixture_->form().findChildren<tavrolen::ListBox*>();
        QVERIFY(lists.size() >= 6);
        for (tavrolen::ListBox* list : lists) {
            const QByteArray which = list->objectName().toLatin1();
            QAccessibleInterface* iface = Interface(list);
            QVERIFY2(!iface->state().editable && !iface->state().readOnly, which);
            QVERIFY2(iface->textInterface() != nullptr, which);
            QCOMPARE(iface->childCount(), 0);
            list->showPopup();
            QCOMPARE(iface->childCount(), 1);
            QAccessibleInterface* view = iface->child(0);
            QVERIFY2(view->role() == QAccessible::List, which);
            QVERIFY2(!view->state().editable, which);
            list->hidePopup();
            QCOMPARE(iface->childCount(), 0);
        }
    }

    // Screen readers split a line at the runs of text attributes: each
    // field's text is one run, whatever offset is asked for.
    void TextIsOneRunOfAttributes_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("block length, 390") << "Edit_BrickLong"
                                           << "390";
        QTest::newRow("block weight, one digit") << "Edit_BrickWeight"
                                                 << "9";
        QTest::newRow("block list") << "ComboBox_Brick"
                                    << "390*190*188 (стеновой пустотелый М50)";
    }
    void TextIsOneRunOfAttributes() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QAccessibleTextInterface* iface =
            Interface(fixture_->Get(control.toLatin1().constData()))->textInterface();
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->text(0, iface->characterCount()), text);
        for (int offset = 0; offset < text.size(); ++offset) {
            int start = -1;
            int end = -1;
            iface->attributes(offset, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, static_cast<int>(text.size())));
        }
    }

    void CountsReportValueAndRange() {
        auto* count = fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_WindowCount");
        count->setText(QStringLiteral("12"));
        QAccessibleValueInterface* value = Interface(count)->valueInterface();
        QVERIFY(value != nullptr);
        QCOMPARE(value->currentValue().toInt(), 12);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 9999);
    }

    void ButtonsSitInAPlainContainer() {
        for (const char* name : {"ButtonCalc", "ButtonPrint", "LabelSite"}) {
            QAccessibleInterface* iface = Interface(fixture_->Get(name));
            for (QAccessibleInterface* up = iface->parent(); up != nullptr; up = up->parent()) {
                if (up->object() == &fixture_->form()) {
                    break;
                }
                const QAccessible::Role role = up->role();
                QVERIFY2(role != QAccessible::Window && role != QAccessible::Border &&
                             role != QAccessible::Dialog,
                         qPrintable(up->object()->objectName()));
            }
        }
    }

    void SiteLinkIsALink() {
        QAccessibleInterface* link = Interface(fixture_->Get("LabelSite"));
        QCOMPARE(link->role(), QAccessible::Link);
        QVERIFY(link->state().focusable);
        QVERIFY(!link->text(QAccessible::Name).isEmpty());
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fixture_->openedUrls().size(), 1);
    }

    void ClosedSectionsShowOnlyTheirCount() {
        auto* count = fixture_->Get<tavrolen::CountSpinEdit>("CSpinEdit_FrontCount");
        for (const char* name : {"Edit_FrontWidth", "CheckBox_FrontS", "Edit_FrontS"}) {
            QVERIFY2(Interface(fixture_->Get(name))->state().invisible, name);
        }
        QVERIFY(!Interface(count)->state().invisible);
        count->setText(QStringLiteral("1"));
        for (const char* name : {"Edit_FrontWidth", "CheckBox_FrontS", "Edit_FrontS"}) {
            QTRY_VERIFY2(!Interface(fixture_->Get(name))->state().invisible, name);
        }
        count->setText(QStringLiteral("0"));
        QTRY_VERIFY(Interface(fixture_->Get("Edit_FrontLong"))->state().invisible);
    }

    // A calculation shows a notification with a new name; the focus stays
    // in the field where Enter was pressed. (Qt sends accessibility events
    // only with an active screen-reader bridge: the X11 window test watches
    // the events themselves.)
    void NewReportIsAnnounced() {
        QObject* notice = nullptr;
        QVERIFY(FocusOn(fixture_->Get("Edit_h")));
        QTest::keyClick(fixture_->Get("Edit_h"), Qt::Key_Return);
        QVERIFY(!fixture_->ReportLines().isEmpty());
        QList<QAccessibleInterface*> all;
        Collect(Interface(&fixture_->form()), all);
        for (QAccessibleInterface* iface : all) {
            if (iface->role() == QAccessible::Notification) {
                notice = iface->object();
            }
        }
        QVERIFY2(notice != nullptr, "no notification is showing");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notice);
        // 27 lines, the last one empty: it is not counted.
        QCOMPARE(fixture_->ReportLines().size(), 27);
        QCOMPARE(fixture_->ReportLines().last(), QString());
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Отчет обновлен, строк: 26"));
        QVERIFY(!iface->state().focusable);
        QCOMPARE(FocusedControl(), QStringLiteral("Edit_h"));
    }

    // A run leaves the caret on the report's first line, where reading
    // starts. (That the lines go in with one insertion, which a screen
    // reader does not drop as a flood, scripts/test-screen-reader hears.)
    void ReportCaretOnTheFirstLine() {
        auto* report = fixture_->Get<QTextEdit>("RichEdit");
        QVERIFY(FocusOn(fixture_->Get("Edit_h")));
        QTest::keyClick(fixture_->Get("Edit_h"), Qt::Key_Return);
        QCOMPARE(fixture_->ReportLines().size(), 27);
        QCOMPARE(report->textCursor().position(), 0);
    }

    // A refused run empties the report: no notice claims a new one, nor is
    // the last run's notice left standing.
    void RefusedRunIsNotAnnounced() {
        QWidget* height = fixture_->Get("Edit_h");
        QVERIFY(FocusOn(height));
        QTest::keyClick(height, Qt::Key_Return);
        QVERIFY(ShowingNotice() != nullptr);
        tavrolen::test::TypeOver(height, QStringLiteral("abc"));
        QTest::keyClick(height, Qt::Key_Return);
        QCOMPARE(fixture_->errors().size(), 1);
        QVERIFY(fixture_->ReportLines().isEmpty());
        QCOMPARE(ShowingNotice(), nullptr);
    }

  private:
    QObject* ShowingNotice() {
        QList<QAccessibleInterface*> all;
        Collect(Interface(&fixture_->form()), all);
        for (QAccessibleInterface* iface : all) {
            if (iface->role() == QAccessible::Notification) {
                return iface->object();
            }
        }
        return nullptr;
    }

    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
