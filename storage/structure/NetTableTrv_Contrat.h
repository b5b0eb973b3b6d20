#pragma once
// Stored form of the contracts (CONTRAT, in the base's main file). The
// current record is written field by field; bases below 20 kept short
// strings, read only. The empty contract (empty code) is found, or created
// outside server-copy mode, each time the table's default rows are handled.
// Layout: storage/people/format-personnes-comptes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_Contrat.h"

class TNetBase;

// Current record, 20 bytes as stored (each text counts 4).
struct TypeNetContrat {
  uint32_t Ident;
  Chaine Code;
  Chaine CodeGestion;
  Chaine LabelCourt;
  Chaine LabelLong;
};
MK_TYPEINFO_RECORD(TypeNetContrat, MK_CHAMP(TypeNetContrat, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContrat, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetContrat, CodeGestion, &TypeInfo_String),
                   MK_CHAMP(TypeNetContrat, LabelCourt, &TypeInfo_String),
                   MK_CHAMP(TypeNetContrat, LabelLong, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetContrat) == 20);

#pragma pack(push, 1)
// Every product below 20, 118 bytes.
struct TypeNetContratTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte1 Code;
  TypeChaineCourte2 CodeGestion;
  TypeChaineCourte10 LabelCourt;
  TypeChaineCourte40 LabelLong;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetContratTrvAvant2000) == 118 && offsetof(TypeNetContratTrvAvant2000, CodeGestion) == 8 &&
              offsetof(TypeNetContratTrvAvant2000, LabelCourt) == 14 &&
              offsetof(TypeNetContratTrvAvant2000, LabelLong) == 36);
MK_TYPEINFO_RECORD(TypeNetContratTrvAvant2000, MK_CHAMP(TypeNetContratTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContratTrvAvant2000, Code, &TypeInfo_TypeChaineCourte1),
                   MK_CHAMP(TypeNetContratTrvAvant2000, CodeGestion, &TypeInfo_TypeChaineCourte2),
                   MK_CHAMP(TypeNetContratTrvAvant2000, LabelCourt, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetContratTrvAvant2000, LabelLong, &TypeInfo_TypeChaineCourte40));

class TNetContrat : public TNetXiTrvType<TypeContrat, TypeNetContrat, &TypeInfo_TypeNetContrat> {
  MK_CLASSE(TNetContrat);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetContrat& ANet, TypeContrat& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeContrat& AArticle, TypeNetContrat& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetContratTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeContrat, TypeNetContratTrvAvant2000, &TypeInfo_TypeNetContratTrvAvant2000> {
  MK_CLASSE(TNetContratTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetContratTrvAvant2000& ANet, TypeContrat& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The empty contract: the row of empty code, created through the contracts'
// service when missing and not in server-copy mode (failures swallowed);
// its number, 0 when there is none, is recorded in the table.
class TGestionnaireArticlesInitiauxContrat : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxContrat);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
};

class TInstanciateurContrat {
 public:
  // CONTRAT, in the main file, stored from 20.0.0.0 in the integrated base,
  // from 12.0.0.0 in the grades product and in every version of the others;
  // bases below 20 read the older record. Declares the default-row manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
