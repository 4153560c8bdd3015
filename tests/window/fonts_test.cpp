// Whether the system has a font, asked where every platform plugin finds them: true under the
// minimal plugin too, which knows no font of its own; false where fontconfig is given none
// (FEUILLE_EXPECT_NO_FONTS, with a configuration that lists no font folder).
#include "looks.h"

#include <QApplication>
#include <QTest>

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void fontsAvailable()
    {
        QCOMPARE(FontsAvailable(), !qEnvironmentVariableIsSet("FEUILLE_EXPECT_NO_FONTS"));
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
