#pragma once
// The rich-text box: a read-only view of a DocumentoBanco that paints only the
// lines in sight, so a display of millions of lines opens, scrolls and jumps
// to its end at once.
//
// It behaves as a read-only rich-text box: text in Arial 8.25 pt with its
// colours and bold, vertical scrolling by lines and horizontal scrolling,
// selection with the mouse (drag, Shift+click, double-click for a word) and
// the keyboard (arrows, Home/End, PageUp/PageDown, Ctrl+Home/End, Shift to
// extend, Ctrl+A), copy to the clipboard as plain text (Ctrl+C, Ctrl+Insert,
// context menu). Tab moves on to the next control. Positions (SelStart,
// SelLength) count the characters of the plain text, CR LF between lines.
//
// While hidden it does no work: changes of the document are only noted and
// taken in when it is shown again.

#include <QColor>
#include <array>
#include <memory>
#include <vector>

#include "documento_banco.h"
#include "vista_linhas.h"

class CaixaRica : public VistaLinhas {
    Q_OBJECT
    Q_PROPERTY(QString text READ Texto)
    Q_PROPERTY(qint64 selStart READ SelStart WRITE DefineSelStart)
    Q_PROPERTY(qint64 selLength READ SelLength WRITE DefineSelLength)
    Q_PROPERTY(QString selText READ TextoSelecionado)

public:
    explicit CaixaRica(QWidget *parent = nullptr);
    ~CaixaRica() override;

    // The document shown: the box's own, unless another is set (not owned;
    // null goes back to the box's own).
    DocumentoBanco *Documento() const { return documento_; }
    void DefineDocumento(DocumentoBanco *documento);

    // The whole plain text (CR LF between lines), as a rich-text box's Text.
    QString Texto() const;

    // Selection, in characters of the plain text. Setting SelStart puts the
    // caret there with nothing selected; setting SelLength selects that many
    // characters from SelStart. Either scrolls the caret into view.
    qint64 SelStart() const;
    qint64 SelLength() const;
    void DefineSelStart(qint64 inicio);
    void DefineSelLength(qint64 tamanho);
    QString TextoSelecionado() const;
    // Puts the caret at the end of the text, with nothing selected, and
    // scrolls it into view, once the changes made so far are taken in: at
    // once after the event loop runs, or when the box is shown again. A
    // writer that appends piece after piece calls it after each one, at no
    // cost per piece.
    void CursorNoFimAdiado();
    void SelecionaTudo();
    // Copies the selection to the clipboard as plain text (nothing when empty).
    void Copia() const;

    // Background (white unless set).
    void DefineCorFundo(const QColor &cor);
    QColor CorFundo() const { return corFundo_; }

    // Characters of a line laid out and painted at most (longer lines show
    // their start; their text is whole in Texto and in copies).
    static constexpr qint64 MaximoColunas = 20000;

protected:
    void paintEvent(QPaintEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;

    qint64 QuantLinhasVista() const override { return documento_->QuantLinhas(); }
    qint64 TamanhoLinhaVista(qint64 linha) const override { return documento_->TamanhoLinha(linha); }
    QString TextoLinhaVista(qint64 linha) const override { return documento_->Linha(linha, MaximoColunas).texto; }
    std::vector<qreal> XDasColunas(qint64 linha) const override { return Dispoe(linha).x; }
    qint64 QuantCaracteresVista() const override { return documento_->QuantCaracteres(); }
    qint64 PosicaoVista(PosicaoTexto p) const override { return Posicao(p); }
    PosicaoTexto LugarVista(qint64 posicao) const override { return CursorDaPosicao(posicao); }
    QString TextoVista(qint64 inicio, qint64 fim) const override { return documento_->Texto(inicio, fim); }

private:
    using Cursor = PosicaoTexto;
    struct LinhaDisposta {
        TrechoFormatado trecho;
        std::vector<qreal> x;  // x of each column from the line's start, one more than characters
    };

    void AoAlterar();
    void AoEsvaziar();
    void AoDestruirDocumento(QObject *objeto);
    void Sincroniza();
    void MedeLinhasVisiveis();
    void RecalculaFonte();
    LinhaDisposta Dispoe(qint64 linha) const;
    qreal Avanco(QChar c, bool negrito) const;
    qint64 Posicao(Cursor c) const;
    Cursor CursorDaPosicao(qint64 posicao) const;

    std::unique_ptr<DocumentoBanco> proprio_;
    DocumentoBanco *documento_ = nullptr;
    QMetaObject::Connection conexaoAlterado_, conexaoEsvaziado_, conexaoDestruido_;

    QColor corFundo_ = Qt::white;

    // Font and measures.
    QFont fonteNormal_, fonteNegrito_;
    std::array<qreal, 256> avancoNormal_{}, avancoNegrito_{};
    qreal tabulacao_ = 48;

    // Work put off while hidden or until the event loop runs.
    bool pendente_ = false;
    bool agendado_ = false;
    bool cursorNoFim_ = false;
    // Characters of the text assistive technology was last told of.
    qint64 caracteresAvisados_ = 0;
};
