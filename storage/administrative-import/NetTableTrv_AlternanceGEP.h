#pragma once
// Stored form of the week alternations of the administrative import
// (ALTERNANCEGEP, in the base's main file). The current record is written
// field by field; bases below 20 kept a packed record of short strings, the
// timetable product below 16 the same followed by a flag that is not read.
// Layouts and examples: storage/timetable/format-alternances.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte1.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/administrative-import/TableTrv_AlternanceGEP.h"

class TNetBase;

// Current record, 24 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetAlternanceGEP(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)      \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)           \
  CHAMP(uint32_t, Numerateur, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, CodeOfficiel, &TypeInfo_String, Copie)   \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie)   \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetAlternanceGEP, 24);

// Every product below 20 (but the timetable product below 16), 124 bytes.
#define MK_CHAMPS_TypeNetAlternanceGEPTrvAvant2000(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(TypeChaineCourte3, Code, &TypeInfo_TypeChaineCourte3, Copie)           \
  CHAMP(uint32_t, Numerateur, &TypeInfo_Cardinal, Copie)                       \
  CHAMP(TypeChaineCourte1, CodeOfficiel, &TypeInfo_TypeChaineCourte1, Copie)   \
  CHAMP(TypeChaineCourte10, LibelleCourt, &TypeInfo_TypeChaineCourte10, Copie) \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAlternanceGEPTrvAvant2000, 124);
// Timetable product below 16, 125 bytes.
#define MK_CHAMPS_TypeNetAlternanceGEPQELAvant1600(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(TypeChaineCourte3, Code, &TypeInfo_TypeChaineCourte3, Copie)           \
  CHAMP(uint32_t, Numerateur, &TypeInfo_Cardinal, Copie)                       \
  CHAMP(TypeChaineCourte1, CodeOfficiel, &TypeInfo_TypeChaineCourte1, Copie)   \
  CHAMP(TypeChaineCourte10, LibelleCourt, &TypeInfo_TypeChaineCourte10, Copie) \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Copie)  \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAlternanceGEPQELAvant1600, 125);

class TNetAlternanceGEP
    : public TNetXiTrvCopie<TypeAlternanceGEP, TypeNetAlternanceGEP, &TypeInfo_TypeNetAlternanceGEP> {
  MK_CLASSE(TNetAlternanceGEP);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetAlternanceGEPTrvAvant2000 : public TNetXiTrvCopieAncien<TypeAlternanceGEP, TypeNetAlternanceGEPTrvAvant2000,
                                                                  &TypeInfo_TypeNetAlternanceGEPTrvAvant2000> {
  MK_CLASSE(TNetAlternanceGEPTrvAvant2000);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TNetAlternanceGEPQELAvant1600 : public TNetXiTrvCopieAncien<TypeAlternanceGEP, TypeNetAlternanceGEPQELAvant1600,
                                                                  &TypeInfo_TypeNetAlternanceGEPQELAvant1600> {
  MK_CLASSE(TNetAlternanceGEPQELAvant1600);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TInstanciateurAlternanceGEP {
 public:
  // ALTERNANCEGEP, in the main file, stored from 20.0.0.0 in the
  // integrated base, from 12.0.0.0 in the grades product and in every
  // version of the others; the timetable product below 16, then any product
  // below 20, read the older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
