// Estimates in the real widgets: the input remembered across windows, the
// keys and the report's menu entries, files saved, opened and dropped, and
// what storage that fails does.

#include <sys/resource.h>

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <csignal>

#include "form_fixture.h"

using tavrolen::FileQuestion;
using tavrolen::test::FormFixture;

namespace {

// A house typed as a user would: its own sizes, two windows, a block from
// the list, another mesh interval.
void TypeAHouse(FormFixture& fixture) {
    tavrolen::test::TypeOver(fixture.Get("Edit_b"), QStringLiteral("12,5"));
    // The count comes before the window list: while the section is closed its rows are disabled,
    // and a disabled list takes no focus and opens no popup.
    tavrolen::test::TypeOver(fixture.Get("CSpinEdit_WindowCount"), QStringLiteral("2"));
    // A failed QVERIFY returns from this helper only; the calling test goes on, but is still
    // reported as failed.
    QVERIFY(tavrolen::test::PickEntry(fixture.Get<QComboBox>("ComboBox_Window"), 3));
    QVERIFY(tavrolen::test::PickEntry(fixture.Get<QComboBox>("ComboBox_Brick"), 4));
    QVERIFY(tavrolen::test::PickEntry(fixture.Get<QComboBox>("ComboBox_Masonrymesh"), 2));
    fixture.Get<QCheckBox>("CheckBox_DoorS")->click();
}

void Calculate(FormFixture& fixture) {
    QTest::keyClick(fixture.Get("Edit_b"), Qt::Key_Return);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The names the folder holds: no temporary file may stay behind.
QStringList Names(const QString& folder) {
    // Hidden entries and folders are asked for too, since a leftover whose name starts with a dot
    // would otherwise go unnoticed.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A file-size limit for this process while it lives; a write beyond it
// fails with EFBIG, as on a full disk.
class FileSizeLimit {
  public:
    // The limit holds for the whole process, so keep the object's scope to the one step under
    // test.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Starts from the old limits to keep the hard one: an unprivileged process may raise its
        // soft limit again only up to that, as the destructor has to do.
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

  private:
    rlimit old_{};
};

}  // namespace

// The tests share one temporary folder, so each uses file names of its own; the windows are made
// anew in each test.
class EstimateTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // By default SIGXFSZ ends the process; ignored, it lets the oversized write return an
        // error that the program can handle.
        std::signal(SIGXFSZ, SIG_IGN);  // as the program does
        QVERIFY(folder_.isValid());
    }

    void TheInputComesBackInTheNextWindowWithoutAReport() {
        // Neither `a` nor `a/tavrolen` exists yet, so the window has to make both folders itself.
        const QString remembered = folder_.filePath(QStringLiteral("a/tavrolen/last.json"));
        QStringList left;
        {
            FormFixture first(remembered);
            TypeAHouse(first);
            Calculate(first);
            QVERIFY(!first.ReportLines().isEmpty());
            QVERIFY(first.errors().isEmpty());
            left = tavrolen::test::InputStates(first);
        }
        FormFixture next(remembered);
        QCOMPARE(tavrolen::test::InputStates(next), left);
        // Only the input comes back: a remembered house is not calculated on its own, unlike one
        // opened with Ctrl+O.
        QVERIFY(next.ReportLines().isEmpty());
        QVERIFY(next.errors().isEmpty());
    }

