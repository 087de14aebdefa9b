#include "estado.h"

#include <QDateTime>
#include <QLocale>

QString LinhaDescricao(const QString &texto)
{
    const QDateTime agora = QDateTime::currentDateTime();
    const QLocale local = QLocale::system();
    return local.toString(agora.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + agora.time().toString(QStringLiteral("HH:mm:ss")) + texto
           + QStringLiteral("\r\n");
}
