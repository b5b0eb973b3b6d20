#pragma once
// Test stand-in for the incident files: pupils, staff and teachers as their
// real tables without their own references (plain rows), the actors,
// places and objects, and the files with their references declared; helpers
// that create rows through the client/server creation with the tables'
// defaults.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/DateHeure.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"

struct TDossiersEssai {
  TDossiersEssai();
  ~TDossiersEssai();

  // Plain rows of the tables of others.
  uint32_t CreerEleve(const char16_t* ANom);
  uint32_t CreerPersonnel(const char16_t* ANom);
  uint32_t CreerProfesseur(const char16_t* ANom);

  uint32_t CreerActeur(const char16_t* ANom, TypeOrigineCreationActeurDossier AOrigine = OCAD_Utilisateur);
  uint32_t CreerLieu(const char16_t* ANom, TypeGenreLieuDossier AGenre,
                     TypeOrigineCreationLieuDossier AOrigine = OCLD_Utilisateur);
  uint32_t CreerObjet(const char16_t* ALibelle, TypeGenreCategorieDossier ACategorie,
                      TypeOrigineCreationObjetDossier AOrigine = OCOD_Utilisateur, bool ADossierObligatoire = false);
  // A file with the table's defaults and these fields.
  TypeDossier NouveauDossier(uint32_t AEleve, uint32_t AObjet, TDateTime ADate,
                             TypeGenreCategorieDossier ACategorie = CD_Comportement);
  uint32_t CreerDossier(uint32_t AEleve, uint32_t AObjet, TDateTime ADate,
                        TypeGenreCategorieDossier ACategorie = CD_Comportement);

  std::unique_ptr<TXiEleve> Eleves;
  std::unique_ptr<TXiPersonnel> Personnels;
  std::unique_ptr<TXiProfesseur> Professeurs;
  std::unique_ptr<TXiActeurDossier> Acteurs;
  std::unique_ptr<TXiLieuDossier> Lieux;
  std::unique_ptr<TXiObjetDossier> Objets;
  std::unique_ptr<TXiDossier> Dossiers;
};

// The numbers of an array, for comparisons.
std::vector<uint32_t> VecteurDossiers(const TCardinalDynArray& ANumeros);
