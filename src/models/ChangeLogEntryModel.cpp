#include "models/ChangeLogEntryModel.h"

#include "models/PlainValue.h"

#include <algorithm>
#include <climits>
#include <cmath>

ChangeLogEntryModel ChangeLogEntryModel::create(const QVariant& element)
{
    ChangeLogEntryModel entry;
    const QVariantMap fields = element.toMap();
    entry.id = plain::text(fields.value("id"));
    const double status = plain::toNumber(fields.value("status"));
    // Within an integer's range: a number beyond it would not convert.
    entry.status = std::isfinite(status) ? int(std::clamp<double>(status, INT_MIN, INT_MAX)) : 0;
    entry.notice = plain::text(fields.value("notice"));
    const QVariant timestamp = fields.value("timestamp");
    entry.timestamp = plain::isNothing(timestamp) ? NAN : plain::toNumber(timestamp) * 1000;
    entry.language = plain::text(fields.value("language"));
    if (fields.value("path").typeId() == QMetaType::QVariantList) {
        QStringList path;
        for (const QVariant& step : fields.value("path").toList())
            path.append(plain::text(step).value_or(QString()));
        entry.path = path;
    }
    return entry;
}
