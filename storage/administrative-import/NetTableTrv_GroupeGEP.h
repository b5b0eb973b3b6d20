#pragma once
// Stored form of the groups of the administrative import (GROUPEGEP, in the
// base's main file). The current record is written field by field; bases
// below 20 kept short strings, and the timetable product below 16 kept the
// ident of an establishment that the integrated base no longer has, which
// the translator "SuppressionEtablissementQELAvantTarvik" maps to its base
// establishment. No default rows.
// Layouts and examples: storage/structure/format-groupes-parties-niveaux.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"

class TNetBase;

// Current record, 25 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetGroupeGEP(CHAMP)                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                 \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                       \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Copie)              \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Chaine, ANFF, &TypeInfo_String, Copie)                      \
  CHAMP(uint32_t, IdentEtablissementBase, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentContrat, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetGroupeGEP, 25);

// Every product below 20 (the timetable product from 16), 61 bytes.
#define MK_CHAMPS_TypeNetGroupeGEPTrvAvant2000(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeChaineCourte16, Nom, &TypeInfo_TypeChaineCourte16, Main) \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Main)                \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Main)                    \
  CHAMP(TypeChaineCourte4, ANFF, &TypeInfo_TypeChaineCourte4, Main)  \
  CHAMP(uint32_t, IdentEtablissementBase, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentContrat, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetGroupeGEPTrvAvant2000, 61);
// Timetable product below 16, 61 bytes: the establishment is an old one.
#define MK_CHAMPS_TypeNetGroupeGEPQELAvant1600(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeChaineCourte16, Nom, &TypeInfo_TypeChaineCourte16, Main) \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Main)                \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Main)                    \
  CHAMP(TypeChaineCourte4, ANFF, &TypeInfo_TypeChaineCourte4, Main)  \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentContrat, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetGroupeGEPQELAvant1600, 61);

// Base establishment and contract are required references both ways.
class TNetGroupeGEP : public TNetXiTrvType<TypeGroupeGEP, TypeNetGroupeGEP, &TypeInfo_TypeNetGroupeGEP> {
  MK_CLASSE(TNetGroupeGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetGroupeGEP& ANet, TypeGroupeGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeGroupeGEP& AArticle, TypeNetGroupeGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetGroupeGEPTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeGroupeGEP, TypeNetGroupeGEPTrvAvant2000, &TypeInfo_TypeNetGroupeGEPTrvAvant2000> {
  MK_CLASSE(TNetGroupeGEPTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetGroupeGEPTrvAvant2000& ANet, TypeGroupeGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The stored establishment goes through the translator first; an
// establishment it does not know becomes 0, reported as a missing
// required reference.
class TNetGroupeGEPQELAvant1600
    : public TNetXiTrvTypeAncien<TypeGroupeGEP, TypeNetGroupeGEPQELAvant1600, &TypeInfo_TypeNetGroupeGEPQELAvant1600> {
  MK_CLASSE(TNetGroupeGEPQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetGroupeGEPQELAvant1600& ANet, TypeGroupeGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurGroupeGEP {
 public:
  // GROUPEGEP, in the main file, stored from 20.0.0.0 in the integrated
  // base, from 12.0.0.0 in the grades product and in every version of the
  // timetable product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
