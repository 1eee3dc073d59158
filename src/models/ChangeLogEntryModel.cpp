#include "models/ChangeLogEntryModel.h"

#include "models/PlainValue.h"

#include <cmath>

ChangeLogEntryModel ChangeLogEntryModel::create(const QVariant& element)
{
    ChangeLogEntryModel entry;
    const QVariantMap fields = element.toMap();
    entry.id = plain::text(fields.value("id"));
    const double status = plain::toNumber(fields.value("status"));
    entry.status = std::isfinite(status) ? int(status) : 0;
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
