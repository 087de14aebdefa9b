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
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A count that must fit the bank's 32-bit count of bets.
std::optional<qint32> ContaApostas(qint16 n, qint16 k) { return CLng(QuantCombinacoes(n, k)); }

QString TextoLimiteApostas(qint16 n, qint16 k)
{
    return u"Esta combinação teria "_s + FormataQuantCombinacoes(n, k) + u" apostas, mais do que o banco de apostas comporta ("_s
           + FormataInteiro(std::numeric_limits<qint32>::max()) + u")."_s;
}

}  // namespace

bool Varimbo::ApostaCabeNoBanco(qint64 numerosAposta)
{
    if (numerosAposta <= MaximoNumerosAposta)
        return true;
    Mensagens::Recusa(this, u"Uma aposta pode ter no máximo "_s + FormataInteiro(MaximoNumerosAposta)
                                + u" números; com estes parâmetros cada aposta teria "_s + FormataInteiro(numerosAposta)
                                + u" números."_s);
    return false;
}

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
    // Each bet is k chosen numbers and every fixed one (a k above n makes no bet).
    if (k >= 0 && k <= n && !ApostaCabeNoBanco(qint64(k) + cartela_.Conta(EstadoNumero::Fixo)))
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
    const qint16 n = estado_.MaiorDezena;
    qint16 k = CInt(Val(CmbFecha->currentText())).value_or(0);
    if (const auto acertos = AcertosDaFaixa(CmbFecha->currentText()))
        k = qint16(*acertos);
    // Refused before the history line and the card change. Each bet is its k
    // numbers, or the game's bet size when the player ticks auto-complete in
    // the dialog (it fills up to that size, never beyond it), plus a fixed
    // number the closing leaves fixed (on a place past the first n).
    if (k >= 0 && k <= n) {
        const Jogo *jogo = JogoPorNome(estado_.NomeJogo);
        qint64 fixosRestantes = 0;
        for (int i = n; i < Cartela::Tamanho; ++i)
            fixosRestantes += cartela_.EstadoDe(i) == EstadoNumero::Fixo ? 1 : 0;
        const qint64 numeros = std::max<qint64>(k, jogo ? jogo->tamanhoAposta : 0) + fixosRestantes;
        if (!ApostaCabeNoBanco(numeros))
            return;
    }
    estado_.DescricaoBanco += LinhaDescricao(u": Fechamento completo de "_s + CmbFecha->currentText());
    EscolhePrimeirosNumeros(estado_.MaiorDezena);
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
