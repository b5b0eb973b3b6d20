#pragma once
// "PageFicheScolaire": a pupil's school record for a teacher. Per service
// and per marking period of the class, the pupil's averages and
// appreciations (his annual appreciation with whether the teacher may enter
// it), and, when asked, the class's averages beside them with every pupil's
// average, their spread over the three bands of the scale and the number of
// pupils; then the same for the general averages. A principal teacher of
// the class sees every service, another teacher only those he teaches.
//
// The marking-period selection and the current teacher are program-wide:
// the page sets them for its computations and gives back the selection and
// no current teacher, whatever the way out. Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "tables/structure/Type_GenreNotation.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/Type_PeriodeDeNotation.h"
#include "web/RequeteHttpConsultation.h"

class TRequetesCalculMoyenne;
struct TypeService;

namespace VlmRequeteHttpFicheScolaire {

// The predefined periods of a class's service lines by its marking kind:
// the three trimesters, the two semesters, or else the year.
std::vector<TypeGenrePeriodeNotation> PeriodesDesServices(TypeGenreNotation AGenre);
// Those of the general averages: the same for trimesters and semesters, the
// year for a yearly marking, none for any other kind.
std::vector<TypeGenrePeriodeNotation> PeriodesDuGeneral(TypeGenreNotation AGenre);
// "Trim1" to "Trim3", "Sem1", "Sem2", "Annuelle"; empty for another period.
Chaine LibellePeriode(TypeGenrePeriodeNotation AGenre);
// Every entry of the table as a mark text followed by "#|#", in order.
Chaine TexteDesMoyennes(const TypeTableauDeNotes& AMoyennes);
// The percentages, one decimal, of the real marks of the table (each
// brought to the default scale) below two fifths of it, from two fifths to
// below three fifths, and from three fifths to the whole scale.
struct TypeRepartition {
  double Inf8 = 0;
  double Entre8Et12 = 0;
  double Sup12 = 0;
};
TypeRepartition Repartition(const TRequetesCalculMoyenne& ACalcul, const TypeTableauDeNotes& AMoyennes);

}  // namespace VlmRequeteHttpFicheScolaire

class TRequeteHttpFicheScolaire : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpFicheScolaire);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;

  // The services of the list that the teacher may see on the record of the
  // class: all of them for a principal teacher of the class, otherwise
  // those he teaches; in the list's order, each once.
  std::vector<uint32_t> ServicesVisibles(const std::vector<uint32_t>& AServices, uint32_t AClasse,
                                         uint32_t AProfesseur) const;
  // A service with a line: it exists, is visible, is a subject service and
  // is graded on at least one predefined period.
  bool EstServiceAvecLigne(uint32_t AService) const;

 private:
  struct TContexte;
  void AjouterLignesServices(const TContexte& AContexte, const IXMLNode& APere,
                             const std::vector<uint32_t>& AServices) const;
  void AjouterLigneService(const TContexte& AContexte, const IXMLNode& AListe, uint32_t AService) const;
  void AjouterGeneral(const TContexte& AContexte, const IXMLNode& APere) const;
  // One labelled "Periode" node under APere for each of the periods that
  // exists, with its kind.
  std::vector<std::pair<TypeGenrePeriodeNotation, IXMLNode>> AjouterPeriodes(
      const IXMLNode& APere, const std::vector<TypeGenrePeriodeNotation>& AGenres) const;
  // The class's values of the service for the period (0: the year), whose
  // pupils are counted over the dates.
  void AjouterValeursClasseDuService(const TContexte& AContexte, const IXMLNode& ANoeud, const TypeService& AService,
                                     uint32_t ANumeroService, uint32_t APeriode, TDateTime ADebut,
                                     TDateTime AFin) const;
  // The class's values of a computation: its average, every pupil's
  // average, their spread and, when ANombreEleves is 0 or more, the pupils.
  void AjouterValeursClasse(const IXMLNode& ANoeud, TypeNote AMoyenne, const TypeTableauDeNotes& AMoyennes,
                            int32_t ANombreEleves) const;
  // "Appreciations": the pupil's appreciations of the period on the class's
  // report card (AService 0: the general ones).
  void AjouterAppreciations(const TContexte& AContexte, const IXMLNode& ANoeud, uint32_t AService,
                            uint32_t APeriode) const;
  void AjouterAppreciationAnnuelle(const TContexte& AContexte, const IXMLNode& ANoeud, uint32_t AService) const;
  // The pupils of the service's group, or of its class, over the dates.
  int32_t NombreElevesDuService(uint32_t AService, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const;
};
