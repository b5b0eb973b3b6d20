#pragma once
// Stored form of the levels (NIVEAU, file ".NIV"). The current record is
// written field by field; bases below 21 kept the origin in a 32-bit field
// and no orientation options; the timetable product below 16 and the grades
// product below 12 (single-byte strings below 11) kept no origin, which is
// then found from the label. The default-row manager creates or adopts the
// seven built-in levels.
// Layouts and examples: storage/structure/format-groupes-parties-niveaux.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "tables/structure/TableTrv_Niveau.h"

class TNetBase;

// Current record, 20 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetNiveau(CHAMP)                                                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                  \
  CHAMP(TypeOrigineCreationNiveau, OrigineCreation, &TypeInfo_TypeOrigineCreationNiveau, Ecriture)                   \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                                    \
  CHAMP(Chaine, TexteInformatif, &TypeInfo_String, Copie)                                                            \
  CHAMP(Boolean, PublierTexteInformatif, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(TypeOptionsDemandeFamille, OptionsDemandeFamille, &TypeInfo_TypeOptionsDemandeFamille, Copie)                \
  CHAMP(TypeOptionsDecisionOrientation, OptionsDecisionOrientation, &TypeInfo_TypeOptionsDecisionOrientation, Copie) \
  CHAMP(int32_t, NombreMaxDemandeFamille, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetNiveau, 20);

// Every product below 21 (but the older forms below), 17 bytes as stored.
#define MK_CHAMPS_TypeNetNiveauTarvikAvant21_0_0(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)            \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, TexteInformatif, &TypeInfo_String, Copie)    \
  CHAMP(Boolean, PublierTexteInformatif, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetNiveauTarvikAvant21_0_0, 17);

// Timetable product below 16, 26 bytes.
#define MK_CHAMPS_TypeNetNiveauQELAvant1600(CHAMP)  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(TypeChaineCourte10, Libelle, &TypeInfo_TypeChaineCourte10, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNiveauQELAvant1600, 26);
// Grades product 11, 540 bytes.
#define MK_CHAMPS_TypeNetNiveauVLMAvant12_0_0(CHAMP)                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(TypeChaineCourte10, Libelle, &TypeInfo_TypeChaineCourte10, Main)           \
  CHAMP(Boolean, Modifiable, &TypeInfo_Boolean, Main)                              \
  CHAMP(TypeChaineCourte255, TexteInformatif, &TypeInfo_TypeChaineCourte255, Main) \
  CHAMP(Boolean, PublierTexteInformatif, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNiveauVLMAvant12_0_0, 540);
// Grades product below 11, an aligned record of 276 bytes read raw.
#define MK_CHAMPS_TypeNetNiveauVLMAvant11_0_0(CHAMP)                                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                         \
  CHAMP(TypeChaineCourte10Ansi, Libelle, &TypeInfo_TypeChaineCourte10Ansi, Main)           \
  CHAMP(Boolean, Modifiable, &TypeInfo_Boolean, Main)                                      \
  CHAMP(TypeChaineCourte255Ansi, TexteInformatif, &TypeInfo_TypeChaineCourte255Ansi, Main) \
  CHAMP(Boolean, PublierTexteInformatif, &TypeInfo_Boolean, Main)                          \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNiveauVLMAvant11_0_0, 276);

namespace NetTableTrv_Niveau {
// The origin of a level of an older record: "6EME", "5EME", "4EME",
// "3EME", "2ND", "1ERE" and "TERMINALE" (case ignored, in the user's
// locale) name the built-in levels, any other label a user's level.
TypeOrigineCreationNiveau OrigineDeLibelle(const Chaine& ALibelle);
}  // namespace NetTableTrv_Niveau

// No reference. A deletion command converts nothing, either way; an origin
// beyond the enumeration is reported and read as OCN_Utilisateur.
class TNetNiveau : public TNetXiTrvType<TypeNiveau, TypeNetNiveau, &TypeInfo_TypeNetNiveau> {
  MK_CLASSE(TNetNiveau);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetNiveau& ANet, TypeNiveau& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeNiveau& AArticle, TypeNetNiveau& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// The origin is the low byte of the stored field; the orientation options
// and the request count keep the article's values.
class TNetNiveauTarvikAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeNiveau, TypeNetNiveauTarvikAvant21_0_0, &TypeInfo_TypeNetNiveauTarvikAvant21_0_0> {
  MK_CLASSE(TNetNiveauTarvikAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNiveauTarvikAvant21_0_0& ANet, TypeNiveau& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The origin from the label, no informative text.
class TNetNiveauQELAvant1600
    : public TNetXiTrvTypeAncien<TypeNiveau, TypeNetNiveauQELAvant1600, &TypeInfo_TypeNetNiveauQELAvant1600> {
  MK_CLASSE(TNetNiveauQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNiveauQELAvant1600& ANet, TypeNiveau& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The origin from the label; Modifiable is dropped. A deletion command
// converts nothing.
class TNetNiveauVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeNiveau, TypeNetNiveauVLMAvant12_0_0, &TypeInfo_TypeNetNiveauVLMAvant12_0_0> {
  MK_CLASSE(TNetNiveauVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNiveauVLMAvant12_0_0& ANet, TypeNiveau& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetNiveauVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeNiveau, TypeNetNiveauVLMAvant11_0_0, &TypeInfo_TypeNetNiveauVLMAvant11_0_0> {
  MK_CLASSE(TNetNiveauVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNiveauVLMAvant11_0_0& ANet, TypeNiveau& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The seven built-in levels, one after the other in origin order: found by
// origin, else a level of the label ("6EME" ... "2NDE" ... "TERMINALE",
// translated) is given the origin, else one is created with it. While the
// server's copy is read nothing is created or changed. The number of each
// built-in level found is registered with the table. Failures leave the
// level out.
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxNiveau);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurNiveau {
 public:
  // NIVEAU, file ".NIV", stored from 20.0.0.0 in the integrated base and in
  // every version of the other two products. Declares the default-row
  // manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
