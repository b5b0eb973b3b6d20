#pragma once
// Stored form of the acquisition levels (NIVEAUDACQUISITION, in the base's
// main file): every field stored as it is held. The default-row manager
// puts the eight built-in levels in place, each recognised by its origin.
// Layouts and examples: storage/marks/format-evaluations-competences.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"

class TNetBase;

// 23 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetNiveauDAcquisition(CHAMP)                                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                              \
  CHAMP(TypeOrigineCreationNiveauDAcquisition, OrigineCreation, &TypeInfo_TypeOrigineCreationNiveauDAcquisition, \
        Ecriture)                                                                                                \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)                                                                \
  CHAMP(Chaine, Abreviation, &TypeInfo_String, Copie)                                                            \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                                \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)                                                              \
  CHAMP(TypeChoixValidationCompetence, ActifPour, &TypeInfo_TypeChoixValidationCompetence, Ecriture)             \
  CHAMP(Boolean, Modifiable, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetNiveauDAcquisition, 23);

// An origin beyond the enumeration is reported and read as
// OCNDA_Utilisateur; kinds of results beyond the three known are dropped.
class TNetNiveauDAcquisition
    : public TNetXiTrvCopie<TypeNiveauDAcquisition, TypeNetNiveauDAcquisition, &TypeInfo_TypeNetNiveauDAcquisition> {
  MK_CLASSE(TNetNiveauDAcquisition);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetNiveauDAcquisition& ANet, TypeNiveauDAcquisition& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The eight built-in levels (OCNDA_Expert to OCNDA_NonEvalue, in that
// order): a level that already holds the origin is kept whatever its label;
// a missing one is created through the acquisition-level service with its
// order, translated label and abbreviation, colour, uses and Modifiable.
// Nothing is created while the server's copy is read. A failing service
// leaves the level missing.
class TGestionnaireArticlesInitiauxNiveauDAcquisition : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxNiveauDAcquisition);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurNiveauDAcquisition {
 public:
  // NIVEAUDACQUISITION, in the main file, stored from 20.0.0.0 in every
  // product. Declares the default-row manager whatever the registration
  // gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
