#pragma once
// Stored form of the exit regimes (REGIMESORTIE, in the base's main file).
// The current record is written field by field; bases below 20 of any
// product kept an older record of short strings, read only. The reserved
// empty regime (empty code) is found, or created outside server-copy mode,
// each time the table's default rows are handled.
// Layouts and examples: storage/people/format-regimes-provenances.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_RegimeSortie.h"

class TNetBase;

// Current record, 12 bytes as stored (each text counts 4).
struct TypeNetRegimeSortie {
  uint32_t Ident;
  Chaine Code;
  Chaine Description;
};
MK_TYPEINFO_RECORD(TypeNetRegimeSortie, MK_CHAMP(TypeNetRegimeSortie, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRegimeSortie, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetRegimeSortie, Description, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRegimeSortie) == 12);

#pragma pack(push, 1)
// Every product below 20, 524 bytes.
struct TypeNetRegimeSortieTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte3 Code;
  TypeChaineCourte255 Description;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRegimeSortieTrvAvant2000) == 524 &&
              offsetof(TypeNetRegimeSortieTrvAvant2000, Code) == 4 &&
              offsetof(TypeNetRegimeSortieTrvAvant2000, Description) == 12);
MK_TYPEINFO_RECORD(TypeNetRegimeSortieTrvAvant2000,
                   MK_CHAMP(TypeNetRegimeSortieTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRegimeSortieTrvAvant2000, Code, &TypeInfo_TypeChaineCourte3),
                   MK_CHAMP(TypeNetRegimeSortieTrvAvant2000, Description, &TypeInfo_TypeChaineCourte255));

class TNetRegimeSortie
    : public TNetXiTrvType<TypeRegimeSortie, TypeNetRegimeSortie, &TypeInfo_TypeNetRegimeSortie> {
  MK_CLASSE(TNetRegimeSortie);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRegimeSortie& ANet, TypeRegimeSortie& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRegimeSortie& AArticle, TypeNetRegimeSortie& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRegimeSortieTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeRegimeSortie, TypeNetRegimeSortieTrvAvant2000,
                                 &TypeInfo_TypeNetRegimeSortieTrvAvant2000> {
  MK_CLASSE(TNetRegimeSortieTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRegimeSortieTrvAvant2000& ANet, TypeRegimeSortie& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The reserved empty exit regime: the row whose code is empty, created
// through the exit regimes' service (empty code and description) when
// missing and not in server-copy mode; its number, 0 when there is none,
// is recorded in the table. Creation failures are swallowed.
class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxRegimeSortie);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
};

class TInstanciateurRegimeSortie {
 public:
  // REGIMESORTIE, in the main file, stored from 20.0.0.0 in the integrated
  // base, from 12.0.0.0 in the grades product and in every version of the
  // others; bases below 20 read the older record. Declares the default-row
  // manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
