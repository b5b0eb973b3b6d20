#pragma once
// Class-level operations over the classes of the current base: lookups by
// name, lists, the teaching team of a class, display strings (name, level,
// marking kind, principal teachers), walks, and the conversion run after an
// older base is read. Never instantiated; main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "tables/structure/Type_GenreNotation.h"

struct TypeVersion;

class TClasse {
 public:
  TClasse() = delete;

  // The first class of the name index at or after the trimmed name, when
  // its name equals it trimmed, ignoring case and accents; 0 otherwise.
  static uint32_t GetArticleNumero(uint32_t A_IBase, const Chaine& ANom);
  static uint32_t GetArticleNumero(const Chaine& ANom);
  static uint32_t NumeroArticleParDefaut() { return 0; }
  // An absent class raises the table's missing-article exception.
  static TypeGenreNotation LaClasseEstDeGenreNotation(uint32_t ANumeroClasse);

  // Every class ascending, the table's default article left out; their
  // count.
  static TypeListeCardinal GetListeClasses();
  static uint32_t GetNbrClasses();
  static TypeListeCardinal GetListeArticlesNonHistoriques();
  static TypeListeCardinal GetListeArticleVisibleDeLAnneeScolaireSelonNomASC();
  static TypeListeCardinal GetListeArticleVisibleEtExtraitDeLAnneeScolaireSelonNomASC();
  // The teachers of the class's services (with the class parts of group
  // services when asked), then of its courses; once each, in order of first
  // appearance. Empty for 0.
  static TDynArray<uint32_t> GetTableauEquipePedagogiqueDeClasse(uint32_t ANumeroClasse, bool AAvecServicesParties);

  static Chaine StrNom(uint32_t ANumero);
  // The level's label; an absent class raises.
  static Chaine StrNiveau(uint32_t ANumero, bool AAvecNumeroNiveau);
  static Chaine StrGenreNotation(uint32_t ANumero);
  // The first principal teacher's display name, then ", " and the second's;
  // the second alone when the first has none. Empty for an absent class.
  static Chaine StrProfesseursPrincipal(uint32_t ANumero);
  // "Sans" when the current pupil's class at the date has no principal
  // teacher; otherwise each as civility and name, joined by ", ".
  static Chaine StrProfesseursPrincipauxDeLEleveCourant(TDateTime ADate);
  static Chaine StrProfesseursPrincipauxDeLEleve(uint32_t ANumeroEleve, TDateTime ADate);
  static uint32_t GetPremiereClasseDeFiliereNumero(uint32_t ANumero);
  // The date of the class council entered for an official marking period;
  // 0 for any other period, without a relation or before any date.
  static TDateTime GetDateConseilDeClasse(uint32_t ANumero, uint32_t ANumeroPeriodeNotation);
  static uint32_t NumeroMaquetteReleve(uint32_t ANumeroClasse);

  // Every class in creation order, each made current.
  static bool ParcourirClasses(const TypeFonctionParcours& AVisiteur);
  // The third-year classes whose first principal teacher is the teacher
  // under the teachers' cursor, then those whose second one is, each made
  // current, until the callback answers True; the classes' cursor is put
  // back. Without a current teacher nothing is visited.
  static bool ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant(const TypeFonctionParcours& AFonction);
  // The class's name, read through the classes' cursor (put back); empty
  // for a missing class.
  static Chaine NomDeClasse(uint32_t ANumeroClasse);

  // Through the classes' service: the principal-teacher fields of the
  // current class holding the placeholder teacher set to 0, ANombre counting
  // them; every class (without ATout: those without one) given the default
  // report template.
  static void RetirerProfesseurBidonDesProfesseursPrincipaux(uint32_t& ANombre);
  static void AffecterMaquetteReleveParDefaut(bool ATout);
  // Writes the post-baccalaureate extraction flag of the current class in
  // the local table (not through the service) and, when the table took it,
  // the same flag on every pupil of the class during the school year;
  // whether the class took it.
  static bool ModifierEstExtraitPostBacClasseCourante(bool AValeur);
  // The same for a class by number (the classes' cursor is put back); False
  // for an absent class.
  static bool ModifierEstExtraitPostBac(uint32_t ANumeroClasse, bool AValeur);
  // After a load: the placeholder teacher removed from the principal
  // teachers, the default report template, the post-baccalaureate flags
  // reset (before 9.0.0.16) or passed on to the pupils (before 11.0.0.4), as
  // the version asks.
  static void ConvertirClassesApresChargement(const TypeVersion& AVersion);
};

namespace VlmClasse {
// A walk's callback that adds to the set the rank (from 1) of the current
// class in the name order: sorting a pupil's classes by name.
TypeFonctionParcours AjouterRangClasseCourante(TypeEnsembleCardinal& ARangs);
}  // namespace VlmClasse
