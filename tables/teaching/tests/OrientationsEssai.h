#pragma once
// Test stand-ins for the orientation tables: the pupils' base (pupils,
// establishments, zones, levels), then the orientation offer, the pupils'
// orientation rows, the natures and the relations of the offer, created in
// the school base's order with every reference declared; helpers that
// create rows through the client/server creation, with the tables' defaults.
#include <cstdint>
#include <memory>

#include "tables/reference/tests/BaseElevesEssai.h"
#include "tables/forecast/TableTrv_AvisOrientation.h"
#include "tables/forecast/TableTrv_CommentaireOrientation.h"
#include "tables/forecast/TableTrv_LV1.h"
#include "tables/forecast/TableTrv_ModeleOrientation.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_SecteurDActivite.h"
#include "tables/forecast/TableTrv_Specialite.h"

struct TOrientationsEssai {
  TOrientationsEssai();
  ~TOrientationsEssai();

  uint32_t CreerEleve(const char16_t* ANom);
  uint32_t CreerEtablissement(const char16_t* ANom);
  uint32_t CreerZone(const char16_t* ALibelle);
  uint32_t CreerNiveau(const char16_t* ALibelle);

  uint32_t CreerOrientation(const char16_t* ALibelle, TypeCycle ACycle = CycleIndetermine);
  uint32_t CreerSecteur(const char16_t* ALibelle, TypeOrigineCreationSecteurDActivite AOrigine = OCSDA_Utilisateur,
                        uint32_t AOrdre = 0);
  uint32_t CreerSpecialite(uint32_t AOrientation, const char16_t* ALibelle, uint32_t ASecteur = 0);
  uint32_t CreerOption(const char16_t* AOption1, const char16_t* AOption2 = u"", const char16_t* AOption3 = u"");
  uint32_t CreerLV1(const char16_t* ALibelle);
  uint32_t CreerModele(const char16_t* ALibelle, TypeOrigineCreationModeleOrientation AOrigine = OCMO_Utilisateur);
  uint32_t CreerNature(const char16_t* ALibelle,
                       TypeOrigineCreationNature AOrigine = TypeOrigineCreationNature::OCN_Utilisateur,
                       uint32_t AOrdre = 0);
  // A row of the pupil at that stage and rank; every other reference none.
  TypeOrientationEleve NouvelleOrientationEleve(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre);
  uint32_t CreerOrientationEleve(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre);

  TBaseElevesEssai E;
  std::unique_ptr<TXiOrientation> Orientations;
  std::unique_ptr<TXiSecteurDActivite> Secteurs;
  std::unique_ptr<TXiSpecialite> Specialites;
  std::unique_ptr<TXiOption> Options;
  std::unique_ptr<TXiLV1> LV1;
  std::unique_ptr<TXiAvisOrientation> Avis;
  std::unique_ptr<TXiCommentaireOrientation> Commentaires;
  std::unique_ptr<TXiModeleOrientation> Modeles;
  std::unique_ptr<TXiNature> Natures;
  std::unique_ptr<TXiOrientationEleve> OrientationsEleve;
  std::unique_ptr<TXiRelationSpecialiteOption> RelationsSpecialiteOption;
  std::unique_ptr<TXiRelationOptionEtablissement> RelationsOptionEtablissement;
  std::unique_ptr<TXiRelationOrientationEtablissement> RelationsOrientationEtablissement;
  std::unique_ptr<TXiRelationSpecialiteEtablissement> RelationsSpecialiteEtablissement;
  std::unique_ptr<TXiRelationEtablissementLV1> RelationsEtablissementLV1;
  std::unique_ptr<TXiRelationOrientationNiveau> RelationsOrientationNiveau;
};
