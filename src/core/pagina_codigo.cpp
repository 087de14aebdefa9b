#include "pagina_codigo.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString De1252(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray Para1252(QStringView texto)
{
    QStringEncoder encoder("windows-1252", QStringEncoder::Flag::Default);
    if (!encoder.isValid())
        return texto.toLatin1();
    QByteArray r = encoder.encode(texto);
    return r;
}
