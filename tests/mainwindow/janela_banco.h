#pragma once
// Fixture of the bank, bet file and game switch tests: the main window with
// its timer stopped (the tests tick it themselves), a temporary folder for
// bet files, helpers that fill the bank as the adding windows do, a reader of
// the bet file's records, and a snapshot of everything the player can see of
// the bank, the card and the game.

#include "janela.h"
#include "roteiro.h"

#include "caixa_rica.h"
#include "documento_banco.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class JanelaBanco : public JanelaPrincipal {
protected:
    void SetUp() override
    {
        JanelaPrincipal::SetUp();
        janela->Timer1->stop();
        ASSERT_TRUE(pasta.isValid());
        // Safety net: a message box or file dialog that no script answers
        // would wait for a click for ever; it fails the test and is closed.
        vigia_ = std::make_unique<QTimer>();
        vigia_->setInterval(50);
        QObject::connect(vigia_.get(), &QTimer::timeout, [] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || !(qobject_cast<QMessageBox *>(d) || qobject_cast<QFileDialog *>(d)))
                return;
            auto *caixa = qobject_cast<QMessageBox *>(d);
            ADD_FAILURE() << "janela modal sem roteiro: "
                          << (caixa ? caixa->text() : d->windowTitle()).toStdString();
            d->reject();
        });
        vigia_->start();
    }

    // A fresh window on a fresh state, as a new run of the program.
    void Reinicia()
    {
        janela->hide();
        janela.reset();
        estado = Estado();
        JanelaPrincipal::SetUp();
        janela->Timer1->stop();
    }

    DocumentoBanco &Doc() { return *janela->TxtBanco->Documento(); }

    // The format of characters [inicio, fim) of a display, run by run:
    // [R:00001)][A:   05 \r\n] (R dark red, A blue, V green, P black, "*"
    // for bold; the characters of a break written as \r and \n).
    static std::string Formato(const DocumentoBanco &doc, qint64 inicio, qint64 fim)
    {
        struct Corrida {
            QString texto;
            CorTexto cor;
            bool negrito;
        };
        std::vector<Corrida> corridas;
        doc.Percorre(inicio, fim, [&](QStringView t, CorTexto cor, bool negrito) {
            if (!corridas.empty() && corridas.back().cor == cor && corridas.back().negrito == negrito)
                corridas.back().texto += t;
            else
                corridas.push_back({t.toString(), cor, negrito});
        });
        std::string s;
        for (const Corrida &c : corridas) {
            std::string cor;
            switch (c.cor) {
            case CorNumeroAposta: cor = "R"; break;
            case CorAposta: cor = "A"; break;
            case CorAnotacao: cor = "V"; break;
            case CorPadrao: cor = "P"; break;
            default: cor = QString::number(c.cor, 16).toStdString();
            }
            QString t = c.texto;
            t.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
            s += "[" + cor + (c.negrito ? "*" : "") + ":" + t.toStdString() + "]";
        }
        return s;
    }
    // The format of line `linha`, its break included.
    static std::string FormatoLinha(const DocumentoBanco &doc, qint64 linha)
    {
        const qint64 fim = linha + 1 < doc.QuantLinhas() ? doc.InicioLinha(linha + 1) : doc.QuantCaracteres();
        return Formato(doc, doc.InicioLinha(linha), fim);
    }
    std::string FormatoLinha(qint64 linha) { return FormatoLinha(Doc(), linha); }
    QString Caminho(const QString &nome) const { return pasta.filePath(nome); }

    // One bet appended as the adding windows do it: the bank first, then its line.
    void Acrescenta(std::initializer_list<qint16> numeros)
    {
        estado.Banco.AcrescentaNumeros(std::span<const qint16>(numeros.begin(), numeros.size()));
        janela->EscreveBanco();
    }
    // `n` bets of six numbers, all different.
    void AcrescentaApostas(int n)
    {
        for (int b = 0; b < n; ++b) {
            const auto k = qint16(1 + b % 50);
            Acrescenta({k, qint16(k + 1), qint16(k + 2), qint16(k + 3), qint16(k + 4), qint16(k + 10)});
        }
    }

    // Clicks the card's labels of these numbers (of the game in force),
    // chosen or, with `fixar`, fixed.
    void Marca(std::initializer_list<int> numeros, bool fixar = false)
    {
        janela->ChkFixar->setChecked(fixar);
        for (int n : numeros)
            ClicaNumero(n - estado.MenorDezena);
        janela->ChkFixar->setChecked(false);
    }

    // Ticks the timer until it refreshes the count and the value.
    void AtualizaContagem()
    {
        do
            janela->Timer1_Timer();
        while (janela->ContaAjuda() % 3 != 0);
    }

    static QByteArray LeBytes(const QString &caminho)
    {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }
    static void GravaBytes(const QString &caminho, const QByteArray &bytes)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // The records of a bet file: a 10-byte length field, then the text.
    static std::vector<QByteArray> Registros(const QByteArray &dados)
    {
        std::vector<QByteArray> r;
        qsizetype p = 0;
        while (p + 10 <= dados.size()) {
            bool ok = false;
            const qsizetype n = dados.mid(p, 10).trimmed().toLongLong(&ok);
            if (!ok || p + 10 + n > dados.size())
                break;
            r.push_back(dados.mid(p + 10, n));
            p += 10 + n;
        }
        return r;
    }
    // A bet file made of these texts (already in code page 1252).
    static QByteArray MontaArquivo(const std::vector<QByteArray> &textos)
    {
        QByteArray a;
        for (const QByteArray &t : textos) {
            QByteArray campo = QByteArray::number(t.size());
            campo.append(10 - campo.size(), ' ');
            a += campo + t;
        }
        return a;
    }

    // A window of its own state, as a second run of the program.
    struct OutraJanela {
        Estado estado;
        std::unique_ptr<Varimbo> janela;
        OutraJanela()
        {
            janela = std::make_unique<Varimbo>(estado);
            janela->Timer1->stop();
            janela->show();
            QCoreApplication::processEvents();
        }
        ~OutraJanela() { janela->hide(); }
        QString Texto() const { return janela->TxtBanco->Texto(); }
    };

    // What the player sees of the bank, the card and the game.
    struct Foto {
        QString texto, descricao, estatistica, dezenas, nomeArquivoBanco, nomeArquivo, quant, valor;
        QString escolhidos, loteria, nomeJogo, titulo, valAp;
        BancoApostas banco;
        std::vector<QRgb> cartela;
        QStringList legendas;
        std::vector<bool> menus;
        bool alterado = false;
    };
    Foto Fotografa() const
    {
        Foto f;
        f.texto = janela->TxtBanco->Texto();
        f.descricao = estado.DescricaoBanco;
        f.estatistica = estado.EstatisticaBanco;
        f.dezenas = estado.DezenasEscolhidas;
        f.nomeArquivoBanco = estado.NomeArquivoBanco;
        f.nomeArquivo = estado.NomeArquivo;
        f.quant = janela->TxtQuantApostas->text();
        f.valor = janela->TxtValorApostas->text();
        f.escolhidos = janela->TxtEscolhidos->text();
        f.loteria = janela->TxtLoteria->text();
        f.nomeJogo = estado.NomeJogo;
        f.titulo = janela->windowTitle();
        f.valAp = janela->TxtValAp->text();
        f.banco = estado.Banco;
        for (auto *n : janela->Num) {
            f.cartela.push_back(n->CorFundo().rgb());
            f.legendas << n->text();
        }
        for (QAction *a : {janela->MenuMegaSena, janela->MenuDuplaSena, janela->MenuQuina, janela->MenuLotomania,
                           janela->MenuLotoFacil})
            f.menus.push_back(a->isChecked());
        f.alterado = estado.BancoAlterado;
        return f;
    }
    // The names of what differs between two snapshots ("" when nothing does).
    static std::string Diferencas(const Foto &a, const Foto &b)
    {
        std::string d;
        auto compara = [&d](bool igual, const char *nome) {
            if (!igual)
                d += std::string(d.empty() ? "" : ", ") + nome;
        };
        compara(a.texto == b.texto, "texto do banco");
        compara(a.descricao == b.descricao, "DescricaoBanco");
        compara(a.estatistica == b.estatistica, "EstatisticaBanco");
        compara(a.dezenas == b.dezenas, "DezenasEscolhidas");
        compara(a.nomeArquivoBanco == b.nomeArquivoBanco, "NomeArquivoBanco");
        compara(a.nomeArquivo == b.nomeArquivo, "NomeArquivo");
        compara(a.quant == b.quant, "TxtQuantApostas");
        compara(a.valor == b.valor, "TxtValorApostas");
        compara(a.escolhidos == b.escolhidos, "TxtEscolhidos");
        compara(a.loteria == b.loteria, "TxtLoteria");
        compara(a.nomeJogo == b.nomeJogo, "NomeJogo");
        compara(a.titulo == b.titulo, "título");
        compara(a.valAp == b.valAp, "TxtValAp");
        compara(a.banco == b.banco, "Banco");
        compara(a.cartela == b.cartela, "cores da cartela");
        compara(a.legendas == b.legendas, "legendas da cartela");
        compara(a.menus == b.menus, "marcas do menu");
        compara(a.alterado == b.alterado, "BancoAlterado");
        return d;
    }

    // The number of history lines (each ends in CR LF).
    static qsizetype LinhasHistorico(const QString &h) { return h.count(QStringLiteral("\r\n")); }

    QTemporaryDir pasta;

private:
    std::unique_ptr<QTimer> vigia_;
};
