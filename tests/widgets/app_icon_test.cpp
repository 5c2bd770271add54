// The icon built from the pixels decoded at build time is the icon that Qt
// makes of the PNG files themselves: the same sizes, and for each size the
// same pixels as the window system gets them (ARGB32, as _NET_WM_ICON).

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "ui/widgets/app_icon.h"

class AppIconTest : public QObject {
    Q_OBJECT

  private slots:
    void SameIconAsThePngFiles() {
        QIcon from_files;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            from_files.addFile(QStringLiteral(TAVROLEN_ICON_DIR "/tavrolen-%1.png").arg(size),
                               QSize(size, size));
        }
        const QIcon icon = tavrolen::AppIcon();
        QCOMPARE(icon.availableSizes(), from_files.availableSizes());
        for (const QSize size : from_files.availableSizes()) {
            const QImage expected =
                from_files.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!expected.isNull());
            QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32), expected);
        }
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    AppIconTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "app_icon_test.moc"
