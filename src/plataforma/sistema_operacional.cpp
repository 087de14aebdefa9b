#include "sistema_operacional.h"

using namespace Qt::StringLiterals;

QString NomeDoSistema(const VersaoSistema &v)
{
    const QString M = QString::number(v.maior), m = QString::number(v.menor);
    const QString desconhecido = u"Unknown OS Version "_s + M + u'.' + m;
    const QString sp = v.servicePack.toUpper();
    switch (v.maior) {
    case 3:
        return v.plataforma == 2 ? u"Windows NT "_s + M + u'.' + m : desconhecido;
    case 4:
        if (v.menor == 0) {
            if (v.plataforma == 1)
                return (sp.contains(u'C') || sp.contains(u'B')) ? u"Windows 95 OSR2"_s : u"Windows 95"_s;
            if (v.plataforma == 2)
                return u"Windows NT 4.0"_s;
            return desconhecido + u" Platform "_s + QString::number(v.plataforma);
        }
        if (v.menor == 10)
            return sp.contains(u'A') ? u"Windows 98 SE"_s : u"Windows 98"_s;
        if (v.menor == 90)
            return u"Windows ME"_s;
        return desconhecido;
    case 5:
        if (v.menor == 0)
            return u"Windows 2000"_s;
        if (v.menor == 1)
            return u"Windows XP"_s;
        if (v.menor == 2)
            return u"Windows .NET"_s;
        return desconhecido;
    default:
        return desconhecido;
    }
}

std::optional<VersaoSistema> ConsultaVersaoSistema()
{
    // There is no Windows version to report here.
    return std::nullopt;
}

clsOS::clsOS() : clsOS(ConsultaVersaoSistema()) {}

clsOS::clsOS(const std::optional<VersaoSistema> &versao)
{
    if (versao)
        nome_ = NomeDoSistema(*versao);
}

QString RegraQuebraLinha(const QString &osName)
{
    return osName.toUpper() == u"WINDOWS XP"_s ? QString() : u"\r\n"_s;
}
