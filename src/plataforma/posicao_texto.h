#pragma once
// A place in a text seen as lines: a line and a column (characters from the
// line's start).

#include <QtGlobal>
#include <compare>

struct PosicaoTexto {
    qint64 linha = 0;
    qint64 coluna = 0;
    auto operator<=>(const PosicaoTexto &) const = default;
};
