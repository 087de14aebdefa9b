// The main window's reduction commands: the reduced combination (the greedy
// reduction or, with "Reduzir quant. de jogos ao mínimo possível" ticked, the
// super-reduction tables) and the two boxes that keep "Se acertar" in step.

#include "varimbo.h"

#include "comb_super_reduz.h"
#include "combinacoes.h"
#include "controles.h"
#include "insercao.h"
#include "insere_vetor_reduz.h"
#include "jogos.h"
#include "mensagens.h"
#include "reducao.h"
#include "texto_numero.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <limits>

using namespace Qt::StringLiterals;

void Varimbo::BtnReduz_Click()
{
    ComandoEmAndamento emAndamento(estado_);
    // The bank is cleared before any check: a refusal below leaves it empty.
    if (!LimpaBancoApostas())
        return;
    CarregaNumeros();
    estado_.Cancelado = false;
    estado_.ReduzEmAndamento = false;
    if (Val(TxtEscolhidos->text()) == 0) {
        Mensagens::Informa(this, u"Favor selecionar os números a combinar"_s);
        return;
    }
    CarregaVetDezenas();

    const QString garantia = CmbGarantia->currentText();
    qint16 g = 0, n = 0, d = 0, a = 0;
    if (!LeNumeroCaixa(garantia, g))
        return;
    if (const auto acertos = AcertosDaFaixa(garantia))
        g = qint16(*acertos);
    if (!LeNumeroCaixa(TxtEscolhidos->text(), n) || !LeNumeroCaixa(TxtDezAp2->text(), d)
        || !LeNumeroCaixa(CmbAcertar->currentText(), a))
        return;
    const bool superReducao = ChkReduzir->isChecked();
    // The greedy reduction covers every g-subset, so "Se acertar" shows and
    // records any count of hits from the guarantee up: the promise holds for
    // each. A count below the guarantee (left in the box from a
    // super-reduction) would promise what the bets do not give: there, and
    // only there, the dialog and the history deliberately show the guarantee
    // instead of the box's text.
    QString acertar = CmbAcertar->currentText();
    if (!superReducao && a < g) {
        a = g;
        acertar = QString::number(g);
    }
    if (superReducao && g > a) {
        Mensagens::Recusa(this, u"A garantia deve ser menor ou igual à quant. a acertar!"_s);
        return;
    }
    if (g >= n) {
        Mensagens::Recusa(this, u"Não é possível fazer redução com os parâmetros informados!"_s);
        return;
    }
    const auto total = CLng(QuantCombinacoes(n, g));
    if (!total) {
        Mensagens::Recusa(this, u"Esta redução partiria de "_s + FormataQuantCombinacoes(n, g)
                                    + u" combinações, mais do que o banco de apostas comporta ("_s
                                    + FormataInteiro(std::numeric_limits<qint32>::max()) + u")."_s);
        return;
    }
    // The tables serve only the game's simple bet size, which leaves room for
    // every fixed number; another size finds no block there.
    const qint64 fixos = qint64(DezenasFixas(estado_).size());
    const qint64 numerosAposta = NumerosPorApostaReduzida(n, g, d, fixos);
    if (!superReducao && !ApostaCabeNoBanco(numerosAposta))
        return;

    estado_.DezenasPorAposta = g;
    estado_.QuantDezenas = n;
    estado_.DezenasPorApostaReduz = d;
    estado_.QuantAcertar = a;
    estado_.TotalCombinacoes = *total;
    estado_.ValorAposta = Val(DesformataNumero(TxtValAp->text()));
    estado_.DescricaoBanco = LinhaDescricao(u": Combinação reduzida"_s);

    if (superReducao) {
        CombSuperReduz janela(estado_, *this, this);
        ExecutaJanela(janela);
        return;
    }
    {
        CombinacoesReduz dialogo(estado_, *this, garantia, acertar, this);
        ExecutaJanela(dialogo);
    }
    if (estado_.Cancelado) {
        estado_.VetRes.Libera();
        return;
    }
    InsereVetorReduz janela(estado_, *this, this);
    ExecutaJanela(janela);
}

void Varimbo::ChkReduzir_Click() { CmbAcertar->setEnabled(ChkReduzir->isChecked()); }

void Varimbo::CmbGarantia_Click()
{
    const QString garantia = CmbGarantia->currentText();
    if (const auto acertos = AcertosDaFaixa(garantia))
        DefineTextoCombo(CmbAcertar, QString::number(*acertos));
    if (!ChkReduzir->isChecked() && Val(garantia) >= 7)
        DefineTextoCombo(CmbAcertar, garantia);
}
