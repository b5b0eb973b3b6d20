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
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_Contrat.h"

class TNetBase;

// Current record, 20 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetContrat(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)   \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)        \
  CHAMP(Chaine, CodeGestion, &TypeInfo_String, Copie) \
  CHAMP(Chaine, LabelCourt, &TypeInfo_String, Copie)  \
  CHAMP(Chaine, LabelLong, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetContrat, 20);

// Every product below 20, 118 bytes.
#define MK_CHAMPS_TypeNetContratTrvAvant2000(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(TypeChaineCourte1, Code, &TypeInfo_TypeChaineCourte1, Main)         \
  CHAMP(TypeChaineCourte2, CodeGestion, &TypeInfo_TypeChaineCourte2, Main)  \
  CHAMP(TypeChaineCourte10, LabelCourt, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(TypeChaineCourte40, LabelLong, &TypeInfo_TypeChaineCourte40, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetContratTrvAvant2000, 118);

class TNetContrat : public TNetXiTrvCopie<TypeContrat, TypeNetContrat, &TypeInfo_TypeNetContrat> {
  MK_CLASSE(TNetContrat);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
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
