#pragma once
// The three exports of a conversion library, a shared object named
// "ConvBase*.so" found beside the program (or named by the switch
// "DllConvBase"), which rewrites in memory a base file written by another
// version of the suite. What a library converts and how is its own affair;
// only these calls are fixed. They use the platform's C calling convention
// and plain C types, so that a library built by anyone with any compiler
// can be called.
#include <cstdint>

extern "C" {

// AAttribut: the flag of the file's header, 0 or 1; ANumero1 to ANumero4:
// the first four numbers of the file's version (missing ones 0). The low
// byte of the answer is nonzero when the library converts files of that
// version.
uint32_t VersionEstGeree(uint32_t AAttribut, uint32_t ANumero1, uint32_t ANumero2, uint32_t ANumero3,
                         uint32_t ANumero4);

// AContenu: the whole file, ATaille bytes. On success (nonzero answer) the
// library sets *AConverti to the converted content, memory of its own, and
// *ATailleConvertie to its size in bytes.
int32_t Convertir(const void* AContenu, int64_t ATaille, void** AConverti, uint32_t* ATailleConvertie);

// Frees what Convertir left in *AConverti; called after every Convertir,
// failed ones included.
void LibererMemoire(void* AConverti);
}

using TFonctionVersionEstGeree = decltype(&VersionEstGeree);
using TFonctionConvertir = decltype(&Convertir);
using TFonctionLibererMemoire = decltype(&LibererMemoire);
