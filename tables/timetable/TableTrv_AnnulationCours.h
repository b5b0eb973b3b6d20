#pragma once
// The cancellations of courses: a course does not take place in some weeks,
// for a cause (mostly a resource absence, named by its number). A course has
// at most one cancellation per cause row. Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/TypeListe.h"
#include "platform/Ensemble.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"

class TXiAbsenceRessource;
class TXiCours;

// Only cacAbsence designates a table (the resource absences).
enum TypeCauseAnnulationCours : uint8_t {
  cacAbsence,
  cacManuelle,
  cacPourFairePlace,
  cacTemporaire,
  cacSubstitut,
  cacSessionConseil,
  cacConseilDeClasse,
  cacJourFerie
};
MK_TYPEINFO_ENUMERATION(TypeCauseAnnulationCours, u"cacAbsence", u"cacManuelle", u"cacPourFairePlace",
                        u"cacTemporaire", u"cacSubstitut", u"cacSessionConseil", u"cacConseilDeClasse",
                        u"cacJourFerie");

// The causes that DomaineAnnulationDeCours may count, as a sum of these.
inline constexpr uint32_t cCauseAnnulationAbsence = 1;
inline constexpr uint32_t cCauseAnnulationManuelle = 2;
inline constexpr uint32_t cCauseAnnulationPourFairePlace = 4;
inline constexpr uint32_t cCauseAnnulationTemporaire = 8;

struct TypeAnnulationCours {
  uint32_t Ident;
  uint32_t NumeroCours;  // TXiCours
  TypeCauseAnnulationCours GenreCauseAnnulation;
  uint32_t NumeroCauseAnnulation;  // in the table of the cause
  TypeDomaine DomaineAnnulation;   // weeks in which the course is cancelled
};
MK_TYPEINFO_RECORD(TypeAnnulationCours, MK_CHAMP(TypeAnnulationCours, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAnnulationCours, NumeroCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAnnulationCours, GenreCauseAnnulation, &TypeInfo_TypeCauseAnnulationCours),
                   MK_CHAMP(TypeAnnulationCours, NumeroCauseAnnulation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAnnulationCours, DomaineAnnulation, &TypeInfo_TypeDomaine));
MK_DECLARER_ARTICLE(TypeAnnulationCours);

class TXiAnnulationCours_Base : public TXiClientServeur<TypeAnnulationCours> {
  MK_CLASSE(TXiAnnulationCours_Base);

 public:
  TXiAnnulationCours_Base(TXiAbsenceRessource* AAbsences, TXiCours* ACours);

  // The course, and the cause row by its cause (DeclarerReferenceCauseAnnulation),
  // 0 not allowed.
  void DeclarerReferences() override;
  void DeclarerReferenceCauseAnnulation();

  TXiAbsenceRessource* FAbsences;
  TXiCours* FCours;
  TIndexComparaison<TypeAnnulationCours>* FIndexCoursCause;  // 1, unique
  TIndexComparaison<TypeAnnulationCours>* FIndexCause;       // 2
};

class TXiAnnulationCours : public TXiAnnulationCours_Base {
  MK_CLASSE(TXiAnnulationCours);

 public:
  TXiAnnulationCours(TXiAbsenceRessource* AAbsences, TXiCours* ACours);

  // Week sets meet when they share a week among 1 to 52; the lists given
  // for an answer are emptied first.
  // The cancellation of that course by that cause row, 0 when none.
  uint32_t NumeroAnnulation(uint32_t ACours, TypeCauseAnnulationCours AGenreCause, uint32_t ANumeroCause);
  // The course's cancellations (index 1).
  TypeListeCardinal NumerosAnnulationsDeCours(uint32_t ACours);
  // The cause is cacAbsence. Raises EExceptionArticleInexistant when the
  // cancellation does not exist.
  bool EstAnnulationPourAbsence(uint32_t ANumero);
  // The cancelled weeks; the empty set when the cancellation does not exist.
  void GetDomaineAnnulation(uint32_t ANumero, TypeDomaine& ADomaine);
  // The cancellations caused by that absence, in creation order.
  TypeListeCardinal NumerosAnnulationsDAbsence(uint32_t AAbsence);
  // The cancellations whose weeks meet ADomaine, in the order of index 1.
  TypeListeCardinal NumerosAnnulationsDansDomaine(const TypeDomaine& ADomaine);
  // The union of the weeks of the course's cancellations whose cause
  // ACauses selects (a sum of the cCauseAnnulation... values; no other
  // cause ever counts).
  void DomaineAnnulationDeCours(uint32_t ACours, uint32_t ACauses, TypeDomaine& ADomaine);
  // The absences of a kind in AGenres that cancel the course in weeks of
  // ADomaine, in the order of its cancellations (an absence that cancels it
  // twice is listed twice), and the weeks they cancel among ADomaine. Raises
  // EExceptionArticleInexistant when a cancellation names a missing absence.
  void NumerosAbsencesAnnulantCours(uint32_t ACours, const TypeDomaine& ADomaine, TypeListeCardinal& AAbsences,
                                    TypeDomaine& ADomaineAbsences, TypeEnsembleGenresRessource AGenres);
  void NumerosAbsencesAnnulantCoursSansDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                               TypeListeCardinal& AAbsences, TypeEnsembleGenresRessource AGenres);
  // The same for the kind AGenre; with ANumeroRessource not 0, only that
  // resource's absences.
  void NumerosAbsencesDeRessourceAnnulantCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                               TypeListeCardinal& AAbsences, uint32_t ANumeroRessource,
                                               TypeGenreRessource AGenre);
  // The cancellations, in the order of index 1, caused by an absence of the
  // kind AGenre (of that resource unless ANumeroRessource is 0), of the
  // course ACours (any course when 0), whose weeks meet ADomaine.
  void NumerosAnnulationsParAbsenceDeRessource(const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                                               TypeListeCardinal& AAnnulations, uint32_t ACours,
                                               uint32_t ANumeroRessource);
};
