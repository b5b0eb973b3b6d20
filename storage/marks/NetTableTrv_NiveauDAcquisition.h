#pragma once
// Stored form of the acquisition levels (NIVEAUDACQUISITION, in the base's
// main file): every field stored as it is held. The default-row manager
// puts the eight built-in levels in place, each recognised by its origin.
// Layouts and examples: storage/marks/format-evaluations-competences.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"

class TNetBase;

// 23 bytes as stored (each text counts 4).
struct TypeNetNiveauDAcquisition {
  uint32_t Ident;
  TypeOrigineCreationNiveauDAcquisition OrigineCreation;
  int32_t Ordre;
  Chaine Abreviation;
  Chaine Libelle;
  int32_t Couleur;
  TypeChoixValidationCompetence ActifPour;
  Boolean Modifiable;
};
MK_TYPEINFO_RECORD(TypeNetNiveauDAcquisition, MK_CHAMP(TypeNetNiveauDAcquisition, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNiveauDAcquisition, OrigineCreation,
                            &TypeInfo_TypeOrigineCreationNiveauDAcquisition),
                   MK_CHAMP(TypeNetNiveauDAcquisition, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetNiveauDAcquisition, Abreviation, &TypeInfo_String),
                   MK_CHAMP(TypeNetNiveauDAcquisition, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetNiveauDAcquisition, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetNiveauDAcquisition, ActifPour, &TypeInfo_TypeChoixValidationCompetence),
                   MK_CHAMP(TypeNetNiveauDAcquisition, Modifiable, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetNiveauDAcquisition) == 23);

// An origin beyond the enumeration is reported and read as
// OCNDA_Utilisateur; kinds of results beyond the three known are dropped.
class TNetNiveauDAcquisition
    : public TNetXiTrvType<TypeNiveauDAcquisition, TypeNetNiveauDAcquisition, &TypeInfo_TypeNetNiveauDAcquisition> {
  MK_CLASSE(TNetNiveauDAcquisition);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetNiveauDAcquisition& ANet, TypeNiveauDAcquisition& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeNiveauDAcquisition& AArticle, TypeNetNiveauDAcquisition& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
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
