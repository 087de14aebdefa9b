// The main window's combination commands: the full combination and the
// complete closing.

#include "varimbo.h"

#include "combinacoes.h"
#include "controles.h"
#include "insere_vetor.h"
#include "jogos.h"
#include "mensagens.h"
#include "texto_numero.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A count that must fit the bank's 32-bit count of bets.
std::optional<qint32> ContaApostas(qint16 n, qint16 k) { return CLng(QuantCombinacoes(n, k)); }

QString TextoLimiteApostas(qint16 n, qint16 k)
{
    return u"Esta combinação teria "_s + FormataNumero(Str(double(std::llround(QuantCombinacoes(n, k))))).section(u',', 0, 0)
           + u" apostas, mais do que o banco de apostas comporta (2.147.483.647)."_s;
}

}  // namespace

bool Varimbo::LeNumeroCaixa(const QString &texto, qint16 &destino)
{
    const auto v = CInt(Val(texto));
    if (!v) {
        Mensagens::Recusa(this, u"Quantidade inválida!"_s);
        return false;
    }
    destino = *v;
    return true;
}

void Varimbo::BtnIniciar_Click()
{
    ComandoEmAndamento emAndamento(estado_);
    estado_.Cancelado = false;
    if (Val(TxtEscolhidos->text()) == 0) {
        Mensagens::Informa(this, u"Favor selecionar os números a combinar"_s);
        return;
    }
    qint16 n = 0, k = 0;
    if (!LeNumeroCaixa(TxtEscolhidos->text(), n) || !LeNumeroCaixa(TxtDezAp->text(), k))
        return;
    const auto total = ContaApostas(n, k);
    if (!total) {
        Mensagens::Recusa(this, TextoLimiteApostas(n, k));
        return;
    }
    estado_.QuantDezenas = n;
    estado_.DezenasPorAposta = k;
    estado_.TotalCombinacoes = *total;
    estado_.ValorAposta = Val(DesformataNumero(TxtValAp->text()));
    {
        Combinacoes dialogo(estado_, *this, this);
        ExecutaJanela(dialogo);
    }
    InsereCombinacoes();
}

void Varimbo::BtnFechar_Click()
{
    ComandoEmAndamento emAndamento(estado_);
    estado_.Cancelado = false;
    estado_.DescricaoBanco += LinhaDescricao(u": Fechamento completo de "_s + CmbFecha->currentText());
    EscolhePrimeirosNumeros(estado_.MaiorDezena);
    const qint16 n = estado_.MaiorDezena;
    qint16 k = CInt(Val(CmbFecha->currentText())).value_or(0);
    if (const auto acertos = AcertosDaFaixa(CmbFecha->currentText()))
        k = qint16(*acertos);
    const auto total = ContaApostas(n, k);
    if (!total) {
        Mensagens::Recusa(this, TextoLimiteApostas(n, k));
        LimpaNumeros();
        return;
    }
    estado_.QuantDezenas = n;
    estado_.DezenasPorAposta = k;
    estado_.TotalCombinacoes = *total;
    estado_.ValorAposta = Val(DesformataNumero(TxtValAp->text()));
    estado_.FechamentoCompleto = true;
    {
        Combinacoes dialogo(estado_, *this, this);
        ExecutaJanela(dialogo);
    }
    estado_.FechamentoCompleto = false;
    LimpaNumeros();
    InsereCombinacoes();
}

void Varimbo::InsereCombinacoes()
{
    const auto cancelado = [this] {
        if (estado_.Cancelado)
            estado_.VetRes.Libera();
        return estado_.Cancelado;
    };
    if (cancelado())
        return;
    if (!BancoVazio()
        && Mensagens::PerguntaSimNao(this, u"Limpar o banco de apostas para inserir os novos jogos?"_s,
                                     Mensagens::Resposta::Nao)
               == Mensagens::Resposta::Sim) {
        // The header of the new bets still shows the numbers they were made of.
        const QString escolhidas = estado_.DezenasEscolhidas;
        if (LimpaBancoApostas())
            estado_.DezenasEscolhidas = escolhidas;
    }
    // A close of the main window asked for during the question cancels too.
    if (cancelado())
        return;
    {
        InsereVetor insercao(estado_, *this, this);
        ExecutaJanela(insercao);
    }
    if (estado_.FazerEstatistica != 0)
        CursorNoFimBanco();
}
