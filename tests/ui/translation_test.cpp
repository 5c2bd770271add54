// Qt's own texts are Russian: the context menus of an edit, of a count field
// and of the report list their actions in Russian.

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTimer>

#include "form_fixture.h"
#include "ui/widgets/count_spin_edit.h"

using tavrolen::test::FormFixture;

namespace {

// Opens the context menu of `widget` as a right click would and returns the
// texts of its actions without accelerator marks and shortcuts, then closes
// it. Some menus run their own event loop, so the menu is read from a timer,
// which closes whatever popup is open before the texts are checked.
QStringList ContextMenuTexts(QWidget* widget) {
    QStringList texts;
    bool read = false;
    const QObject timerOwner;  // a timer still waiting dies with the call
    QTimer::singleShot(0, &timerOwner, [&] {
        const auto closePopups = qScopeGuard([&] {
            for (int i = 0; i < 5 && QApplication::activePopupWidget() != nullptr; ++i) {
                QApplication::activePopupWidget()->close();
            }
            read = true;
        });
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    texts << action->text().remove(u'&').section(u'\t', 0, 0);
                }
            }
        }
    });
    const QPoint centre = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
    if (!QTest::qWaitFor([&] { return read; })) {
        return {};  // no timer ran: the caller sees no menu
    }
    return texts;
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanup() { fixture_.reset(); }

    void ContextMenusAreRussian_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("edit") << "Edit_b"
                              << QStringList{QStringLiteral("Копировать"),
                                             QStringLiteral("Вставить"),
                                             QStringLiteral("Выделить всё")};
        QTest::newRow("count field")
            << "CSpinEdit_FrontCount"
            << QStringList{QStringLiteral("Копировать"), QStringLiteral("Выделить всё")};
        QTest::newRow("report") << "RichEdit"
                                << QStringList{QStringLiteral("Копировать"),
                                               QStringLiteral("Выделить всё")};
    }
    void ContextMenusAreRussian() {
        QFETCH(QString, control);
        QFETCH(QStringList, expected);
        QWidget* widget = fixture_->Get(control.toLatin1().constData());
        if (auto* report = qobject_cast<QTextEdit*>(widget)) {
            widget = report->viewport();
        }
        const QStringList texts = ContextMenuTexts(widget);
        QVERIFY2(!texts.isEmpty(), "no context menu");
        for (const QString& text : expected) {
            QVERIFY2(texts.contains(text), qPrintable(texts.join(u'|')));
        }
        // Every action is Russian.
        const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
        for (const QString& text : texts) {
            QVERIFY2(!latinWord.match(text).hasMatch(), qPrintable(text));
        }
    }

  private:
    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(TranslationTest)
#include "translation_test.moc"
