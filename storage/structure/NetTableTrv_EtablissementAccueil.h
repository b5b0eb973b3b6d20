#pragma once
// The internship host establishments of old bases below 12
// (ETABLISSEMENTACCUEIL, file ".ETC"). Today's base keeps every
// establishment in one table: each old row is merged, while the base is
// read, into the establishment of the same national number (or of the same
// name in the same town), which gets the host use, or into a new one made
// through the establishments' service. The old ident is translated to the
// establishment's ident under "SuppressionEtablissementAccueilAvantTarvik"
// for the tables read after it. The table has no in-memory table and is
// never written. The merge is shared with the pupils' old establishments
// (NetTableTrv_EtablissementVlmAvantTarvik).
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

namespace NetTableTrv_EtablissementAccueil {

// What an old establishment row says once its texts are read.
struct TypeEtablissementAncien {
  uint32_t Ident = 0;
  Chaine Code;  // the national number; empty for none
  Chaine Nom;
  Chaine CodeDepartement;  // empty for none
  Chaine LibelleVille;     // empty for none
  TypeUtilisationEtablissement Utilisation = UE_Eleve;
  uint32_t NumeroZone = 0;  // given to a new host establishment only
  Chaine Sigle;             // given to a new pupils' establishment only
};

// Merges AAncien into today's establishments and records its ident under
// ATranslateur. The town and department come from the base's
// "VilleDepartementAvantTarvik" converter (its absence from a converter
// dictionary raises EListError "Elément introuvable"); the establishment
// with the code as national number, or without code the first of that name
// whose town has the town's label (ignoring case), gets the use when it
// lacks it; otherwise a public establishment is created, with the town and
// department as its contact details when either is known. Nothing is
// caught: an error of a service ends the reading of the base file.
void FusionnerEtablissement(TNetXi* ANetXi, const TypeEtablissementAncien& AAncien, const Chaine& ATranslateur);

}  // namespace NetTableTrv_EtablissementAccueil

// Any product below 11, an aligned record of 72 bytes read raw; its texts
// are single-byte short strings.
#define MK_CHAMPS_TypeNetEtablissementAccueilVLMAvant11_0_0(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint8_t[9], Code, &TypeInfo_Octets9, Main)        /* up to 8 */  \
  CHAMP(uint8_t[31], Nom, &TypeInfo_Octets31, Main)       /* up to 30 */ \
  CHAMP(uint8_t[3], Departement, &TypeInfo_Octets3, Main) /* up to 2 */  \
  CHAMP(uint8_t[21], Ville, &TypeInfo_Octets21, Main)     /* up to 20 */ \
  CHAMP(uint32_t, IdentZone, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEtablissementAccueilVLMAvant11_0_0, 72);
// Any product from 11 to below 12, 136 bytes.
#define MK_CHAMPS_TypeNetEtablissementAccueilAvant12_0_0(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                         \
  CHAMP(TypeChaineCourte8, Code, &TypeInfo_TypeChaineCourte8, Main)        \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)       \
  CHAMP(TypeChaineCourte2, Departement, &TypeInfo_TypeChaineCourte2, Main) \
  CHAMP(TypeChaineCourte20, Ville, &TypeInfo_TypeChaineCourte20, Main)     \
  CHAMP(uint32_t, IdentZone, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEtablissementAccueilAvant12_0_0, 136);

// Both formats: the zone (optional) is translated, then the row is merged
// with the host use. The scratch row is never inserted: the table has no
// in-memory table. A text longer than its capacity refuses the record.
class TNetEtablissementAccueilVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeEtablissement, TypeNetEtablissementAccueilVLMAvant11_0_0,
                                 &TypeInfo_TypeNetEtablissementAccueilVLMAvant11_0_0> {
  MK_CLASSE(TNetEtablissementAccueilVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEtablissementAccueilVLMAvant11_0_0& ANet, TypeEtablissement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetEtablissementAccueilAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeEtablissement, TypeNetEtablissementAccueilAvant12_0_0,
                                 &TypeInfo_TypeNetEtablissementAccueilAvant12_0_0> {
  MK_CLASSE(TNetEtablissementAccueilAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEtablissementAccueilAvant12_0_0& ANet, TypeEtablissement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurEtablissementAccueil {
 public:
  // Any product kind below 11 or below 12; nothing from 12 on. With a
  // registration come the translator
  // "SuppressionEtablissementAccueilAvantTarvik" and, when absent, the
  // towns' converter "VilleDepartementAvantTarvik".
  static TNetXi* Instancier(TNetBase* ANetBase);
};
