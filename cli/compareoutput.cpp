/*
 * Writes a finished comparison as a text table, JSON or CSV. JSON and CSV share designJson, so
 * both take their values and number texts from the same object; the CSV looks them up again by
 * key. The text table comes ready as rows from comparisonTable and is only escaped and laid out
 * here.
 */
#include "compareoutput.h"

#include "csvoutput.h"
#include "platform/terminaltext.h"
#include "platform/translations.h"
#include "texttable.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace trelicas {

namespace {

using Json = nlohmann::ordered_json;

// One design as a JSON object. ordered_json keeps the keys as they are inserted, so their order
// here is the order in the output. comparisonCsv reads them back with at(), which throws on a
// missing key, so a key renamed here has to be renamed there too.
Json designJson(const DesignSummary &design, const QString &file)
{
    Json failure = nullptr;
    // A design without a predicted failure keeps null here, which the CSV turns into empty fields.
    if (design.failure) {
        Json members = Json::array();
        for (const std::string &name : design.failingMembersHyphenated) {
            members.push_back(name);
        }
        // `member` repeats the first of `members`, or is an empty text when there are none. The
        // direction comes from the sign of the design's load, not of the failure load: a load of
        // -10 gives "up".
        failure = {{"load", design.failure->load},
                   {"member", members.empty() ? Json("") : members.front()},
                   {"direction", std::signbit(design.load) ? "up" : "down"},
                   {"members", members}};
    }
    return Json{{"file", file.toStdString()},
                {"truss", design.name},
                {"load", design.load},
                {"safety", design.safety},
                {"span", design.span},
                {"height", design.height},
                {"members", design.members},
                {"strandTotal", design.strands},
                {"spaghettiLength", design.weight.spaghettiLength},
                {"spaghettiWeight", design.weight.spaghettiWeight},
                {"glueWeight", design.weight.glueWeight},
                {"totalWeight", design.weight.totalWeight},
                {"failureLoad", failure},
                {"efficiency", design.efficiency ? Json(*design.efficiency) : Json(nullptr)}};
}

} // namespace

std::string comparisonText(const std::vector<DesignSummary> &designs, const std::string &decimalSeparator)
{
    // Row 0 holds the headings, so there has to be at least that row for rows.front() below.
    std::vector<std::vector<std::string>> rows = comparisonTable(designs, decimalSeparator, translatedText);
    // The names are the files': each is escaped alone, so a line end in one cannot start a
    // line of the table.
    for (std::vector<std::string> &row : rows) {
        for (std::string &cell : row) {
            cell = escapeControlCharacters(cell);
        }
    }
    std::vector<TextTable::Column> columns;
    for (std::size_t c = 0; c < rows.front().size(); ++c) {
        // The flag is off for the first column, which holds the names, and on for the others.
        columns.push_back({rows.front()[c], 0, c > 0});
    }
    TextTable table(std::move(columns));
    // Starts at 1, as row 0 has already become the headings.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        table.addRow(rows[r]);
    }
    return table.text();
}

std::string comparisonJson(const std::vector<DesignSummary> &designs, const QStringList &files)
{
    Json list = Json::array();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        // QStringList::value answers an empty string past the end of the list, so a shorter
        // `files` gives an empty name instead of a read out of range.
        list.push_back(designJson(designs[i], files.value(static_cast<qsizetype>(i))));
    }
    return Json{{"designs", list}}.dump();
}

std::string comparisonCsv(const std::vector<DesignSummary> &designs, const QStringList &files,
                          const std::string &decimalSeparator)
{
    // Chosen from the decimal separator, so the two have to be passed on together.
    const char separator = csvSeparatorFor(decimalSeparator);
    // A number as the JSON writes it, its point the decimal separator a spreadsheet reads.
    const auto number = [&](const Json &value) {
        // dump() writes a point whatever the locale. With "," as separator 12.5 becomes "12,5",
        // while a whole number such as 40 has no point and stays as it is.
        std::string text = value.dump();
        if (const std::size_t point = text.find('.'); point != std::string::npos) {
            text.replace(point, 1, decimalSeparator);
        }
        // Quoting comes after the replacement, so csvField sees the field as it will be written.
        return csvField(text, separator);
    };
    std::string text;
    for (const char *key :
         {"file", "truss", "load", "safety", "span", "height", "members", "strandTotal", "spaghettiLength",
          "spaghettiWeight", "glueWeight", "totalWeight", "failureLoad", "failingMembers", "efficiency"}) {
        // `text` is empty only before the first key, so the separator goes between names and not
        // before the first.
        text += (text.empty() ? "" : std::string(1, separator)) + key;
    }
    text += '\n';
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const Json json = designJson(designs[i], files.value(static_cast<qsizetype>(i)));
        std::string line;
        // These twelve keys have to follow the heading's first twelve in the same order. Each
        // value is followed by a separator, and the three columns left are added by hand below
        // because they need null handling.
        for (const char *key : {"file", "truss", "load", "safety", "span", "height", "members", "strandTotal",
                                "spaghettiLength", "spaghettiWeight", "glueWeight", "totalWeight"}) {
            const Json &value = json.at(key);
            // A name's control characters are shown, as in the table: a CSV read on a
            // terminal acts on none.
            line += (value.is_string() ? csvField(escapeControlCharacters(value.get<std::string>()), separator)
                                       : number(value)) +
                    separator;
        }
        const Json &failure = json.at("failureLoad");
        std::string failing;
        if (!failure.is_null()) {
            for (const Json &member : failure.at("members")) {
                // Several failing members share one field, joined by semicolons: A-B and C-D give
                // "A-B;C-D".
                failing += (failing.empty() ? "" : ";") + member.get<std::string>();
            }
        }
        // Without a failure both fields are empty but their separators are still written, so
        // efficiency stays in the fifteenth column.
        line += (failure.is_null() ? std::string() : number(failure.at("load"))) + separator +
                csvField(failing, separator) + separator;
        const Json &efficiency = json.at("efficiency");
        // The last column, so no separator follows; a null efficiency leaves it empty.
        line += efficiency.is_null() ? std::string() : number(efficiency);
        text += line + '\n';
    }
    return text;
}

} // namespace trelicas
