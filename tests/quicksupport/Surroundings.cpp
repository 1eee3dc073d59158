/*
 * Turns a device and an application id into a label and a test name.
 */
#include "quicksupport/Surroundings.h"

#include <QRegularExpression>

QString whereOf(const Surroundings& surroundings)
{
    // Section -1 is what follows the last dot: "velto" from "com.ondrix.velto".
    return QString("%1-%2").arg(std::get<0>(surroundings),
                                QString(std::get<1>(surroundings)).section('.', -1));
}

std::string nameOf(const testing::TestParamInfo<Surroundings>& info)
{
    static const QRegularExpression other("[^A-Za-z0-9_]");
    // "android-phone" with "com.kestrova" gives "androidphone_comkestrova".
    return QString("%1_%2")
        .arg(std::get<0>(info.param), std::get<1>(info.param))
        .replace(other, "")
        .toStdString();
}
