#include "sistema_operacional.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(clsOS, TabelaDeVersoes)
{
    const struct {
        int M, m, P;
        QString sp;
        QString nome;
    } casos[] = {
        {3, 51, 2, {}, u"Windows NT 3.51"_s},
        {3, 10, 1, {}, u"Unknown OS Version 3.10"_s},
        {4, 0, 1, u" c"_s, u"Windows 95 OSR2"_s},
        {4, 0, 1, u"B"_s, u"Windows 95 OSR2"_s},
        {4, 0, 1, u"A"_s, u"Windows 95"_s},
        {4, 0, 2, {}, u"Windows NT 4.0"_s},
        {4, 0, 3, {}, u"Unknown OS Version 4.0 Platform 3"_s},
        {4, 10, 1, u" a "_s, u"Windows 98 SE"_s},
        {4, 10, 2, u"C"_s, u"Windows 98"_s},
        {4, 90, 1, {}, u"Windows ME"_s},
        {4, 3, 1, {}, u"Unknown OS Version 4.3"_s},
        {5, 0, 2, {}, u"Windows 2000"_s},
        {5, 1, 2, u"Service Pack 3"_s, u"Windows XP"_s},
        {5, 2, 2, {}, u"Windows .NET"_s},
        {5, 7, 2, {}, u"Unknown OS Version 5.7"_s},
        {6, 1, 2, {}, u"Unknown OS Version 6.1"_s},
        {10, 0, 2, {}, u"Unknown OS Version 10.0"_s},
    };
    for (const auto &c : casos) {
        const clsOS os(VersaoSistema{c.M, c.m, c.P, c.sp});
        EXPECT_EQ(os.OS_Name().toStdString(), c.nome.toStdString()) << c.M << "." << c.m << " P" << c.P;
    }
}

TEST(clsOS, ConsultaQueFalhaDeixaONomeVazio)
{
    EXPECT_TRUE(clsOS(std::nullopt).OS_Name().isEmpty());
    EXPECT_TRUE(clsOS().OS_Name().isEmpty());  // no Windows version here
}

TEST(RegraQuebraLinha, VaziaSoNoWindowsXP)
{
    EXPECT_EQ(RegraQuebraLinha(clsOS(VersaoSistema{5, 1, 2, {}}).OS_Name()), QString());
    EXPECT_EQ(RegraQuebraLinha(u"windows xp"_s), QString());
    EXPECT_EQ(RegraQuebraLinha(clsOS(VersaoSistema{6, 1, 2, {}}).OS_Name()), u"\r\n"_s);
    EXPECT_EQ(RegraQuebraLinha(QString()), u"\r\n"_s);
    EXPECT_EQ(RegraQuebraLinha(u"Windows XP "_s), u"\r\n"_s);
}
