#pragma once
// The editable plain-text box: a TextoEditavel (the lines of a document with
// the player's edits over them) shown through a view that lays out and paints
// only the lines in sight, so a text of hundreds of thousands of lines opens,
// scrolls and takes edits at once, whatever its length.
//
// One font for the whole text, lines never wrap. Caret and selection with the
// mouse (click, drag, Shift+click, double-click for a word) and the keyboard
// (arrows, Ctrl+arrows by words, Home/End, PageUp/PageDown, Ctrl+Home/End,
// Shift to extend, Ctrl+A); typing replaces the selection; Backspace and
// Delete (Ctrl for a word) join lines at a line's edge; Enter breaks the
// line; Tab puts in a tab; cut, copy and paste go through the clipboard as
// plain text (Ctrl+X/C/V, Shift+Delete, Ctrl+Insert, Shift+Insert, context
// menu).

#include "texto_editavel.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <array>
#include <vector>

class DocumentoBanco;

class CaixaEditavel : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CaixaEditavel(QWidget *parent = nullptr);
    ~CaixaEditavel() override;

    // The text becomes the lines of `base` with no edits (not owned; it must
    // outlive the box or be replaced first; null is an empty text); the caret
    // goes to the start.
    void DefineBase(const DocumentoBanco *base);
    const TextoEditavel &Conteudo() const { return texto_; }
    // The whole text, CR LF between lines.
    QString Texto() const { return texto_.Texto(); }

    PosicaoTexto Cursor() const { return cursor_; }
    PosicaoTexto Ancora() const { return ancora_; }
    // Puts the caret at `p` (the nearest place that exists), extending the
    // selection from the anchor or not, and scrolls it into view.
    void DefineCursor(PosicaoTexto p, bool estende = false);
    bool TemSelecao() const { return ancora_ != cursor_; }
    QString TextoSelecionado() const { return texto_.Texto(ancora_, cursor_); }
    void SelecionaTudo();
    void Copia() const;
    void Recorta();
    void Cola();
    // Puts `texto` in place of the selection, the caret just after it.
    void Insere(QStringView texto);

    qint64 PrimeiraLinhaVisivel() const;
    int LinhasVisiveis() const;  // lines wholly in sight, at least 1
    void RolaParaLinha(qint64 linha);
    int AlturaLinha() const { return alturaLinha_; }
    // Lines laid out (measured for painting or for the caret) since the box was made.
    qint64 LinhasDispostas() const { return dispostas_; }

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void inputMethodEvent(QInputMethodEvent *evento) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void timerEvent(QTimerEvent *evento) override;
    void scrollContentsBy(int dx, int dy) override;
    // Tab puts in a tab instead of moving on to the next control.
    bool focusNextPrevChild(bool) override { return false; }

private:
    struct LinhaDisposta {
        QString texto;
        std::vector<qreal> x;  // x of each column from the line's start, one more than characters
    };

    void RecalculaFonte();
    LinhaDisposta Dispoe(qint64 linha) const;
    qreal XDoCursor(PosicaoTexto p) const;
    qint64 ColunaNoX(qint64 linha, qreal x) const;
    PosicaoTexto PosicaoNoPonto(const QPoint &ponto) const;
    void AtualizaBarras();
    void GaranteCursorVisivel();
    void Move(PosicaoTexto p, bool estende);
    void Apaga(PosicaoTexto de, PosicaoTexto ate);
    void AoEditar();
    PosicaoTexto PalavraAnterior(PosicaoTexto p) const;
    PosicaoTexto ProximaPalavra(PosicaoTexto p) const;
    void ReiniciaPiscar();

    TextoEditavel texto_;
    PosicaoTexto ancora_, cursor_;
    qreal xPreferido_ = -1;

    std::array<qreal, 256> avanco_{};
    int alturaLinha_ = 13;
    int ascendente_ = 10;
    qreal tabulacao_ = 80;
    mutable qreal larguraMaxima_ = 0;
    mutable qint64 dispostas_ = 0;

    bool arrastando_ = false;
    QPoint ultimoPontoArraste_;
    QBasicTimer rolagemArraste_;
    QBasicTimer piscar_;
    bool cursorAceso_ = true;
};
