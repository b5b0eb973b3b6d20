#pragma once
// The tables of the partitions, class parts, groups and group components, with
// the tables they refer to, as a school base links them: the genre
// associations (the subjects for the subject rule of parts; groups, classes
// and class parts as components), references declared, and the steps that
// the initial-articles managers run after loading (the empty class, the
// built-in contract, the empty class part, the empty group) followed by the
// forbidden values. The rows of the other tables are plain rows made
// without their tables' defaults.
#include <cstdint>
#include <memory>

#include "datacore/Referencement.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"

struct TGroupesEtPartiesEssai {
  TGroupesEtPartiesEssai();
  ~TGroupesEtPartiesEssai();

  // What the managers do after a read: the empty class and the built-in
  // contract, the empty class part (no partition, empty name, in the empty
  // class) and the empty group, found or made; then the forbidden values.
  void CreerArticlesInitiaux();

  uint32_t CreerClasse(const char16_t* ANom);
  uint32_t CreerMatiere(const char16_t* ACode);
  uint32_t CreerNiveau(const char16_t* ALibelle);
  uint32_t CreerContrat(const char16_t* ACode);
  uint32_t CreerGroupeGEP(const char16_t* ANom);
  uint32_t CreerDivisionGEP(const char16_t* ANom);
  // Through the client/server creation, with the table's defaults.
  uint32_t CreerPartition(const char16_t* ANom, uint32_t AClasse, bool AGaev = false);
  uint32_t CreerPartie(const char16_t* ANom, uint32_t AClasse, uint32_t APartition,
                       TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun, uint32_t AValeur = 0);
  uint32_t CreerGroupe(const char16_t* ANomQEL, const char16_t* ANomVIRAMEL);
  uint32_t CreerRelation(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante);

  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TParametresNotation> ParametresNotation;
  std::unique_ptr<TParametresPrevisionnel> ParametresPrevisionnel;
  std::unique_ptr<TXiContrat> Contrats;
  std::unique_ptr<TXiEntete> Entetes;
  std::unique_ptr<TXiEtablissementBase> EtablissementsBase;
  std::unique_ptr<TXiNiveau> Niveaux;
  std::unique_ptr<TXiGroupeGEP> GroupesGEP;
  std::unique_ptr<TXiDivisionGEP> DivisionsGEP;
  std::unique_ptr<TXiMatiere> Matieres;
  std::unique_ptr<TXiClasse> Classes;
  std::unique_ptr<TXiPartition> Partitions;
  std::unique_ptr<TXiPartieDeClasse> Parties;
  std::unique_ptr<TXiGroupe> Groupes;
  std::unique_ptr<TXiRelationGroupeComposante> Relations;
};

// The numbers of a list, as "[1, 2]".
std::string TexteNumeros(const TypeListeCardinal& AListe);
std::string TexteNumeros(const TypeEnsembleCardinal& AEnsemble);