    void TheReportMenuHasTheEstimateEntriesAfterCopy() {
        FormFixture fixture;
        QStringList texts;
        // Queued before the event is sent, because the open menu holds sendEvent until it closes.
        // The lambda runs in the menu's own event loop, reads the entries and closes it. If no
        // menu is up, `texts` stays empty and the comparison fails.
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // Qt's entries hold their key in the text, ours as a shortcut;
                // the menu shows both alike.
                for (const QAction* action : menu->actions()) {
                    QString text =
                        action->isSeparator() ? QStringLiteral("-") : action->text().remove(u'&');
                    if (!action->shortcut().isEmpty()) {
                        text += u'\t' + action->shortcut().toString(QKeySequence::NativeText);
                    }
                    texts << text;
                }
                menu->close();
            }
        });
        // A scroll area gets its context menu events through the viewport, so the event is sent
        // there, in viewport coordinates.
        QWidget* viewport = fixture.Get<QTextEdit>("RichEdit")->viewport();
        const QPoint centre = viewport->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, viewport->mapToGlobal(centre));
        QApplication::sendEvent(viewport, &event);
        const QStringList expected = {
            QStringLiteral("Копировать\tCtrl+C"),        QStringLiteral("-"),
            QStringLiteral("Новый расчет\tCtrl+N"),      QStringLiteral("Открыть расчет…\tCtrl+O"),
            QStringLiteral("Сохранить расчет…\tCtrl+S"), QStringLiteral("-"),
            QStringLiteral("Выделить всё\tCtrl+A")};
        QCOMPARE(texts, expected);
    }

    void KeysSaveOpenAndStartAgain() {
        const QString saved = folder_.filePath(QStringLiteral("дом.tavrolen.json"));
        FormFixture fixture;
        // Saving and opening get the same path, so Ctrl+O reads back what Ctrl+S wrote.
        fixture.form().SetFileAsker([&](QWidget*, FileQuestion, const QString&) { return saved; });
        const QStringList start = tavrolen::test::InputStates(fixture);
        TypeAHouse(fixture);
        Calculate(fixture);
        const QStringList house = tavrolen::test::InputStates(fixture);
        const QStringList report = fixture.ReportLines();
        QTest::keyClick(fixture.Get("Edit_h"), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(Contents(saved).startsWith("{\n  \"format\": \"tavrolen-estimate\""));

        // The form is reset between saving and opening; otherwise the house found after Ctrl+O
        // could be the one still in the fields.
        QTest::keyClick(fixture.Get("Edit_h"), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(tavrolen::test::InputStates(fixture), start);
        QVERIFY(fixture.ReportLines().isEmpty());

        QTest::keyClick(fixture.Get("Edit_h"), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(tavrolen::test::InputStates(fixture), house);
        QCOMPARE(fixture.ReportLines(), report);  // calculated at once
        QVERIFY2(fixture.errors().isEmpty(), qPrintable(fixture.errors().join(u'|')));
    }

    void AFileDroppedOnAFieldOpensAndLeavesTheFieldAlone() {
        const QString file = folder_.filePath(QStringLiteral("dropped.tavrolen.json"));
        QStringList house;
        {
            // A window of its own writes the file, so the house in the second window can only come
            // from the drop.
            FormFixture source;
            source.form().SetFileAsker(
                [&](QWidget*, FileQuestion, const QString&) { return file; });
            TypeAHouse(source);
            house = tavrolen::test::InputStates(source);
            QTest::keyClick(source.Get("Edit_h"), Qt::Key_S, Qt::ControlModifier);
        }
        FormFixture fixture;
        QWidget* field = fixture.Get("Edit_a");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        // A line edit takes dropped text by itself. With the path offered as text too, a drop that
        // reached the field's own handling would put the path into Edit_a and fail the comparison
        // at the end.
        data.setText(file);
        const QPoint at = field->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        QVERIFY(QTest::qWaitFor([&] { return !fixture.ReportLines().isEmpty(); }));
        QCOMPARE(tavrolen::test::InputStates(fixture), house);
    }

    void AFileThatIsNoEstimateLeavesTheFormAlone_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // These are 10240 KiB, ten times the limit that the message names.
        QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, ' ')
                               << QStringLiteral("файл больше 1024 КиБ.");
        // The length is given because a plain C string would end at the NUL. The 32 bytes are 30
        // up to the closing quote, the NUL at index 30 and the brace at index 31; the message
        // counts from one, hence position 31.
        QTest::newRow("NUL") << QByteArray("{\"format\": \"tavrolen-estimate\"\0}", 32)
                             << QStringLiteral("не JSON: нулевой байт в позиции 31.");
        QTest::newRow("other program")
            << QByteArray(R"({"workbench.colorTheme": "Default Dark+"})")
            << QStringLiteral("неизвестный ключ \"workbench.colorTheme\"");
    }
    void AFileThatIsNoEstimateLeavesTheFormAlone() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = folder_.filePath(QStringLiteral("not-an-estimate.json"));
        Write(path, bytes);
        FormFixture fixture;
        TypeAHouse(fixture);
        Calculate(fixture);
        const QStringList before = tavrolen::test::InputStates(fixture);
        const QStringList report = fixture.ReportLines();
        fixture.form().OpenEstimateFile(path);
        QCOMPARE(tavrolen::test::InputStates(fixture), before);
        QCOMPARE(fixture.ReportLines(), report);
        QCOMPARE(fixture.errors().size(), 1);
        QCOMPARE(fixture.errors().constFirst(), QStringLiteral("Не удалось открыть расчет «") +
                                                    path + QStringLiteral("»: ") + reason);
    }

    // The remembered file's folder cannot be made (its place is a file) and
    // the disk is full: the window calculates as ever, says nothing in a
    // box, and what was remembered stays whole.
    void StorageThatFailsLeavesWhatWasRemembered() {
        const QString blocked = folder_.filePath(QStringLiteral("blocked"));
        Write(blocked, "not a folder");
        {
            FormFixture fixture(blocked + QStringLiteral("/tavrolen/last.json"));
            Calculate(fixture);
            QVERIFY(!fixture.ReportLines().isEmpty());
            QVERIFY(fixture.errors().isEmpty());
        }
        const QString folder = folder_.filePath(QStringLiteral("full"));
        const QString remembered = folder + QStringLiteral("/last.json");
        {
            FormFixture first(remembered);
            Calculate(first);
        }
        const QByteArray whole = Contents(remembered);
        QVERIFY(whole.startsWith('{'));
        FormFixture fixture(remembered);
        TypeAHouse(fixture);
        {
            // The estimate is longer than 100 bytes, so its write fails; the limit ends with the
            // block, before the checks read the files.
            const FileSizeLimit full(100);
            Calculate(fixture);
        }
        QVERIFY(!fixture.ReportLines().isEmpty());
        QVERIFY(fixture.errors().isEmpty());
        QCOMPARE(Contents(remembered), whole);
        QCOMPARE(Names(folder), QStringList{QStringLiteral("last.json")});

        // A save that fails names the file and leaves the old one.
        const QString saved = folder + QStringLiteral("/дом.tavrolen.json");
        // Written only after the check above, which allows last.json alone. At the end two names
        // are right, last.json and this file, with no temporary file beside them.
        Write(saved, "old");
        fixture.form().SetFileAsker([&](QWidget*, FileQuestion, const QString&) { return saved; });
        {
            const FileSizeLimit full(100);
            QTest::keyClick(fixture.Get("Edit_h"), Qt::Key_S, Qt::ControlModifier);
        }
        // The list holds this message alone, so the failed attempt to remember the input added
        // nothing to it.
        QCOMPARE(fixture.errors(),
                 QStringList{QStringLiteral("Не удалось сохранить расчет «") + saved +
                             QStringLiteral("»: файл больше, чем разрешено записать.")});
        QCOMPARE(Contents(saved), QByteArray("old"));
        QCOMPARE(Names(folder).size(), 2);
    }

  private:
    QTemporaryDir folder_;
};

TAVROLEN_UI_TEST_MAIN(EstimateTest)
#include "estimate_test.moc"
