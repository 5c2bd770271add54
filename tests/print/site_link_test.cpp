// The site label: it looks like a link, and a click hands the maker's page
// with the visit's query and the version to the browser, built anew on every
// click; only web addresses are ever opened.

#include <QLabel>
#include <QUrl>

#include "../ui/form_fixture.h"
#include "form/site_link.h"
#include "ui/print/print_and_link.h"
#include "ui/print/site_address.h"

using tavrolen::BrowserLink;
using tavrolen::form::SiteLink;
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
            Text(tavrolen::SiteAddress) + QLatin1String(kQuery) + QStringLiteral("1.0.0.1");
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
        QCOMPARE(label->text(), Text(tavrolen::SiteAddress));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(label->font().pixelSize(), 11);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    }

    void LinkExamples() {
        const std::string site = "https://tavrolen.example/";
        QCOMPARE(SiteLink(site, "1.0.0.1"),
                 site + "?utm_source=calc&utm_medium=win&utm_campaign=Tavrolen&utm_term=1.0.0.1");
        // Without a version record the link ends with the empty term.
        QCOMPARE(SiteLink(site, ""),
                 site + "?utm_source=calc&utm_medium=win&utm_campaign=Tavrolen&utm_term=");
        // The version goes in as it is, unescaped.
        QCOMPARE(SiteLink("http://a.example/p", "1 0&x"),
                 std::string("http://a.example/p?utm_source=calc&utm_medium=win&"
                             "utm_campaign=Tavrolen&utm_term=1 0&x"));
    }

    void OnlyWebAddressesAreOpened_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://tavrolen.example/?utm_term=1.0.0.1" << true;
        QTest::newRow("http with path and port") << "http://tavrolen.example:8080/a/b?x=1" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://tavrolen.example/" << true;
        QTest::newRow("empty version term") << "https://tavrolen.example/?utm_term=" << true;
        QTest::newRow("file") << "file:///etc/passwd?utm_term=1" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("mailto") << "mailto:a@tavrolen.example" << false;
        QTest::newRow("no scheme") << "tavrolen.example/?utm_term=1" << false;
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("only the query") << "?utm_term=1.0.0.1" << false;
        QTest::newRow("empty") << "" << false;
    }
    void OnlyWebAddressesAreOpened() {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        const std::optional<QUrl> url = BrowserLink(link.toStdString());
        QCOMPARE(url.has_value(), opened);
        if (url) {
            QCOMPARE(*url, QUrl(link));
        }
    }

  private:
    std::unique_ptr<FormFixture> fixture_;
};

TAVROLEN_UI_TEST_MAIN(SiteLinkTest)
#include "site_link_test.moc"
