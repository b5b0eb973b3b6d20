#pragma once
// Stored form of the divisions (classes and class parts) of the
// administrative import (DIVISIONGEP, in the base's main file): the head
// teacher of the import (optional), the base establishment (required) and
// the contract, optional on reading but required on writing, so that a
// division without a contract is written with ident 0 and reported. The
// current record is written field by field; every product below 20 kept
// the texts in wide short strings (66 packed bytes), and the timetable
// product below 16 numbered its establishments differently, its idents
// being translated through "SuppressionEtablissementQELAvantTarvik". Old
// formats are read only. Layouts and examples:
// storage/structure/format-documents-disciplines.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"

class TNetBase;

// Current record, 30 bytes as stored (each text counts 4).
struct TypeNetDivisionGEP {
  uint32_t Ident;
  Chaine Nom;
  uint32_t Effectif;
  Boolean Partie;
  uint32_t IdentProfPrincipal;
  Boolean Traite;
  Chaine ANFF;
  uint32_t IdentEtablissementBase;
  uint32_t IdentContrat;
};
MK_TYPEINFO_RECORD(TypeNetDivisionGEP, MK_CHAMP(TypeNetDivisionGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDivisionGEP, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetDivisionGEP, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDivisionGEP, Partie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDivisionGEP, IdentProfPrincipal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDivisionGEP, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDivisionGEP, ANFF, &TypeInfo_String),
                   MK_CHAMP(TypeNetDivisionGEP, IdentEtablissementBase, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDivisionGEP, IdentContrat, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetDivisionGEP) == 30);

#pragma pack(push, 1)
// Every product below 20, 66 bytes.
struct TypeNetDivisionGEPTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte16 Nom;
  uint32_t Effectif;
  Boolean Partie;
  uint32_t IdentProfPrincipal;
  Boolean Traite;
  TypeChaineCourte4 ANFF;
  uint32_t IdentEtablissementBase;
  uint32_t IdentContrat;
};
// Timetable product below 16: the same layout, the establishment ident
// named IdentEtablissement.
struct TypeNetDivisionGEPQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte16 Nom;
  uint32_t Effectif;
  Boolean Partie;
  uint32_t IdentProfPrincipal;
  Boolean Traite;
  TypeChaineCourte4 ANFF;
  uint32_t IdentEtablissement;
  uint32_t IdentContrat;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDivisionGEPTrvAvant2000) == 66 &&
              offsetof(TypeNetDivisionGEPTrvAvant2000, Effectif) == 38 &&
              offsetof(TypeNetDivisionGEPTrvAvant2000, Partie) == 42 &&
              offsetof(TypeNetDivisionGEPTrvAvant2000, IdentProfPrincipal) == 43 &&
              offsetof(TypeNetDivisionGEPTrvAvant2000, Traite) == 47 &&
              offsetof(TypeNetDivisionGEPTrvAvant2000, ANFF) == 48 &&
              offsetof(TypeNetDivisionGEPTrvAvant2000, IdentEtablissementBase) == 58 &&
              offsetof(TypeNetDivisionGEPTrvAvant2000, IdentContrat) == 62);
static_assert(sizeof(TypeNetDivisionGEPQELAvant1600) == 66 &&
              offsetof(TypeNetDivisionGEPQELAvant1600, IdentEtablissement) == 58 &&
              offsetof(TypeNetDivisionGEPQELAvant1600, IdentContrat) == 62);
MK_TYPEINFO_RECORD(TypeNetDivisionGEPTrvAvant2000, MK_CHAMP(TypeNetDivisionGEPTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDivisionGEPTrvAvant2000, Nom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetDivisionGEPTrvAvant2000, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDivisionGEPTrvAvant2000, Partie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDivisionGEPTrvAvant2000, IdentProfPrincipal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDivisionGEPTrvAvant2000, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDivisionGEPTrvAvant2000, ANFF, &TypeInfo_TypeChaineCourte4),
                   MK_CHAMP(TypeNetDivisionGEPTrvAvant2000, IdentEtablissementBase, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDivisionGEPTrvAvant2000, IdentContrat, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetDivisionGEPQELAvant1600, MK_CHAMP(TypeNetDivisionGEPQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDivisionGEPQELAvant1600, Nom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetDivisionGEPQELAvant1600, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDivisionGEPQELAvant1600, Partie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDivisionGEPQELAvant1600, IdentProfPrincipal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDivisionGEPQELAvant1600, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDivisionGEPQELAvant1600, ANFF, &TypeInfo_TypeChaineCourte4),
                   MK_CHAMP(TypeNetDivisionGEPQELAvant1600, IdentEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDivisionGEPQELAvant1600, IdentContrat, &TypeInfo_Cardinal));

class TNetDivisionGEP : public TNetXiTrvType<TypeDivisionGEP, TypeNetDivisionGEP, &TypeInfo_TypeNetDivisionGEP> {
  MK_CLASSE(TNetDivisionGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDivisionGEP& ANet, TypeDivisionGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDivisionGEP& AArticle, TypeNetDivisionGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetDivisionGEPTrvAvant2000 : public TNetXiTrvTypeAncien<TypeDivisionGEP, TypeNetDivisionGEPTrvAvant2000,
                                                               &TypeInfo_TypeNetDivisionGEPTrvAvant2000> {
  MK_CLASSE(TNetDivisionGEPTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDivisionGEPTrvAvant2000& ANet, TypeDivisionGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The establishment ident goes through the translator
// "SuppressionEtablissementQELAvantTarvik" first: an ident it does not know
// (or a missing translator) becomes 0, reported as a missing establishment.
class TNetDivisionGEPQELAvant1600 : public TNetXiTrvTypeAncien<TypeDivisionGEP, TypeNetDivisionGEPQELAvant1600,
                                                               &TypeInfo_TypeNetDivisionGEPQELAvant1600> {
  MK_CLASSE(TNetDivisionGEPQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDivisionGEPQELAvant1600& ANet, TypeDivisionGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurDivisionGEP {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the others; the
  // timetable product below 16, and any product below 20, read their older
  // records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
