#pragma once
// Class-level operations over the groups of the current base (their teaching
// team, marking kind, names, walks, and the marking kind given after a load
// from the classes of their pupils), and the helpers over the pupils'
// history records. Never instantiated; main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/TypeEnsemble.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "tables/structure/Type_GenreNotation.h"

class TGroupe {
 public:
  TGroupe() = delete;

  // The teachers of the group's services without class, then of its
  // courses; once each, in order of first appearance. Empty for 0.
  static TDynArray<uint32_t> GetTableauEquipePedagogiqueDeGroupe(uint32_t ANumeroGroupe);
  // An absent group raises the table's missing-article exception.
  static TypeGenreNotation LeGroupeEstDeGenreNotation(uint32_t ANumero);
  static Chaine StrGenreNotation(uint32_t ANumero);
  static Chaine StrNomCourant();
  static Chaine StrNom(uint32_t ANumeroGroupe);

  // Every group in creation order, each made current.
  static bool ParcourirGroupes(const TypeFonctionParcours& AVisiteur);
  // For a group of this product without marking kind that has pupils this
  // year: the kind its pupils' classes share, Multiple when two differ, set
  // through the groups' service; ANombre counts the groups given one.
  static void AffecterGenreNotationGroupeCourant(uint32_t& ANombre);
  static uint32_t AffecterGenreNotationDesGroupes();
  // The class parts of the classes of which the current teacher is a
  // principal teacher, each made current; the visitor's last answer.
  static bool ParcourirServicesDeGroupeDesClassesDuProfesseurPrincipalCourant(const TypeFonctionParcours& AVisiteur);
};

namespace UtilitaireHistorique {

// Every history record (AAnnee -1) or those of the year, in the order of the
// table's unique index, each made current when it is a summary record or
// AAvecFils is set.
bool ParcourirHistoriques(const TypeFonctionParcours& AVisiteur, int32_t AAnnee, bool AAvecFils);
// A callback adding the current record's year to the set.
TypeFonctionParcours AjouterAnneeHistoriqueCourant(TypeEnsembleCardinal& AEnsemble);
// The distinct years of the summary records.
int32_t NbAnneesHistorique();
uint16_t AnneeDeDate(TDateTime ADate);

}  // namespace UtilitaireHistorique
