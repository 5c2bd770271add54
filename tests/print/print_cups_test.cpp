// "Печать" through the real print service: a private CUPS whose default
// printer is a cups-pdf queue, started and stopped by this test's fixture
// (scripts/cups-test-env). Each click must reach it as one completed job
// named "Расчет" whose PDF has the report's pages; with the queue refusing
// jobs or gone, the error box shows and no job is sent.
//
// cups-pdf rewrites the PDF through Ghostscript and its text layer does not
// read back cleanly, so the pages are checked by count and by their ink.

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

#include "../ui/form_fixture.h"
#include "pdf_probe.h"
#include "ui/print/print_module.h"

using tavrolen::test::FormFixture;
using tavrolen::test::InkBounds;
using tavrolen::test::PdfPageCount;
using tavrolen::test::PdfPageSize;
using tavrolen::test::RenderPdfPage;
using tavrolen::test::RunTool;

namespace {

const QString kCupsDir = QStringLiteral(TAVROLEN_CUPS_DIR);

struct Job {
    int id = 0;
    QString name;
    QString state;
};

// The server's jobs of one kind ("completed" or "not-completed") by IPP,
// through one of the ipptool requests. A request that fails (a busy server,
// a slow start) is asked again: an empty list must come from the server, not
// from a failed request, or a wait for no pending job would end at once.
QList<Job> ListJobs(const char* request, const char* which) {
    const QString server = QStringLiteral("ipp://%1/")
                               .arg(QString::fromLatin1(QUrl::toPercentEncoding(
                                   kCupsDir + QStringLiteral("/cups.sock"))));
    QByteArray csv;
    const bool answered = QTest::qWaitFor(
        [&] {
            csv =
                RunTool(QStringLiteral("ipptool"), {QStringLiteral("-c"), QStringLiteral("-d"),
                                                    QStringLiteral("which=") + QLatin1String(which),
                                                    server, QString::fromLocal8Bit(request)});
            // Even an empty list has the line that names the columns.
            return !csv.isEmpty();
        },
        120'000);
    if (!answered) {
        qFatal("ipptool could not list the jobs of %s", qPrintable(server));
    }
    QList<Job> jobs;
    // The first line names the columns.
    for (const QString& row : QString::fromUtf8(csv).split(u'\n', Qt::SkipEmptyParts).mid(1)) {
        const QStringList cells = row.split(u',');
        if (cells.size() == 3) {
            jobs << Job{cells[0].toInt(), cells[1], cells[2]};
        }
    }
    return jobs;
}

// The jobs with their stored attributes, names included.
QList<Job> Jobs(const char* which) {
    return ListJobs(TAVROLEN_GET_JOBS_TEST, which);
}

// Waits until no job is pending or printing.
bool WaitUntilIdle() {
    return QTest::qWaitFor([] { return Jobs("not-completed").isEmpty(); }, 120'000);
}

// The completed jobs that are not in `before`.
QList<Job> NewJobs(const QList<Job>& before) {
    QList<Job> added;
    for (const Job& job : Jobs("completed")) {
        const bool known = std::any_of(before.begin(), before.end(),
                                       [&](const Job& old) { return old.id == job.id; });
        if (!known) {
            added << job;
        }
    }
    return added;
}

// Whether cupsd has dropped from memory every completed job that is not in
// `before` (there is at least one): listed from memory alone, such a job has
// no name.
bool DroppedFromMemory(const QList<Job>& before) {
    int added = 0;
    for (const Job& job : ListJobs(TAVROLEN_GET_JOBS_IN_MEMORY_TEST, "completed")) {
        const bool known = std::any_of(before.begin(), before.end(),
                                       [&](const Job& old) { return old.id == job.id; });
        if (!known) {
            if (!job.name.isEmpty()) {
                return false;
            }
            ++added;
        }
    }
    return added > 0;
}

// The PDF that cups-pdf wrote for job `id` ("<title>-job_<id>.pdf").
QString JobPdf(int id) {
    const QDir out(kCupsDir + QStringLiteral("/out"));
    const QStringList found = out.entryList({QStringLiteral("*-job_%1.pdf").arg(id)}, QDir::Files);
    return found.size() == 1 ? out.filePath(found.front()) : QString();
}

// Changes the queue through the script that set it up.
bool Queue(const char* command) {
    QProcess process;
    process.start(QStringLiteral(TAVROLEN_CUPS_SCRIPT), {QLatin1String(command), kCupsDir});
    return process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Puts the queue back as it was when the test ends, passed or not.
struct RestoreQueue {
    const char* command;
    ~RestoreQueue() {
        if (!Queue(command)) {
            qWarning("could not restore the print queue (%s)", command);
        }
    }
};

constexpr double kPointsPerMm = 72 / 25.4;

}  // namespace

class PrintCupsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY2(QFile::exists(kCupsDir + QStringLiteral("/cups.sock")),
                 "the private CUPS is not running (fixture print.cups_start)");
        QVERIFY(WaitUntilIdle());
    }
    void init() {
        fixture_ = std::make_unique<FormFixture>();
        // The real print service from the build's module, whatever stand-in
        // the window tests use.
        fixture_->form().SetPrintSystem(
            tavrolen::ModulePrintSystem(QStringLiteral(TAVROLEN_PRINT_MODULE)));
    }
    void cleanup() { fixture_.reset(); }

    void CalculatedReportPrintsOnOnePage() {
        Click("ButtonCalc");
        QString pdf;
        PrintOnePdf(pdf);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(PdfPageCount(pdf), 1);
        const QSizeF paper = PdfPageSize(pdf);
        QVERIFY2(qAbs(paper.width() - 595) < 1 && qAbs(paper.height() - 842) < 1, "not A4");

        // cups-pdf's printer has no unprintable edges, so the report starts in
        // the corner of the paper, not inside margins of Qt's own.
        const QRect ink = InkBounds(RenderPdfPage(pdf, 1, 72));
        QVERIFY2(!ink.isEmpty(), "the page is blank");
        QVERIFY2(
            ink.left() / kPointsPerMm < 4 && ink.top() / kPointsPerMm < 4,
            qPrintable(QStringLiteral("ink starts at %1, %2 pt").arg(ink.left()).arg(ink.top())));
    }

    // Before any calculation there is nothing to print: no blank sheet, a
    // message instead.
    void EmptyReportSendsNoJob() {
        const QList<Job> before = Jobs("completed");
        Click("ButtonPrint");

        QCOMPARE(fixture_->errors(),
                 QStringList({"Отчет пуст: сначала выполните расчет кнопкой «Расчитать»."}));
        QVERIFY(Jobs("not-completed").isEmpty());
        QVERIFY(NewJobs(before).isEmpty());
    }

    // 150 lines of about 19 pixels on A4 pages of 1123 pixels (96 per inch).
    void LongReportPrintsOneJobOfThreePages() {
        QStringList lines;
        for (int i = 1; i <= 150; ++i) {
            lines << QStringLiteral("Строка %1").arg(i);
        }
        fixture_->Get<QTextEdit>("RichEdit")->setPlainText(lines.join(u'\n'));
        QString pdf;
        PrintOnePdf(pdf);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(PdfPageCount(pdf), 3);
        for (int page = 1; page <= 3; ++page) {
            QVERIFY2(!InkBounds(RenderPdfPage(pdf, page, 36)).isEmpty(),
                     qPrintable(QStringLiteral("page %1 is blank").arg(page)));
        }
    }

    void RefusedJobShowsTheError() {
        QVERIFY(Queue("reject"));
        const RestoreQueue restore{"accept"};
        Click("ButtonCalc");
        const QStringList report = fixture_->ReportLines();
        const QList<Job> before = Jobs("completed");
        Click("ButtonPrint");

        QCOMPARE(fixture_->errors().size(), 1);
        QVERIFY2(fixture_->errors().front().startsWith(
                     QStringLiteral("Система печати не приняла задание: ")),
                 qPrintable(fixture_->errors().front()));
        QVERIFY(Jobs("not-completed").isEmpty());
        QVERIFY(NewJobs(before).isEmpty());
        QCOMPARE(fixture_->ReportLines(), report);
    }

    void WithoutTheQueueShowsTheErrorAndSendsNothing() {
        QVERIFY(Queue("remove-queue"));
        const RestoreQueue restore{"add-queue"};
        Click("ButtonCalc");
        const QStringList report = fixture_->ReportLines();
        const QList<Job> before = Jobs("completed");
        Click("ButtonPrint");

        QCOMPARE(fixture_->errors(), QStringList({"Не найден принтер по умолчанию."}));
        QVERIFY(Jobs("not-completed").isEmpty());
        QVERIFY(NewJobs(before).isEmpty());
        QCOMPARE(fixture_->ReportLines(), report);
    }

  private:
    void Click(const char* button) {
        QTest::mouseClick(fixture_->Get<QPushButton>(button), Qt::LeftButton);
    }

    // Clicks "Печать" and finds the one job it made, once it has completed;
    // the test fails when there is not exactly one.
    void PrintOneJob(Job& job) {
        const QList<Job> before = Jobs("completed");
        Click("ButtonPrint");
        QVERIFY(fixture_->errors().isEmpty());
        QVERIFY(WaitUntilIdle());
        // Read the list only once cupsd has dropped the finished job from
        // memory (about a second after it completes), so the name comes from
        // the job's stored attributes, as it would for a job printed long
        // ago. A server that keeps the job longer is read after the wait all
        // the same: the name must be right either way.
        (void)QTest::qWaitFor([&] { return DroppedFromMemory(before); }, 10'000);
        const QList<Job> added = NewJobs(before);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.front().name, QStringLiteral("Расчет"));
        QCOMPARE(added.front().state, QStringLiteral("completed"));
        job = added.front();
    }

    // The PDF of one printed job; the test fails when there is none.
    void PrintOnePdf(QString& pdf) {
        Job job;
        PrintOneJob(job);
        if (QTest::currentTestFailed()) {
            return;
        }
        pdf = JobPdf(job.id);
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no PDF for the job");
    }

    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(PrintCupsTest)
#include "print_cups_test.moc"
