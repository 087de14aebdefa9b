#pragma once
// Files that are written whole or not at all: the new file is written under
// a temporary name beside the old one (QSaveFile) and takes its place only
// when every byte of it is known to be on the disk.

#include <QSaveFile>
#include <QString>

// Ends the writing of `arquivo`: pushes out what is still buffered, flushes
// it to the disk and only then lets the new file replace the old one. Qt's
// commit() alone reports success when the last buffered write fails (a full
// disk), which would leave a file cut short where a good one was: here any
// failed write, flush or sync discards the new file instead, and the old
// file stays as it was. True when the new file is in place.
bool ConcluiGravacao(QSaveFile &arquivo);

// Why a write failed, for the player's message: "houve um erro ao escrever
// no disco; verifique se há espaço livre".
QString MotivoFalhaEscrita();

// Why a file could not be created at `caminho` (its temporary file beside
// it, for a save file), for the player's message: "a pasta "…" não existe",
// ""…" não é uma pasta", "não há permissão para gravar na pasta "…"" and so on.
QString MotivoSemCriar(const QString &caminho);
