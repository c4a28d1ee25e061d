/*
 * Only hands the parent to QObject; the sizes are set in the class.
 */
#include "app/theme/app_metrics.h"

namespace huelark {

AppMetrics::AppMetrics(QObject *parent)
    : QObject(parent)
{ }

} // namespace huelark
