#pragma once
// Stored form of the teaching modalities (MODALITE, in the base's main
// file). The current record is written field by field and refers to the
// administrative modality by ident; the timetable product below 20 kept
// short strings and no origin, which is then found from the code. The
// default-row manager guarantees the empty modality and the "CG" one.
// Layouts and examples: storage/structure/format-mef-modalites.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_Modalite.h"

class TNetBase;

// Current record, 17 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetModalite(CHAMP)                                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                    \
  CHAMP(TypeOrigineCreationModalite, OrigineCreation, &TypeInfo_TypeOrigineCreationModalite, Ecriture) \
  CHAMP(uint32_t, IdentModaliteGEP, &TypeInfo_Cardinal, Main)                                          \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                                                         \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetModalite, 17);

// Timetable product below 20, 46 bytes.
#define MK_CHAMPS_TypeNetModaliteQELAvant20_0_0(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                 \
  CHAMP(uint32_t, IdentModaliteGEP, &TypeInfo_Cardinal, Main)       \
  CHAMP(TypeChaineCourte2, Code, &TypeInfo_TypeChaineCourte2, Main) \
  CHAMP(TypeChaineCourte15, Libelle, &TypeInfo_TypeChaineCourte15, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetModaliteQELAvant20_0_0, 46);

namespace NetTableTrv_Modalite {
// The origin of a modality of an older record: an empty code is the empty
// modality, "CG" (case ignored) the built-in one, any other a user's.
TypeOrigineCreationModalite OrigineDeCode(const Chaine& ACode);
}  // namespace NetTableTrv_Modalite

// The administrative modality is an optional reference by ident (0 for
// none; an unknown ident is a conversion error and reads 0). An origin
// beyond the enumeration is reported and read as OCMod_Utilisateur.
class TNetModalite : public TNetXiTrvType<TypeModalite, TypeNetModalite, &TypeInfo_TypeNetModalite> {
  MK_CLASSE(TNetModalite);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetModalite& ANet, TypeModalite& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeModalite& AArticle, TypeNetModalite& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetModaliteQELAvant20_0_0 : public TNetXiTrvTypeAncien<TypeModalite, TypeNetModaliteQELAvant20_0_0,
                                                              &TypeInfo_TypeNetModaliteQELAvant20_0_0> {
  MK_CLASSE(TNetModaliteQELAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetModaliteQELAvant20_0_0& ANet, TypeModalite& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The empty modality (first step) and the "CG" one (built-in step): found by
// origin, else created through the service (no administrative modality, the
// code, an empty label) unless the server's copy is read; the number found
// or created (0 when none) is registered with the table. Failures of the
// service leave the row out.
class TGestionnaireArticlesInitiauxModalite : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxModalite);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurModalite {
 public:
  // MODALITE, in the main file: from 20.0.0.0 in the integrated base and
  // the grades product, in every version of the timetable one. Declares the
  // default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
