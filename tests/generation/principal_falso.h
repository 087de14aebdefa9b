#pragma once
// A stand-in for the main window in the generation windows' tests: it keeps
// the card lists it is given and writes the bank display as plain text, with
// a record of which pieces were green and bold.

#include "combinador.h"
#include "principal_inerte.h"
#include "texto_numero.h"

#include <QStringList>
#include <vector>
#include <algorithm>
#include <new>

using namespace Qt::StringLiterals;

class PrincipalFalso : public PrincipalInerte {
public:
    using PrincipalInerte::PrincipalInerte;

    // The card that CarregaNumeros loads: chosen and fixed numbers.
    std::vector<qint16> escolhidos;
    std::vector<qint16> fixos;

    QString texto;                 // the display's plain text
    QStringList anotacoesNegrito;  // green bold pieces, in order
    int ocultacoes = 0;
    bool oculto = false;
    // The bet line numbered so runs out of memory (0: none does).
    qint64 falhaNaLinha = 0;

    void CarregaNumeros() override
    {
        estado_.VetEscolhidos.fill(-1);
        for (auto &f : estado_.VetFixos)
            f.clear();
        estado_.DezenasEscolhidas.clear();
        std::vector<qint16> todos;
        for (size_t i = 0; i < escolhidos.size(); ++i)
            estado_.VetEscolhidos[i] = escolhidos[i];
        for (size_t i = 0; i < fixos.size(); ++i)
            estado_.VetFixos[i] = Format(fixos[i], 2);
        todos = escolhidos;
        todos.insert(todos.end(), fixos.begin(), fixos.end());
        std::sort(todos.begin(), todos.end());
        for (qint16 n : todos)
            estado_.DezenasEscolhidas += Format(n, 2) + u' ';
    }
    // Loads the card and puts every k-subset of its chosen numbers in the
    // work table, as the combination dialogs do; QuantDezenas,
    // DezenasPorAposta and TotalCombinacoes follow.
    ResultadoTrabalho CombinaCartela(qint16 k)
    {
        CarregaNumeros();
        const qint16 n = qint16(escolhidos.size());
        estado_.QuantDezenas = n;
        estado_.DezenasPorAposta = k;
        estado_.TotalCombinacoes = qint32(ContaCombinacoes(n, k).value_or(0));
        IniciaProgresso(estado_.Progresso, estado_.TotalCombinacoes);
        Progresso p(estado_.Progresso);
        return Combina(n, k, estado_.TotalCombinacoes, estado_.VetEscolhidos, estado_.VetRes, p);
    }
    bool LimpaBancoApostas() override
    {
        estado_.Banco.Limpa();
        texto.clear();
        return true;
    }
    QString RetornaEstatistica() override { return estado_.EstatisticaBanco = u"ESTATÍSTICA"_s; }
    void EscreveLinhaAposta(qint32 aposta, qint64 numero) override
    {
        if (numero == falhaNaLinha)
            throw std::bad_alloc();
        texto += Format(numero, 5) + u")   "_s + estado_.Banco.TextoAposta(aposta) + estado_.QuebraLinha;
    }
    void InsereTextoBanco(const QString &t, bool negrito) override
    {
        texto += t;
        if (negrito)
            anotacoesNegrito << t;
    }
    void EsvaziaBanco() override { texto.clear(); }
    void ReescreveBancoComCabecalho(const std::function<void(qint64)> &) override
    {
        texto = CabecalhoBanco();
        for (qint32 b = 0; b < estado_.QuantApostas(); ++b)
            texto += Format(b + 1, 5) + u")   "_s + estado_.Banco.TextoAposta(b) + estado_.QuebraLinha;
        texto += u"\r\n\r\n"_s;
        oculto = false;
    }
    void OcultaBanco() override
    {
        oculto = true;
        ++ocultacoes;
    }
    void MostraBanco() override { oculto = false; }
    bool BancoVazio() const override { return texto.isEmpty(); }
};
