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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"

class TNetBase;

// Current record, 25 bytes as stored (each text counts 4).
struct TypeNetGroupeGEP {
  uint32_t Ident;
  Chaine Nom;
  uint32_t Effectif;
  Boolean Traite;
  Chaine ANFF;
  uint32_t IdentEtablissementBase;
  uint32_t IdentContrat;
};
MK_TYPEINFO_RECORD(TypeNetGroupeGEP, MK_CHAMP(TypeNetGroupeGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeGEP, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetGroupeGEP, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeGEP, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetGroupeGEP, ANFF, &TypeInfo_String),
                   MK_CHAMP(TypeNetGroupeGEP, IdentEtablissementBase, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeGEP, IdentContrat, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetGroupeGEP) == 25);

#pragma pack(push, 1)
// Every product below 20 (the timetable product from 16), 61 bytes.
struct TypeNetGroupeGEPTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte16 Nom;
  uint32_t Effectif;
  Boolean Traite;
  TypeChaineCourte4 ANFF;
  uint32_t IdentEtablissementBase;
  uint32_t IdentContrat;
};
// Timetable product below 16, 61 bytes: the establishment is an old one.
struct TypeNetGroupeGEPQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte16 Nom;
  uint32_t Effectif;
  Boolean Traite;
  TypeChaineCourte4 ANFF;
  uint32_t IdentEtablissement;
  uint32_t IdentContrat;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetGroupeGEPTrvAvant2000) == 61 && offsetof(TypeNetGroupeGEPTrvAvant2000, Traite) == 42 &&
              offsetof(TypeNetGroupeGEPTrvAvant2000, ANFF) == 43 &&
              offsetof(TypeNetGroupeGEPTrvAvant2000, IdentEtablissementBase) == 53 &&
              offsetof(TypeNetGroupeGEPTrvAvant2000, IdentContrat) == 57);
static_assert(sizeof(TypeNetGroupeGEPQELAvant1600) == 61 &&
              offsetof(TypeNetGroupeGEPQELAvant1600, IdentEtablissement) == 53);
MK_TYPEINFO_RECORD(TypeNetGroupeGEPTrvAvant2000, MK_CHAMP(TypeNetGroupeGEPTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeGEPTrvAvant2000, Nom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetGroupeGEPTrvAvant2000, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeGEPTrvAvant2000, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetGroupeGEPTrvAvant2000, ANFF, &TypeInfo_TypeChaineCourte4),
                   MK_CHAMP(TypeNetGroupeGEPTrvAvant2000, IdentEtablissementBase, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeGEPTrvAvant2000, IdentContrat, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetGroupeGEPQELAvant1600, MK_CHAMP(TypeNetGroupeGEPQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeGEPQELAvant1600, Nom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetGroupeGEPQELAvant1600, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeGEPQELAvant1600, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetGroupeGEPQELAvant1600, ANFF, &TypeInfo_TypeChaineCourte4),
                   MK_CHAMP(TypeNetGroupeGEPQELAvant1600, IdentEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeGEPQELAvant1600, IdentContrat, &TypeInfo_Cardinal));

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
