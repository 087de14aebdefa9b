#pragma once
// VistaLinhas: what the virtualised text boxes share. A text of lines of one
// height, asked for line by line, so only the lines in sight are ever laid
// out: vertical scrolling by lines and horizontal scrolling by pixels; a
// caret and a selection moved with the mouse (click, drag that keeps
// scrolling beyond the box, Shift+click, double-click for a word) and with
// the navigation keys (arrows, Ctrl+arrows by words, Home/End,
// PageUp/PageDown, Ctrl+Home/End, Shift to extend); a blinking caret while
// the box has the focus.

#include "posicao_texto.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QStringView>
#include <vector>

class VistaLinhas : public QAbstractScrollArea {
    Q_OBJECT
public:
    qint64 PrimeiraLinhaVisivel() const;
    int LinhasVisiveis() const;  // lines wholly in sight, at least 1
    void RolaParaLinha(qint64 linha);  // that line at the top, as far as it goes
    int AlturaLinha() const { return alturaLinha_; }

protected:
    explicit VistaLinhas(QWidget *parent);

    static constexpr int Margem = 2;      // left and right of the text, in pixels
    static constexpr int MargemTopo = 1;  // above the first line
    // Kind of character for word moves and double-click: blank, word, other.
    static int Classe(QChar c);

    // The text as the box shows it.
    virtual qint64 QuantLinhasVista() const = 0;
    virtual qint64 TamanhoLinhaVista(qint64 linha) const = 0;
    virtual QString TextoLinhaVista(qint64 linha) const = 0;
    // x of each column of the line from its start, one more than characters.
    virtual std::vector<qreal> XDasColunas(qint64 linha) const = 0;
    // The plain text as a copy gives it (CR LF between lines), for assistive
    // technology: its characters, a place's position in it, the place of a
    // position (inside a break: the end of the line it ends) and a span.
    virtual qint64 QuantCaracteresVista() const = 0;
    virtual qint64 PosicaoVista(PosicaoTexto p) const = 0;
    virtual PosicaoTexto LugarVista(qint64 posicao) const = 0;
    virtual QString TextoVista(qint64 inicio, qint64 fim) const = 0;

    PosicaoTexto Ajusta(PosicaoTexto p) const;  // the nearest place that exists
    PosicaoTexto Fim() const;
    // x of a place from its line's start, and the column nearest to `x` in a
    // line; by default from XDasColunas, a box may find them with less.
    virtual qreal XDoCursor(PosicaoTexto p) const;
    virtual qint64 ColunaNoX(qint64 linha, qreal x) const;
    PosicaoTexto CursorNoPonto(const QPoint &ponto) const;
    // The place one character before / after `p`, across a line break (`p`
    // itself at the start / end of the text): a character made of two UTF-16
    // units (an emoji) is one.
    PosicaoTexto CaracterAnterior(PosicaoTexto p) const;
    PosicaoTexto CaracterSeguinte(PosicaoTexto p) const;
    // Whether column `coluna` of `linha` falls between the two units of one character.
    bool NoMeioDeUmCaracter(qint64 linha, qint64 coluna) const;
    // The same in the text `t`: t[i - 1] and t[i] are the two units of one character.
    static bool NoMeioDeUmCaracter(QStringView t, qsizetype i)
    {
        return i > 0 && i < t.size() && t[i - 1].isHighSurrogate() && t[i].isLowSurrogate();
    }
    PosicaoTexto PalavraAnterior(PosicaoTexto p) const;
    PosicaoTexto ProximaPalavra(PosicaoTexto p) const;
    void SelecionaPalavra(PosicaoTexto p);
    // The caret to `p` (never between the two units of one character), the
    // anchor with it unless the selection is extended.
    void MoveCursor(PosicaoTexto p, bool estende);
    void GaranteCursorVisivel();
    void AtualizaBarras();
    void ReiniciaPiscar();
    // Moves the caret as a navigation key asks and scrolls it into view;
    // false, doing nothing, for any other key.
    bool Navega(QKeyEvent *evento);

    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void timerEvent(QTimerEvent *evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *evento) override;

    PosicaoTexto ancora_, cursor_;
    qreal xPreferido_ = -1;  // x kept by Up/Down and PageUp/PageDown
    int alturaLinha_ = 13;
    int ascendente_ = 10;
    mutable qreal larguraMaxima_ = 0;  // widest line measured so far
    bool cursorAceso_ = true;

private:
    friend class AcessivelVistaLinhas;

    bool arrastando_ = false;
    QPoint ultimoPontoArraste_;
    QBasicTimer rolagemArraste_;
    QBasicTimer piscar_;
};
