/*
 * Supplies both ends of an escaping check: a truss whose names hold U+202E, U+2066, ESC and a
 * newline, and expectations on a PDF page read back, whose words and title are joined so one scan
 * covers both.
 */
#include "hostilenames.h"

#include <gtest/gtest.h>

namespace trelicas::testing {

PlaneTruss trussWithHostileNames()
{
    PlaneTruss truss;
    truss.name = "Ponte\u202eX\x1b";
    truss.nodes = {{"A\u202e", {0, 0}}, {"B\u2066", {27.5, 0}}, {"C\n2", {55, 0}}, {"D\x1b", {27.5, 20}}};
    truss.members = {{0, 1}, {1, 2}, {0, 3}, {3, 2}, {1, 3}};
    truss.pin = 0;
    truss.roller = 2;
    truss.load = 1;
    return truss;
}

void expectHostileNamesEscaped(const PdfPage &page)
{
    ASSERT_TRUE(page.loaded);
    const QString title = page.information.value(QStringLiteral("Title"));
    QString all;
    for (const PdfWord &word : page.words) {
        all += word.text + QLatin1Char(' ');
    }
    all += title;
    for (const QChar c : all) {
        const char16_t unit = c.unicode();
        // U+202E falls in the third range and U+2066 in the fourth; 0x7f to 0x9f are DEL and the
        // C1 controls.
        EXPECT_FALSE(unit < 0x20 || (unit >= 0x7f && unit < 0xa0) || (unit >= 0x202a && unit <= 0x202e) ||
                     (unit >= 0x2066 && unit <= 0x2069))
            << std::hex << static_cast<unsigned>(unit);
    }
    // Dropping the characters would pass the scan above, so the escaped spelling must be found
    // too.
    EXPECT_TRUE(all.contains(QStringLiteral("A\\u202e"))) << all.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral("Ponte\\u202eX\\x1b"))) << title.toStdString();
}

} // namespace trelicas::testing
