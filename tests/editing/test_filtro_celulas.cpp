// The filter engine on cells that are not two digits, as a bet file written
// elsewhere may hold them ("5a", " 7", "a5", "-1"): tests 1 to 7 read each
// cell with Val, the copies compare the cells' text.

#include "filtro.h"
#include "nome_caso.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using T = TesteFiltro;

constexpr qint16 Mega = 6, Lotomania = 10;

// One bet whose cells are exactly the given texts (an empty text is two blanks).
BancoApostas BancoDeCelulas(const std::vector<std::vector<QString>> &apostas)
{
    BancoApostas b;
    for (const auto &a : apostas)
        b.AcrescentaTextos(a);
    return b;
}

struct CasoCelulas {
    const char *nome;
    qint16 numLinhas;
    T teste;
    int limite;
    std::vector<QString> celulas;
    bool fica;
};

std::string Descreve(const CasoCelulas &c)
{
    std::string s = c.nome;
    s += ":";
    for (const QString &x : c.celulas)
        s += " [" + x.toStdString() + "]";
    return s;
}

void PrintTo(const CasoCelulas &c, std::ostream *os) { *os << Descreve(c); }

class CelulasEstranhas : public ::testing::TestWithParam<CasoCelulas> {};

TEST_P(CelulasEstranhas, ContamPeloValDoTexto)
{
    const CasoCelulas &c = GetParam();
    ParametrosFiltro p;
    p.NumLinhas = c.numLinhas;
    p.Marcado[size_t(c.teste)] = true;
    p.Limite[size_t(c.teste)] = qint16(c.limite);
    const BancoApostas b = BancoDeCelulas({c.celulas});
    ASSERT_EQ(b.Tamanho(0), qsizetype(c.celulas.size()));
    EXPECT_EQ(Filtro(b.Celulas(0), p), c.fica) << Descreve(c);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CelulasEstranhas,
    ::testing::Values(
        // Runs: the cell's number plus one, against the next cell's text.
        CasoCelulas{"5a antes de 06", Mega, T::Seq, 2, {u"5a"_s, u"06"_s}, false},
        CasoCelulas{"branco e 5 antes de 06", Mega, T::Seq, 2, {u" 5"_s, u"06"_s}, false},
        CasoCelulas{"5 e branco antes de 06", Mega, T::Seq, 2, {u"5 "_s, u"06"_s}, false},
        CasoCelulas{"a5 vale 0, pede 01", Mega, T::Seq, 2, {u"a5"_s, u"06"_s}, true},
        CasoCelulas{"a5 vale 0, seguido de 01", Mega, T::Seq, 2, {u"a5"_s, u"01"_s}, false},
        CasoCelulas{"vazia vale 0, seguida de 01", Mega, T::Seq, 2, {u""_s, u"01"_s}, false},
        CasoCelulas{"depois de 05 vem 6a, que nao e 06", Mega, T::Seq, 2, {u"05"_s, u"6a"_s}, true},
        CasoCelulas{"-1 seguido de 00", Lotomania, T::Seq, 2, {u"-1"_s, u"00"_s}, false},
        CasoCelulas{"-2 pede -1, que nenhuma celula escreve", Mega, T::Seq, 2, {u"-2"_s, u"ab"_s}, true},
        CasoCelulas{"+4 seguido de 05", Mega, T::Seq, 2, {u"+4"_s, u"05"_s}, false},
        CasoCelulas{"9e seguido de 10", Mega, T::Seq, 2, {u"9e"_s, u"10"_s}, false},
        CasoCelulas{".6 arredonda para 1", Mega, T::Seq, 2, {u".6"_s, u"02"_s}, false},
        CasoCelulas{".5 arredonda para 0", Mega, T::Seq, 2, {u".5"_s, u"01"_s}, false},
        CasoCelulas{"corrida de tres com celulas estranhas", Mega, T::Seq, 3, {u"4x"_s, u"05"_s, u"06"_s}, false},
        // Lines and columns of the cell's number.
        CasoCelulas{"5a na linha 0 com 07", Mega, T::Lin, 2, {u"5a"_s, u"07"_s}, false},
        CasoCelulas{"a5 vale 0, fora da cartela da Mega", Mega, T::Lin, 2, {u"a5"_s, u"07"_s}, true},
        CasoCelulas{"a5 vale 0, na linha 9 da Lotomania", Lotomania, T::Lin, 2, {u"a5"_s, u"91"_s}, false},
        CasoCelulas{"-5 em nenhuma linha", Mega, T::Lin, 2, {u"-5"_s, u"01"_s}, true},
        CasoCelulas{"5a na coluna 4 com 15", Mega, T::Col, 2, {u"5a"_s, u"15"_s}, false},
        CasoCelulas{"1x na coluna 0 com 11", Mega, T::Col, 2, {u"1x"_s, u"11"_s}, false},
        CasoCelulas{"5a ocupa uma linha", Mega, T::LinVaz, 6, {u"5a"_s}, true},
        CasoCelulas{"5a ocupa uma linha, limite 5", Mega, T::LinVaz, 5, {u"5a"_s}, false},
        CasoCelulas{"5a ocupa uma coluna", Mega, T::ColVaz, 10, {u"5a"_s}, true},
        // Read as 0, counted as 100: past the Mega-Sena's lines, still in column 9.
        CasoCelulas{"vazia ocupa a coluna 9 na Mega", Mega, T::ColVaz, 10, {u""_s}, true},
        CasoCelulas{"vazia na coluna 9 com 10", Mega, T::Col, 2, {u""_s, u"10"_s}, false},
        // Even and odd.
        CasoCelulas{"5a e impar", Mega, T::Impar, 1, {u"5a"_s}, false},
        CasoCelulas{"5a nao e par", Mega, T::Par, 1, {u"5a"_s}, true},
        CasoCelulas{"branco e 7 e impar", Mega, T::Impar, 1, {u" 7"_s}, false},
        CasoCelulas{"a5 vale 0, par", Mega, T::Par, 1, {u"a5"_s}, false},
        CasoCelulas{"vazia vale 0, par", Mega, T::Par, 1, {u""_s}, false},
        CasoCelulas{"-3 e impar", Mega, T::Impar, 1, {u"-3"_s}, false},
        CasoCelulas{"8z e par", Mega, T::Impar, 1, {u"8z"_s}, true}),
    NomeDoCaso<CasoCelulas>);

