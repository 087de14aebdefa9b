#pragma once
// Readable, stable names for the cases of a parameterised suite: the case's
// own name, its letters and digits kept, each run of anything else made one
// "_" (GoogleTest takes only letters, digits and "_").

#include <gtest/gtest.h>
#include <string>

inline std::string NomeDeTeste(const char *nome)
{
    std::string r;
    for (const char *p = nome; *p; ++p) {
        const char c = *p;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            r += c;
        else if (!r.empty() && r.back() != '_')
            r += '_';
    }
    while (!r.empty() && r.back() == '_')
        r.pop_back();
    return r;
}

// For a suite whose cases carry their name in a member `nome`.
template <typename Caso>
std::string NomeDoCaso(const ::testing::TestParamInfo<Caso> &info)
{
    return NomeDeTeste(info.param.nome);
}
