#pragma once
// RelBanco: the whole bank as a printable plain-text listing (ListagemBanco),
// built on the window's first activation. The player can change the font and
// the size of the whole listing, edit or copy its text, and print it. Modal;
// changes nothing outside itself.
//
// A listing of up to LimiteLinhasEditaveis rows of bets is one editable text.
// A larger one (millions of bets would be gigabytes of text) is shown
// read-only through the virtualised view, its rows rendered from the bank as
// they come into sight; selecting, copying and printing still work, and a
// line of the window says so.

#include "documento_banco.h"
#include "estado.h"
#include "listagem_banco.h"

#include <QDialog>

class CaixaRica;
class Impressao;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class RelBanco : public QDialog {
    Q_OBJECT
public:
    // Rows of bets up to which the listing can be edited.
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
    bool Imprimindo() const { return imprimindo_; }
    // Whether the listing is shown read-only through the virtualised view.
    bool SomenteLeitura() const { return caixaVirtual_ != nullptr; }
    // The text of RTFRel as it stands (CR LF between lines), edits included.
    QString TextoListagem() const;
    // The listing box: a QPlainTextEdit, or a CaixaRica when read-only.
    QWidget *RTFRel() const;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *LblSomenteLeitura = nullptr;
    QComboBox *CmbFonte = nullptr;
    QComboBox *CmbTamanho = nullptr;
    QPushButton *BtnImprimir = nullptr;
    QPushButton *BtnCancelar = nullptr;
    QLabel *Image1 = nullptr;

    // The texts of the line shown for a read-only listing.
    static QString TextoSomenteLeitura();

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
    QPlainTextEdit *caixaTexto_ = nullptr;
    CaixaRica *caixaVirtual_ = nullptr;
    BancoApostas banco_;  // the bank the read-only listing is rendered from
    DocumentoBanco documento_;
    bool listagemFeita_ = false;
    bool imprimindo_ = false;
    bool fecharAoTerminar_ = false;  // a close asked for while printing, done when it ends
};

// The font names offered: the screen's fonts in the order the system lists
// them, with "Arial" added where the system knows it only as an alias.
QStringList FontesDaListagem();
