#pragma once
// Stored form of the countries (PAYS, file ".PAY"). The current record is
// written field by field; bases below 20 kept a record of short strings,
// and the grades product below 11 one of single-byte strings, read only.
// Layouts and examples: storage/structure/format-pays-villes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/structure/TableTrv_Pays.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetPays(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)      \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)       \
  CHAMP(Chaine, Nationalite, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetPays, 16);

// Every product below 20 (but the grades product below 11), 136 bytes.
#define MK_CHAMPS_TypeNetPaysTrvAvant2000(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                   \
  CHAMP(TypeChaineCourte3, Code, &TypeInfo_TypeChaineCourte3, Copie)  \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Copie) \
  CHAMP(TypeChaineCourte30, Nationalite, &TypeInfo_TypeChaineCourte30, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPaysTrvAvant2000, 136);
// Grades product below 11 (read raw), 72 bytes; its fields need no
// alignment, so the packed layout is the aligned one.
#define MK_CHAMPS_TypeNetPaysVLMAvant11_0_0(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeChaineCourte3Ansi, Code, &TypeInfo_TypeChaineCourte3Ansi, Copie)  \
  CHAMP(TypeChaineCourte30Ansi, Nom, &TypeInfo_TypeChaineCourte30Ansi, Copie) \
  CHAMP(TypeChaineCourte32Ansi, Nationalite, &TypeInfo_TypeChaineCourte32Ansi, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPaysVLMAvant11_0_0, 72);

class TNetPays : public TNetXiTrvCopie<TypePays, TypeNetPays, &TypeInfo_TypeNetPays> {
  MK_CLASSE(TNetPays);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetPaysTrvAvant2000
    : public TNetXiTrvCopieAncien<TypePays, TypeNetPaysTrvAvant2000, &TypeInfo_TypeNetPaysTrvAvant2000> {
  MK_CLASSE(TNetPaysTrvAvant2000);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TNetPaysVLMAvant11_0_0
    : public TNetXiTrvCopieAncien<TypePays, TypeNetPaysVLMAvant11_0_0, &TypeInfo_TypeNetPaysVLMAvant11_0_0> {
  MK_CLASSE(TNetPaysVLMAvant11_0_0);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TInstanciateurPays {
 public:
  // PAYS, stored from 20.0.0.0 in the integrated base and in every version
  // of the other products: the grades product below 11 reads the
  // single-byte record, any product below 20 the short-string one.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
