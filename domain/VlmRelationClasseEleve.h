#pragma once
// The pupils' class memberships on the current base (memberships of genre
// Classe, each with a first and a last day; a pupil who changes class has
// several): the pupils of a class sorted by name, the classes of a pupil,
// the display strings of a membership, the latest membership of the current
// pupil, counts, and the deletion of invalid memberships while a base is
// converted. TRelationClasseEleve is never instantiated. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TRelationClasseEleve {
 public:
  TRelationClasseEleve() = delete;

  // The pupils who belong to the class at some time within the window,
  // each once, sorted by name and formatted first name compared code unit
  // by code unit (upper case before lower case; equal names in no set
  // order).
  static TypeListeCardinal ListeElevesDeLaClasseNumeroParNomEleve(uint32_t ANumeroClasse, TDateTime ADateDebut,
                                                                  TDateTime ADateFin);
  static int32_t NombreDElevesDeLaClasseNumero(uint32_t ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
  // The pupil's classes over the window, each once, in the order of the end
  // date of its latest overlapping membership.
  static TypeListeCardinal ListeDesClassesDeLEleveNumeroSansDoublon(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                                    TDateTime ADateFin);
  // Each reads the membership ANumero and raises the memberships table's
  // missing-article exception when it does not exist.
  // The name of its class.
  static Chaine StrClasse(uint32_t ANumero);
  // "du <start> au <end>", the dates kept within the school year, as
  // "dd/mm" or, with AAvecAnnee, "dd/mm/yy".
  static Chaine StrPeriode(uint32_t ANumero, bool AAvecAnnee);
  static Chaine StrClasseEtPeriode(uint32_t ANumero, bool AAvecAnnee);
};

namespace VlmRelationClasseEleve {

// Makes current, in the memberships' cursor (not put back), the membership
// of the current pupil in the current class that ends last among those
// overlapping the year from its first date on; False when there is none.
bool AccederDerniereRelationClasse();
// The current class is the class of the current pupil's membership that
// ends last within the school year.
bool EstDerniereClasseDeLEleveCourant();
// The distinct pupils of the current class (of the class ANumeroClasse,
// the classes' cursor put back) over the window.
int32_t NombreElevesClasseCourante(TDateTime ADateDebut, TDateTime ADateFin);
int32_t NombreElevesClasse(uint32_t ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
// While the current base is being converted: deletes in one call (each
// journaled) the class memberships of class 0, of pupil 0, and those that
// start after their end (a membership found twice is sent twice); nothing
// otherwise. Answers 0.
int32_t NettoyerRelationsClasseInvalides();

}  // namespace VlmRelationClasseEleve