TEST(CelulasEstranhasNoBanco, FiltraPeloValEComparaCopiasPeloTexto)
{
    const BancoApostas banco = BancoDeCelulas({
        {u"5a"_s, u"06"_s, u"20"_s},  // a run of 5 and 06
        {u"a5"_s, u"06"_s, u"20"_s},  // 0 and 06: no run
        {u"05"_s, u"6a"_s, u"20"_s},  // 6a is not the text 06: no run
        {u"05"_s, u"06"_s, u"20"_s},  // a run
    });
    ParametrosFiltro seq;
    seq.Marcado[size_t(T::Seq)] = true;
    seq.Limite[size_t(T::Seq)] = 2;
    BancoApostas b = banco;
    ASSERT_EQ(FiltraBanco(b, seq, {}, qint64(1) << 40), ResultadoFiltro::Concluido);
    ASSERT_EQ(b.QuantApostas(), 2);
    EXPECT_EQ(b.TextoAposta(0), u"a5 06 20 "_s);
    EXPECT_EQ(b.TextoAposta(1), u"05 6a 20 "_s);

    // "5a" and "05" stand for the same number but are different text: no copies.
    ParametrosFiltro iguais;
    iguais.Marcado[size_t(T::Igual)] = true;
    const BancoApostas copias = BancoDeCelulas({{u"5a"_s, u"06"_s}, {u"05"_s, u"06"_s}, {u" 5"_s, u"06"_s}});
    b = copias;
    ASSERT_EQ(FiltraBanco(b, iguais, {}, qint64(1) << 40), ResultadoFiltro::Concluido);
    EXPECT_EQ(b, copias);
}

}  // namespace
