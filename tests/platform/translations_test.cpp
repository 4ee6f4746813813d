/*
 * Checks which language is chosen from the user's list, and that refusals and Qt's own texts
 * follow the translators installed at that moment. A Rejection carries its English message, and
 * refusalText words it anew at each call, so one rejection can be read in both languages.
 * Translators belong to a QObject and go when it is destroyed; the tests use short-lived owners so
 * that one case does not leave its language to the next.
 */
#include "platform/translations.h"
#include "tests/support/qtprinters.h"
#include "truss/designcheck.h"
#include "truss/modelcatalogue.h"
#include "truss/rejections.h"
#include "truss/sweep.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

namespace trelicas {
namespace {

// The list is read in the user's order of preference. English ends the search with no translation,
// even with Portuguese after it, while French is passed over and the Portuguese behind it is
// taken. An empty result means the source texts.
TEST(TranslationLanguage, isBrazilianPortugueseForAnyPortugueseAndEnglishOtherwise)
{
    struct LanguageCase
    {
        const char *name;
        QStringList uiLanguages;
        QString expected;
    };
    const LanguageCase cases[] = {
        {"Brazil", {QStringLiteral("pt-BR")}, QStringLiteral("pt_BR")},
        {"Portugal", {QStringLiteral("pt-PT")}, QStringLiteral("pt_BR")},
        {"Portuguese without a country", {QStringLiteral("pt")}, QStringLiteral("pt_BR")},
        {"the C locale", {QStringLiteral("C")}, QString()},
        {"English", {QStringLiteral("en-US"), QStringLiteral("pt-BR")}, QString()},
        {"German, no translation", {QStringLiteral("de-DE")}, QString()},
        {"French first, then Portuguese", {QStringLiteral("fr-FR"), QStringLiteral("pt-BR")}, QStringLiteral("pt_BR")},
        {"none", {}, QString()},
    };
    for (const LanguageCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(translationLanguage(c.uiLanguages), c.expected);
    }
}

// Gives the tests a real refusal, from a design check with a load far too large to be met.
Rejection tooManyStrands()
{
    const Checked<DesignCheck> check = checkDesign(*modelNumbered(1), 1e300);
    // An EXPECT, because googletest's ASSERT macros return without a value and so cannot stand in
    // a function that returns one.
    EXPECT_FALSE(check.accepted());
    return check.rejection();
}

TEST(Translations, aPortugueseUserReadsTheProgramsTextsAndQtsInPortuguese)
{
    const Rejection rejection = tooManyStrands();
    // Worded before any translator is installed, and kept to compare with the text after the
    // translators are gone.
    const QString english = refusalText(rejection);
    EXPECT_EQ(english.toStdString(), rejection.message);
    {
        // The inner block bounds the owner's life: its end removes the translators, which the
        // checks after it rely on.
        QObject owner;
        // The platform's own, the core's, and Qt's.
        EXPECT_GE(installTranslations(owner, {QStringLiteral("pt-BR")}), 3);
        // The rejection is the one made before the translators came; its wording is chosen now,
        // not when it was made.
        EXPECT_EQ(refusalText(rejection), QStringLiteral("uma barra precisaria de mais de 2147483647 fios"));
        EXPECT_EQ(QCoreApplication::translate("ReportTarget", "No program is installed to open %1 files."),
                  QStringLiteral("Nenhum programa está instalado para abrir arquivos %1."));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    }
    // The translators left with their owner.
    EXPECT_EQ(refusalText(rejection), english);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST(Translations, anEnglishUserReadsTheSourceTexts)
{
    for (const char *language : {"C", "en-GB", "de-DE"}) {
        SCOPED_TRACE(language);
        QObject owner;
        // None of these languages has a translation, so nothing is installed and the count is 0.
        EXPECT_EQ(installTranslations(owner, {QString::fromLatin1(language)}), 0);
        EXPECT_EQ(refusalText(tooManyStrands()), QStringLiteral("a member would need more than 2147483647 strands"));
    }
}

TEST(RefusalText, quotesWhatWasTypedUnchangedInEitherLanguage)
{
    // An argument that holds a placeholder of its own is not filled in again.
    const Rejection rejection = outOfRange("%1e%2");
    EXPECT_EQ(refusalText(rejection),
              QStringLiteral("\"%1e%2\" is out of range: a member would need more than 2147483647 strands"));
    QObject owner;
    installTranslations(owner, {QStringLiteral("pt-BR")});
    EXPECT_EQ(refusalText(rejection),
              QStringLiteral("\"%1e%2\" está fora do intervalo: uma barra precisaria de mais de 2147483647 fios"));
    // The run time's own texts are never translated.
    EXPECT_EQ(refusalText(invalidFloat("x")), QStringLiteral("\"x\" is an invalid float"));
    // The trailing space stays inside the quotes, so the user can see why the number was refused.
    EXPECT_EQ(refusalText(invalidInteger("50 ")), QStringLiteral("\"50 \" is an invalid integer"));
}

TEST(RefusalText, outsideTheWindowANumberThatDoesNotReadIsTranslatedAndNamesTheSeparatorToUse)
{
    struct NumberCase
    {
        Rejection rejection;
        // The separator in force, which is the one the hint tells the user to type. The hint
        // appears when the text holds the other kind: "10.5" under a comma gets it, while "1,2,3"
        // already uses the comma and gets none.
        std::string decimalSeparator;
        const char *english;
        const char *portuguese;
    };
    // With a decimal comma the step "2.5" does not read, which gives a refusal that quotes a
    // number's refusal inside its own text.
    const Checked<SweepRange> sweep = readSweepRange("0:20:2.5", NumberSettings{",", ""});
    // The table below takes this rejection, so the test must stop if the sweep was accepted.
    ASSERT_FALSE(sweep.accepted());
    const NumberCase cases[] = {
        {invalidFloat("10.5"), ",", "\"10.5\" is an invalid float; use a comma as the decimal separator",
         "\"10.5\" não é um número válido; use vírgula como separador decimal"},
        {invalidFloat("10,5"), ".", "\"10,5\" is an invalid float; use a point as the decimal separator",
         "\"10,5\" não é um número válido; use ponto como separador decimal"},
        {invalidFloat("1,5"), "'", "\"1,5\" is an invalid float; use \"'\" as the decimal separator",
         "\"1,5\" não é um número válido; use \"'\" como separador decimal"},
        // No separator of the wrong kind: nothing to hint at.
        {invalidFloat("abc"), ",", "\"abc\" is an invalid float", "\"abc\" não é um número válido"},
        {invalidFloat("1,2,3"), ",", "\"1,2,3\" is an invalid float", "\"1,2,3\" não é um número válido"},
        {invalidInteger("5,5"), ",", "\"5,5\" is an invalid integer", "\"5,5\" não é um número inteiro"},
        // A refusal that quotes a number's, worded through.
        {sweep.rejection(), ",",
         "--sweep '0:20:2.5': \"2.5\" is an invalid float; use a comma as the decimal separator",
         "--sweep '0:20:2.5': \"2.5\" não é um número válido; use vírgula como separador decimal"},
        // Any other refusal as refusalText gives it.
        {outOfRange("9"), ",", "\"9\" is out of range: a member would need more than 2147483647 strands",
         "\"9\" está fora do intervalo: uma barra precisaria de mais de 2147483647 fios"},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(c.english);
        // Read before this pass installs its translators; the owner below dies at the end of the
        // pass, so the next case starts in English again.
        EXPECT_EQ(refusalText(c.rejection, c.decimalSeparator), QString::fromUtf8(c.english));
        QObject owner;
        installTranslations(owner, {QStringLiteral("pt-BR")});
        EXPECT_EQ(refusalText(c.rejection, c.decimalSeparator), QString::fromUtf8(c.portuguese));
        // The window's error box: the run time's own texts, untouched.
        if (c.rejection.number != NumberRefusal::none) {
            // Portuguese is still installed here, yet the form without a separator gives the
            // stored message as it is.
            EXPECT_EQ(refusalText(c.rejection).toStdString(), c.rejection.message);
            // The hint is no part of the stored message; it is added by the form that takes the
            // separator.
            EXPECT_EQ(c.rejection.message.find("use "), std::string::npos);
        }
    }
}

} // namespace
} // namespace trelicas
