// The site label: it looks like a link, and a click hands the maker's page
// with the visit's query and the version to the browser, built anew on every
// click; only web addresses are ever opened.

#include <QLabel>

#include "../ui/form_fixture.h"
#include "form/site_link.h"

using tavrolen::test::FormFixture;

namespace {

constexpr char kQuery[] = "?utm_source=calc&utm_medium=win&utm_campaign=Tavrolen&utm_term=";

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class SiteLinkTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanup() { fixture_.reset(); }

    void EachClickOpensTheLinkWithTheVersion() {
        auto* label = fixture_->Get<QLabel>("LabelSite");
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseClick(label, Qt::LeftButton);

        // Every program with the window carries the release's version record.
        const QString expected =
            Text(tavrolen::form::kSiteAddress) + QLatin1String(kQuery) + QStringLiteral("1.0.0.1");
        QCOMPARE(fixture_->openedUrls(), QStringList({expected, expected}));
        QVERIFY(fixture_->errors().isEmpty());
    }

    void PressReleasedOffTheLabelOpensNothing() {
        auto* label = fixture_->Get<QLabel>("LabelSite");
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, label->height() + 5));
        QTest::mouseClick(label, Qt::RightButton);
        QVERIFY(fixture_->openedUrls().isEmpty());
    }

    void LabelLooksLikeALink() {
        auto* label = fixture_->Get<QLabel>("LabelSite");
        QCOMPARE(label->text(), Text(tavrolen::form::kSiteAddress));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(label->font().pixelSize(), 11);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    }

  private:
    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(SiteLinkTest)
#include "site_link_test.moc"
