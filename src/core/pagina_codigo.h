#pragma once
// Code page 1252, the single-byte code page of the bet file and of RTF escapes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

QString De1252(QByteArrayView bytes);
// Characters with no place in code page 1252 become "?".
QByteArray Para1252(QStringView texto);
