#pragma once
// The editable plain-text box: a TextoEditavel (the lines of a document with
// the player's edits over them) shown through a view that lays out and paints
// only the lines in sight, and of a very long line only its part in sight, so
// a text of hundreds of thousands of lines opens, scrolls and takes edits at
// once, whatever its length.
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
#include "vista_linhas.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

class DocumentoBanco;

class CaixaEditavel : public VistaLinhas {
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
    // Pastes the clipboard's text, unless it is larger than a paste may be:
    // then says so and changes nothing.
    void Cola();
    // A paste takes at most this many lines (a break ends one) and characters:
    // 1 000 000 lines of 17 characters and a break (19 MB) go in within a
    // second, for about 85 MB.
    static constexpr qint64 MaximoLinhasColagem = 1000000;
    static constexpr qint64 MaximoCaracteresColagem = 20000000;
    static QString TextoColagemGrandeDemais();
    // Puts `texto` in place of the selection, the caret just after it.
    void Insere(QStringView texto);

    // Lines laid out (measured for painting or for the caret) since the box was made.
    qint64 LinhasDispostas() const { return dispostas_; }

protected:
    void paintEvent(QPaintEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void inputMethodEvent(QInputMethodEvent *evento) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;
    void contextMenuEvent(QContextMenuEvent *evento) override;
    // Tab puts in a tab instead of moving on to the next control.
    bool focusNextPrevChild(bool) override { return false; }

    qint64 QuantLinhasVista() const override { return texto_.QuantLinhas(); }
    qint64 TamanhoLinhaVista(qint64 linha) const override { return texto_.TamanhoLinha(linha); }
    QString TextoLinhaVista(qint64 linha) const override { return texto_.Linha(linha); }
    std::vector<qreal> XDasColunas(qint64 linha) const override { return Dispoe(linha).x; }
    qreal XDoCursor(PosicaoTexto p) const override;
    qint64 ColunaNoX(qint64 linha, qreal x) const override;
    qint64 QuantCaracteresVista() const override { return texto_.QuantCaracteres(); }
    qint64 PosicaoVista(PosicaoTexto p) const override { return texto_.Posicao(p); }
    PosicaoTexto LugarVista(qint64 posicao) const override { return texto_.Lugar(posicao); }
    QString TextoVista(qint64 inicio, qint64 fim) const override { return texto_.Trecho(inicio, fim); }

private:
    struct LinhaDisposta {
        QString texto;
        std::vector<qreal> x;  // x of each column laid out from the line's start, the first being `inicio`
        qint64 inicio = 0;     // 0 unless only part of a long line is laid out
        qint64 Fim() const { return inicio + qint64(x.size()) - 1; }  // the last column laid out
        qreal X(qint64 coluna) const { return x[size_t(std::clamp<qint64>(coluna - inicio, 0, qint64(x.size()) - 1))]; }
    };
    // A long line measured once after each change of the text: the x of
    // every PassoMarcos-th column.
    struct MarcosLinha {
        quint64 versao = 0;  // of the text measured
        qint64 linha = -1;
        std::vector<qreal> x;
        // The last mark at or before `xi` (the first mark, at 0, for any x before it).
        size_t Antes(qreal xi) const
        {
            return size_t(std::max<std::ptrdiff_t>(0, std::upper_bound(x.begin(), x.end(), xi) - x.begin() - 1));
        }
    };
    // Lines longer than this are laid out only over their part in sight.
    static constexpr qint64 ColunasLinhaLonga = 4096;
    static constexpr qint64 PassoMarcos = 256;

    void RecalculaFonte();
    LinhaDisposta Dispoe(qint64 linha) const;
    // The columns of `linha` between x `de` and `ate` (from the line's start),
    // a little more on each side, never half of a character; the whole line
    // when it is not long.
    LinhaDisposta Dispoe(qint64 linha, qreal de, qreal ate) const;
    // The marks of `linha`, whose text is `texto`.
    const MarcosLinha &Marcos(qint64 linha, QStringView texto) const;
    // The width of t[i] (a tab: up to the next stop from `x`), as the line lays it out.
    qreal Avanca(qreal x, QStringView t, qsizetype i) const;
    void Apaga(PosicaoTexto de, PosicaoTexto ate);

    TextoEditavel texto_;
    std::array<qreal, 256> avanco_{};
    mutable QHash<char32_t, qreal> outrosAvancos_;  // characters past Latin-1, measured once
    mutable MarcosLinha marcos_;
    qreal tabulacao_ = 80;
    mutable qint64 dispostas_ = 0;
};
