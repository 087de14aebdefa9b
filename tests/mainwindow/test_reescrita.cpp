#include "janela.h"

#include "caixa_rica.h"
#include "documento_banco.h"

using namespace Qt::StringLiterals;

class Reescrita : public JanelaPrincipal {
protected:
    void Apostas(int quantas)
    {
        for (int i = 0; i < quantas; ++i)
            estado.Banco.AcrescentaNumeros(std::array<qint16, 3>{qint16(i % 60 + 1), 61 % 60, 0});
    }
};

TEST_F(Reescrita, BancoVazio)
{
    janela->InsereTextoBanco(u"algo\r\n"_s, false);
    janela->ReescreveBanco();
    EXPECT_TRUE(TextoBanco().isEmpty());
    EXPECT_TRUE(janela->TxtBanco->isVisible());

    estado.DezenasEscolhidas = u"01 02 "_s;
    estado.DescricaoBanco = u"x: Eliminação de números\r\n"_s;
    std::vector<qint64> contagens;
    janela->ReescreveBancoComCabecalho([&](qint64 n) { contagens.push_back(n); });
    EXPECT_EQ(TextoBanco(), u"Dezenas escolhidas: 01 02 \r\nx: Eliminação de números\r\n\r\n\r\n\r\n"_s);
    EXPECT_TRUE(contagens.empty());
    const TrechoFormatado ultima = janela->TxtBanco->Documento()->Linha(janela->TxtBanco->Documento()->QuantLinhas() - 2);
    for (const CorridaTexto &c : ultima.corridas) {
        EXPECT_EQ(c.cor, CorAnotacao);
        EXPECT_TRUE(c.negrito);
    }
}

TEST_F(Reescrita, LinhasNumeradasDe1EmDianteSemCabecalho)
{
    Apostas(30);
    // The display numbered the lines of two insertions from 00001 each.
    janela->EscreveLinhaAposta(0, 1);
    janela->EscreveLinhaAposta(1, 1);
    estado.BancoAlterado = false;
    janela->ReescreveBanco();
    const QStringList linhas = TextoBanco().split(u"\r\n"_s);
    ASSERT_EQ(linhas.size(), 31);  // 30 lines and the empty text after the last terminator
    EXPECT_EQ(linhas[0], u"00001)   01 01 00 "_s);
    EXPECT_EQ(linhas[29], u"00030)   30 01 00 "_s);
    EXPECT_TRUE(estado.BancoAlterado);
    const TrechoFormatado l = janela->TxtBanco->Documento()->Linha(0);
    ASSERT_FALSE(l.corridas.empty());
    EXPECT_EQ(l.corridas.front().cor, CorNumeroAposta);
    EXPECT_EQ(l.corridas.front().tamanho, 6);
    EXPECT_FALSE(l.corridas.front().negrito);
}

TEST_F(Reescrita, ComCabecalhoContaAsLinhasEmMultiplosDe13)
{
    Apostas(30);
    std::vector<qint64> contagens;
    janela->ReescreveBancoComCabecalho([&](qint64 n) { contagens.push_back(n); });
    ASSERT_FALSE(contagens.empty());
    EXPECT_EQ(contagens.back(), 26);
    for (qint64 c : contagens)
        EXPECT_EQ(c % 13, 0);
    const QString texto = TextoBanco();
    EXPECT_TRUE(texto.startsWith(u"Dezenas escolhidas: "_s));
    EXPECT_TRUE(texto.contains(u"\r\n\r\n00001)   01 01 00 \r\n"_s));
    EXPECT_TRUE(texto.endsWith(u"00030)   30 01 00 \r\n\r\n\r\n"_s));
}
