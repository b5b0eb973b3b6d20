#pragma once
// The pupils' former and next establishments of old bases below 12
// (ETABLISSEMENTVLMAVANTTARVIK, file ".ETA"). Each old row is merged, while
// the base is read, into today's establishments with the pupils' use, as
// the host establishments are (NetTableTrv_EtablissementAccueil); the old
// ident is translated under "SuppressionEtablissementEleveAvantTarvik".
// No in-memory table; never written.
// Layouts and examples: storage/structure/format-etablissements-anciens.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_Etablissement.h"

class TNetBase;

// Any product below 11, an aligned record of 84 bytes read raw; its texts
// are single-byte short strings.
#define MK_CHAMPS_TypeNetEtablissementVLMAvant11_0_0(CHAMP)         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint8_t[9], Code, &TypeInfo_Octets9, Main)   /* up to 8 */  \
  CHAMP(uint8_t[7], Sigle, &TypeInfo_Octets7, Main)  /* up to 6 */  \
  CHAMP(uint8_t[31], Nom, &TypeInfo_Octets31, Main)  /* up to 30 */ \
  CHAMP(uint8_t[31], Lieu, &TypeInfo_Octets31, Main) /* up to 30 */ \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEtablissementVLMAvant11_0_0, 84);
// Any product from 11 to below 12, 160 bytes.
#define MK_CHAMPS_TypeNetEtablissementVlmAvantTarvik(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeChaineCourte8, Code, &TypeInfo_TypeChaineCourte8, Main)  \
  CHAMP(TypeChaineCourte6, Sigle, &TypeInfo_TypeChaineCourte6, Main) \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main) \
  CHAMP(TypeChaineCourte30, Lieu, &TypeInfo_TypeChaineCourte30, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEtablissementVlmAvantTarvik, 160);

// Both formats: the row is merged with the pupils' use, the place as the
// town label, without department. The scratch row is never inserted. A text
// longer than its capacity refuses the record.
class TNetEtablissementVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeEtablissement, TypeNetEtablissementVLMAvant11_0_0,
                                 &TypeInfo_TypeNetEtablissementVLMAvant11_0_0> {
  MK_CLASSE(TNetEtablissementVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEtablissementVLMAvant11_0_0& ANet, TypeEtablissement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetEtablissementVlmAvantTarvik
    : public TNetXiTrvTypeAncien<TypeEtablissement, TypeNetEtablissementVlmAvantTarvik,
                                 &TypeInfo_TypeNetEtablissementVlmAvantTarvik> {
  MK_CLASSE(TNetEtablissementVlmAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEtablissementVlmAvantTarvik& ANet, TypeEtablissement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurEtablissementVlmAvantTarvik {
 public:
  // Any product kind below 11 or below 12; nothing from 12 on. With a
  // registration come the translator
  // "SuppressionEtablissementEleveAvantTarvik" and, when absent, the towns'
  // converter "VilleDepartementAvantTarvik".
  static TNetXi* Instancier(TNetBase* ANetBase);
};
