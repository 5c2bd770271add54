// "Печать" against a print system of the test's own: what reaches it is one
// job titled "Расчет" whose PDF holds the whole report over the printer's
// printable area, on as many pages as it needs; a missing default printer and
// a refused job show in the error box and leave the report as it was; an
// empty report box sends nothing and says so. The real print system comes
// from a module opened on the first print; one that cannot be opened shows
// why in the error box, and the next click tries again.

#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include "../ui/form_fixture.h"
#include "pdf_probe.h"
#include "ui/print/print_module.h"
#include "ui/print/print_system.h"
#include "ui/print/report_printer.h"

using tavrolen::Printer;
using tavrolen::PrintError;
using tavrolen::test::FormFixture;
using tavrolen::test::InkBounds;
using tavrolen::test::PdfPageCount;
using tavrolen::test::PdfPageLines;
using tavrolen::test::PdfPageSize;
using tavrolen::test::RenderPdfPage;

namespace {

struct Job {
    QString printer;
    QString title;
    QString pdf;  // a copy kept for the test
};

// What the fake print system offers and what it was sent.
struct PrintLog {
    std::optional<Printer> printer;
    QString refusal;  // when set, every job is refused with this message
    QList<Job> jobs;
    QTemporaryDir kept;
};

class FakePrintSystem final : public tavrolen::PrintSystem {
  public:
    explicit FakePrintSystem(PrintLog& log) : log_(log) {}

    std::optional<Printer> DefaultPrinter() override { return log_.printer; }

    void Submit(const Printer& printer, const QString& path, const QString& title) override {
        if (!log_.refusal.isEmpty()) {
            throw PrintError(log_.refusal.toStdString());
        }
        const QString copy = log_.kept.filePath(QStringLiteral("job-%1.pdf").arg(log_.jobs.size()));
        QVERIFY(QFile::copy(path, copy));
        log_.jobs << Job{printer.name, title, copy};
    }

  private:
    PrintLog& log_;
};

Printer PlainA4() {
    return {QStringLiteral("Fake A4"),
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())};
}

constexpr double kPointsPerMm = 72 / 25.4;

// `count` lines "Строка 001", "Строка 002", ...
QStringList NumberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines << QStringLiteral("Строка %1").arg(i, 3, 10, QLatin1Char('0'));
    }
    return lines;
}

QStringList Simplified(QStringList lines) {
    for (QString& line : lines) {
        line = line.simplified();
    }
    lines.removeAll(QString());
    return lines;
}

}  // namespace

class PrintSeamTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        log_ = std::make_unique<PrintLog>();
        log_->printer = PlainA4();
        fixture_ = std::make_unique<FormFixture>();
        fixture_->form().SetPrintSystem(std::make_unique<FakePrintSystem>(*log_));
    }
    void cleanup() {
        fixture_.reset();
        log_.reset();
    }

    void CalculatedReportIsOneJobOnOnePage() {
        Click("ButtonCalc");
        const QStringList report = fixture_->ReportLines();
        Click("ButtonPrint");

        QVERIFY(fixture_->errors().isEmpty());
        QCOMPARE(log_->jobs.size(), 1);
        const Job& job = log_->jobs.front();
        QCOMPARE(job.printer, QStringLiteral("Fake A4"));
        QCOMPARE(job.title, QStringLiteral("Расчет"));
        QCOMPARE(PdfPageCount(job.pdf), 1);
        QCOMPARE(PdfPageLines(job.pdf, 1), Simplified(report));
        QCOMPARE(fixture_->ReportLines(), report);
    }

    void EmptyReportBoxSendsNoJob() {
        Click("ButtonPrint");
        QCOMPARE(fixture_->errors(),
                 QStringList({"Отчет пуст: сначала выполните расчет кнопкой «Расчитать»."}));
        QVERIFY(log_->jobs.isEmpty());

        // After a calculation the same click prints.
        Click("ButtonCalc");
        Click("ButtonPrint");
        QCOMPARE(fixture_->errors().size(), 1);
        QCOMPARE(log_->jobs.size(), 1);
    }

    // The printing itself still takes an empty report: one empty page.
    void EmptyDocumentIsOneEmptyPage() {
        FakePrintSystem system(*log_);
        const QTextDocument empty;
        tavrolen::PrintReport(empty, system, QStringLiteral("Расчет"));
        QCOMPARE(log_->jobs.size(), 1);
        QCOMPARE(PdfPageCount(log_->jobs.front().pdf), 1);
        const QImage page = RenderPdfPage(log_->jobs.front().pdf, 1, 36);
        QVERIFY(!page.isNull());
        QVERIFY(InkBounds(page).isEmpty());
    }

    // 150 lines of about 19 pixels on A4 pages of 1123 pixels (96 per inch)
    // need three pages; no line is lost, doubled or cut between pages.
    void LongReportIsOneJobOnSeveralPages() {
        const QStringList lines = NumberedLines(150);
        fixture_->Get<QTextEdit>("RichEdit")->setPlainText(lines.join(u'\n'));
        Click("ButtonPrint");

        QCOMPARE(log_->jobs.size(), 1);
        const QString pdf = log_->jobs.front().pdf;
        QCOMPARE(PdfPageCount(pdf), 3);
        QStringList printed;
        for (int page = 1; page <= 3; ++page) {
            printed << PdfPageLines(pdf, page);
        }
        QCOMPARE(printed, lines);
    }

    // The page is the printer's paper and the report fills it right up to the
    // printer's unprintable edges, with no margins of its own.
    void ReportFillsThePrintableArea() {
        const QMarginsF edges(12, 20, 8, 15);  // left, top, right, bottom in mm
        log_->printer = Printer{QStringLiteral("Fake A5"),
                                QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, edges,
                                            QPageLayout::Millimeter)};
        // Long wrapping paragraphs reach the right edge, and enough of them
        // the bottom.
        const QString paragraph = QStringLiteral("Ш ").repeated(200).trimmed();
        fixture_->Get<QTextEdit>("RichEdit")->setPlainText(QStringList(8, paragraph).join(u'\n'));
        Click("ButtonPrint");

        QCOMPARE(log_->jobs.size(), 1);
        const QString pdf = log_->jobs.front().pdf;
        QVERIFY(PdfPageCount(pdf) > 1);
        const QSizeF paper = PdfPageSize(pdf);
        QVERIFY2(qAbs(paper.width() - 148 * kPointsPerMm) < 1 &&
                     qAbs(paper.height() - 210 * kPointsPerMm) < 1,
                 "the page is not A5");

        // Each gap between the ink and the paper's edge, in mm; the ink may
        // touch the printable area's edge by a fraction of a pixel.
        constexpr int kDpi = 288;
        const QImage page = RenderPdfPage(pdf, 1, kDpi);
        const QRect ink = InkBounds(page);
        const auto mm = [](qreal pixels) { return pixels * 25.4 / kDpi; };
        const qreal left = mm(ink.left());
        const qreal top = mm(ink.top());
        const qreal right = mm(page.width() - 1 - ink.right());
        const qreal bottom = mm(page.height() - 1 - ink.bottom());
        const QByteArray gaps = QStringLiteral("gaps: left %1, top %2, right %3, bottom %4 mm")
                                    .arg(left)
                                    .arg(top)
                                    .arg(right)
                                    .arg(bottom)
                                    .toUtf8();
        constexpr qreal kTouch = 0.3;
        // Text starts at the printable area's corner: the left side of Ш and
        // the space above its top stay within 2 mm.
        QVERIFY2(left > 12 - kTouch && left < 14, gaps.constData());
        QVERIFY2(top > 20 - kTouch && top < 22, gaps.constData());
        // Wrapped words of about 3.5 mm end within two words of the right edge.
        QVERIFY2(right > 8 - kTouch && right < 8 + 7, gaps.constData());
        // The page is filled down to less than one line above the bottom edge.
        QVERIFY2(bottom > 15 - kTouch && bottom < 15 + 6, gaps.constData());
    }

    // The report box's 16-pixel font prints 12 points high, as on screen at
    // 96 pixels per inch: a capital Ш of Tahoma stands about 8.7 points.
    void FontKeepsItsScreenSize() {
        fixture_->Get<QTextEdit>("RichEdit")->setPlainText(QStringLiteral("Ш"));
        Click("ButtonPrint");
        QCOMPARE(log_->jobs.size(), 1);
        const QRect ink = InkBounds(RenderPdfPage(log_->jobs.front().pdf, 1, 288));
        const qreal cap_points = ink.height() / 4.0;
        QVERIFY2(cap_points > 7.5 && cap_points < 10, qPrintable(QString::number(cap_points)));
    }

    void NoDefaultPrinterShowsTheErrorAndSendsNothing() {
        log_->printer.reset();
        Click("ButtonCalc");
        const QStringList report = fixture_->ReportLines();
        Click("ButtonPrint");

        QCOMPARE(fixture_->errors(), QStringList({"Не найден принтер по умолчанию."}));
        QVERIFY(log_->jobs.isEmpty());
        QCOMPARE(fixture_->ReportLines(), report);
    }

    void RefusedJobShowsTheErrorAndKeepsTheReport() {
        log_->refusal = QStringLiteral(
            "Система печати не приняла задание: Назначение «Fake A4» не "
            "принимает задания.");
        Click("ButtonCalc");
        const QStringList report = fixture_->ReportLines();
        Click("ButtonPrint");

        QCOMPARE(fixture_->errors(), QStringList({log_->refusal}));
        QCOMPARE(fixture_->ReportLines(), report);

        // The window goes on: once the printer takes jobs again, printing works.
        log_->refusal.clear();
        Click("ButtonPrint");
        QCOMPARE(log_->jobs.size(), 1);
    }

    // A job that cannot even be written fails loudly instead of printing
    // nothing.
    void UnwritableJobFileShowsTheError_data() {
        QTest::addColumn<QByteArray>("tmpdir");
        QTest::newRow("read-only folder") << QByteArray("/proc");
        QTest::newRow("missing folder") << QByteArray("/nonexistent-tavrolen-folder");
    }
    void UnwritableJobFileShowsTheError() {
        QFETCH(QByteArray, tmpdir);
        const QByteArray saved = qgetenv("TMPDIR");
        Click("ButtonCalc");
        qputenv("TMPDIR", tmpdir);
        Click("ButtonPrint");
        if (saved.isNull()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", saved);
        }
        QCOMPARE(fixture_->errors(), QStringList({"Не удалось подготовить задание печати."}));
        QVERIFY(log_->jobs.isEmpty());
    }

    // Each click tries to open the module again and shows why it failed.
    void UnloadableModuleShowsTheError_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file")
            << QStringLiteral("/nonexistent-tavrolen-folder/libtavrolen-print.so")
            << QStringLiteral("No such file or directory");
        // A text file, written by the test below.
        QTest::newRow("not a shared object") << QString() << QStringLiteral("invalid ELF header");
        QTest::newRow("no entry") << QLibraryInfo::path(QLibraryInfo::LibrariesPath) +
                                         QStringLiteral("/libQt6Core.so.6")
                                  << QStringLiteral("undefined symbol: tavrolen_new_print_system");
    }
    void UnloadableModuleShowsTheError() {
        QFETCH(QString, module);
        QFETCH(QString, reason);
        const QTemporaryDir dir;
        if (module.isEmpty()) {
            module = dir.filePath(QStringLiteral("libtavrolen-print.so"));
            QFile text(module);
            QVERIFY(text.open(QIODevice::WriteOnly) &&
                    text.write(QByteArray("not a module\n").repeated(20)) > 0);
        }
        fixture_->form().SetPrintSystem(tavrolen::ModulePrintSystem(module));
        Click("ButtonCalc");
        const QStringList report = fixture_->ReportLines();
        Click("ButtonPrint");
        Click("ButtonPrint");

        const QStringList& errors = fixture_->errors();
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors[1], errors[0]);
        // The reason names the file (the loader may name a library it already
        // has by another folder).
        QVERIFY2(errors[0].startsWith(QStringLiteral("Не удалось загрузить модуль печати: ")) &&
                     errors[0].contains(QFileInfo(module).fileName()) && errors[0].contains(reason),
                 qPrintable(errors[0]));
        QCOMPARE(fixture_->ReportLines(), report);
    }

    // The program finds the module beside itself (the build tree) or in the
    // package's private library folder, and opens it on the first print;
    // with no print service to ask, there is no default printer.
    void ModuleFoundFromTheProgramsFolder_data() {
        QTest::addColumn<QString>("moduleDir");
        QTest::newRow("build tree") << QStringLiteral(".");
        QTest::newRow("installed") << QStringLiteral(TAVROLEN_PRINT_MODULE_INSTALL_DIR);
    }
    void ModuleFoundFromTheProgramsFolder() {
        QFETCH(QString, moduleDir);
        const QTemporaryDir root;
        const QDir program(root.filePath(QStringLiteral("bin")));
        const QString module =
            QDir(program.filePath(moduleDir)).filePath(QStringLiteral(TAVROLEN_PRINT_MODULE_NAME));
        QVERIFY(QDir().mkpath(QFileInfo(module).path()));
        QVERIFY(QFile::copy(QStringLiteral(TAVROLEN_PRINT_MODULE), module));
        const QString found = tavrolen::PrintModulePath(program.path());
        QCOMPARE(QFileInfo(found).canonicalFilePath(), QFileInfo(module).canonicalFilePath());

        const QByteArray saved = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", "/nonexistent-tavrolen-folder/cups.sock");
        fixture_->form().SetPrintSystem(tavrolen::ModulePrintSystem(found));
        Click("ButtonCalc");
        Click("ButtonPrint");
        if (saved.isNull()) {
            qunsetenv("CUPS_SERVER");
        } else {
            qputenv("CUPS_SERVER", saved);
        }
        QCOMPARE(fixture_->errors(), QStringList({"Не найден принтер по умолчанию."}));
    }

  private:
    void Click(const char* button) {
        QTest::mouseClick(fixture_->Get<QPushButton>(button), Qt::LeftButton);
    }

    std::unique_ptr<PrintLog> log_;
    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(PrintSeamTest)
#include "print_seam_test.moc"
