#pragma once
// Test stand-ins for the teachers' relation and replacement tables: the
// teachers' test base (teachers with the placeholder teacher, subjects with
// the default subject, levels), bare tables of course cancellations and
// sent letters whose rows are made without checks, then the nine tables in
// the school base's order, references declared and, once the built-in rows
// exist, the forbidden values. Helpers create rows through the
// client/server creation, with the tables' defaults.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "tables/reference/tests/BaseProfesseursEssai.h"
#include "tables/people/TableTrv_AHE.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/structure/TableTrv_PoleDisciplinaire.h"
#include "tables/people/TableTrv_RelationProfAHE.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"
#include "tables/people/TableTrv_RelationProfNiveau.h"
#include "tables/people/TableTrv_RelationProfPoleDisciplinaire.h"
#include "tables/timetable/TableTrv_RelationProfsIncompatibles.h"
#include "tables/people/TableTrv_RelationRemplacantMatiere.h"

struct TRelationsProfesseursEssai {
  TRelationsProfesseursEssai();
  ~TRelationsProfesseursEssai();

  uint32_t CreerProfesseur(const char16_t* ANom) { return P.CreerProfesseur(ANom, u"Camille"); }
  uint32_t CreerMatiere(const char16_t* ACode);
  uint32_t CreerNiveau(const char16_t* ALibelle);
  // Rows made without checks, each with its own ident.
  uint32_t CreerAnnulation();
  uint32_t CreerLettreEnvoyee();

  uint32_t CreerIncompatibilite(uint32_t AProf1, uint32_t AProf2);
  uint32_t CreerProfNiveau(uint32_t AProf, uint32_t ANiveau, int32_t AOrdre);
  uint32_t CreerProfMatiere(uint32_t AProf, uint32_t AMatiere, bool APrincipale = false);
  uint32_t CreerPole(const char16_t* ALibelle, uint32_t ACoordinateur = 0,
                     TypeOrigineCreationPoleDisciplinaire AOrigine = OCPD_Utilisateur);
  uint32_t CreerProfPole(uint32_t AProf, uint32_t APole);
  uint32_t CreerRemplacantMatiere(uint32_t ARemplacant, uint32_t AMatiere);
  uint32_t CreerDemande(uint32_t AAnnulation, uint32_t ASemaine, uint32_t AProfesseur, uint32_t ALettre = 0);
  uint32_t CreerAHE(const char16_t* ACode, const char16_t* ALibelle, TypeGenreAHE AGenre = TypeGenreAHE::Etablissement);
  uint32_t CreerProfAHE(uint32_t AProfesseur, uint32_t AAHE);

  TBaseProfesseursEssai P;
  std::unique_ptr<TXiAnnulationCours> Annulations;
  std::unique_ptr<TXiLettreEnvoyee> LettresEnvoyees;
  std::unique_ptr<TXiRelationProfsIncompatibles> Incompatibilites;
  std::unique_ptr<TXiRelationProfNiveau> ProfsNiveaux;
  std::unique_ptr<TXiRelationProfMatiere> ProfsMatieres;
  std::unique_ptr<TXiPoleDisciplinaire> Poles;
  std::unique_ptr<TXiRelationProfPoleDisciplinaire> ProfsPoles;
  std::unique_ptr<TXiRelationRemplacantMatiere> RemplacantsMatieres;
  std::unique_ptr<TXiInfosDemandeRemplacement> Demandes;
  std::unique_ptr<TXiAHE> AHE;
  std::unique_ptr<TXiRelationProfAHE> ProfsAHE;
};

// The numbers of an array, or the expected numbers, as "[1, 2]".
std::string TexteTableauProfs(const TCardinalDynArray& ANumeros);
std::string TexteTableauProfs(std::initializer_list<uint32_t> ANumeros);
