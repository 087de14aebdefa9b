#pragma once
// RelBanco: the whole bank as a printable plain-text listing (ListagemBanco),
// built on the window's first activation. The player can change the font and
// the size of the whole listing, edit or copy its text, and print it. Modal;
// changes nothing outside itself.
//
// The listing is a document whose rows are rendered from the bank as they
// come into sight. Up to LimiteLinhasEditaveis rows of bets it is shown in an
// editable box that keeps the player's edits over those rows. A larger one
// is shown read-only; selecting, copying and printing still work, and the
// window's captions say so.

#include "documento_banco.h"
#include "estado.h"
#include "fecho_adiado.h"
#include "listagem_banco.h"

#include <QDialog>

class CaixaEditavel;
class CaixaRica;
class Impressao;
class QComboBox;
class QLabel;
class QPushButton;

class RelBanco : public QDialog {
    Q_OBJECT
public:
    // Rows holding a bet up to which the listing can be edited (a closing
    // row with no bet on it does not count).
    static constexpr qint64 LimiteLinhasEditaveis = 250000;

    explicit RelBanco(Estado &estado, QWidget *pai = nullptr);
    ~RelBanco() override;

    void Form_Activate();
    void CmbFonte_Click();
    void CmbTamanho_Click();
    void BtnImprimir_Click();
    void BtnCancelar_Click();

    bool ListagemFeita() const { return listagemFeita_; }
    // Whether the listing is being printed.
    bool Imprimindo() const { return fecho_.Ocupado(); }
    // Whether the listing is shown read-only through the virtualised view.
    bool SomenteLeitura() const { return caixaVirtual_ != nullptr; }
    // The text of RTFRel as it stands (CR LF between lines), edits included.
    QString TextoListagem() const;
    // The listing box: a CaixaEditavel, or a CaixaRica when read-only.
    QWidget *RTFRel() const;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *LblSomenteLeitura = nullptr;
    QComboBox *CmbFonte = nullptr;
    QComboBox *CmbTamanho = nullptr;
    QPushButton *BtnImprimir = nullptr;
    QPushButton *BtnCancelar = nullptr;
    QLabel *Image1 = nullptr;

    // The texts of the line shown for a read-only listing, and of Label2 then.
    static QString TextoSomenteLeitura();
    static QString TextoObsSomenteLeitura();

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    void MontaListagem();
    void Imprime(Impressao &impressao);
    void AplicaFonte(const QFont &fonte);
    void Posiciona();

    Estado &estado_;
    CaixaEditavel *caixaTexto_ = nullptr;
    CaixaRica *caixaVirtual_ = nullptr;
    BancoApostas banco_;  // the bank the listing is rendered from, as it was when built
    DocumentoBanco documento_;
    bool listagemFeita_ = false;
    FechoAdiado fecho_;  // a close asked for while printing is made when it ends
};

// The font names offered: the screen's fonts in the order the system lists
// them, with "Arial" added where the system knows it only as an alias.
QStringList FontesDaListagem();
