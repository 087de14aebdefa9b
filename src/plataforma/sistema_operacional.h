#pragma once
// The name of the running Windows version and the line-terminator rule that
// depends on it.

#include <QString>
#include <optional>

// What the version query reports.
struct VersaoSistema {
    int maior = 0;          // major version
    int menor = 0;          // minor version
    int plataforma = 0;     // platform identifier
    QString servicePack;    // service-pack text
};

// The system's name for a reported version, by the version table.
QString NomeDoSistema(const VersaoSistema &v);

// The version query: empty when it fails, which it does on every system that
// is not Windows.
std::optional<VersaoSistema> ConsultaVersaoSistema();

class clsOS {
public:
    clsOS();
    explicit clsOS(const std::optional<VersaoSistema> &versao);
    const QString &OS_Name() const { return nome_; }

private:
    QString nome_;
};

// QuebraLinha for a system name: empty for "WINDOWS XP" (in any letter case),
// carriage return and line feed for any other.
QString RegraQuebraLinha(const QString &osName);
