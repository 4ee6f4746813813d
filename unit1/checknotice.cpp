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

} // namespace

CheckNotice checkNoticeOf(const Calculation &calculation, const NumberSettings &settings)
{
    if (calculation.models.size() != 1) {
        return {};
    }
    const ModelRun &run = calculation.models.front();
    const Checked<DesignCheck> check = checkDesign(*modelNumbered(run.modelNumber), calculation.forca);
    const FailureLoads failure = failureLoads(run, calculation.forca);
    if (!check.accepted() || !failure.check) {
        return {};
    }
    const std::vector<MemberCheck> &members = check.value().members;
    const bool tooFew = std::any_of(members.begin(), members.end(), [](const MemberCheck &member) {
        return member.tableStrands < member.checkStrands;
    });
    const QString load = fromUtf8(formatFixed2(failure.check->load, settings.decimalSeparator));
    if (!tooFew) {
        return {CheckNotice::Kind::confirmation,
                QCoreApplication::translate("CheckNotice",
                                            "The static check confirms these strands: failure predicted at %1 kg.")
                    .arg(load)};
    }
    const long long strands = check.value().checkStrandTotal;
    return {CheckNotice::Kind::warning,
            QCoreApplication::translate(
                "CheckNotice",
                "Warning: by statics, the bridge built with these strands breaks at about %1 kg (member %2). To "
                "carry %3 kg, build it with the strands of the <a href=\"%6\">build sheet</a> (%4 strands, %5 g).")
                .arg(load, fromUtf8(memberName(*failure.check->member)), fromUtf8(calculation.report[0]),
                     QString::number(strands), QString::number(strands + calculation.fixedWeights()),
                     QString::fromLatin1(buildSheetLink))};
}

} // namespace trelicas
