#include "checknotice.h"

#include "truss/designcheck.h"
#include "truss/failureload.h"
#include "truss/modelcatalogue.h"
#include "truss/numberformat.h"

#include <QCoreApplication>

#include <algorithm>

namespace trelicas {

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number and its unit, which a line never parts.
QString quantity(const std::string &number, const char *unit)
{
    return fromUtf8(number) + QChar(QChar::Nbsp) + QLatin1String(unit);
}

} // namespace

CheckNotice checkNoticeOf(const Calculation &calculation, const NumberSettings &settings)
{
    if (calculation.models.size() != 1) {
        return {};
    }
    const ModelRun &run = calculation.models.front();
    const Checked<DesignCheck> check = checkDesign(*run.model, calculation.forca);
    if (!check.accepted()) {
        return {};
    }
    const FailureLoads failure = failureLoads(run, calculation.forca, check.value());
    if (!failure.check) {
        return {};
    }
    const std::vector<MemberCheck> &members = check.value().members;
    const bool tooFew = std::any_of(members.begin(), members.end(), [](const MemberCheck &member) {
        return member.tableStrands < member.checkStrands;
    });
    const QString load = quantity(formatFixed2(failure.check->load, settings.decimalSeparator), "kg");
    if (!tooFew) {
        //: %1: the load it fails at, "10,68 kg"
        return {CheckNotice::Kind::confirmation,
                QCoreApplication::translate("CheckNotice",
                                            "The static check confirms these strands: failure predicted at %1.")
                    .arg(load)};
    }
    const long long strands = check.value().checkStrandTotal;
    //: %1: the load it fails at, "8,21 kg"; %2: the member that fails, "H–G"; %3: the load
    //: typed, "12,5 kg"; %4: the sheet's strand total; %5: its total weight, "273 g"; %6: the
    //: link's target, kept as it is.
    return {CheckNotice::Kind::warning,
            QCoreApplication::translate(
                "CheckNotice",
                "Warning: by statics, the bridge built with these strands breaks at about %1 (member %2). To carry "
                "%3, build it with the strands of the <a href=\"%6\">build sheet</a> (%4 strands, %5).")
                .arg(load, fromUtf8(memberName(*failure.check->member)), quantity(calculation.report[0], "kg"),
                     QString::number(strands), quantity(std::to_string(strands + calculation.fixedWeights()), "g"),
                     QString::fromLatin1(buildSheetLink))};
}

} // namespace trelicas
