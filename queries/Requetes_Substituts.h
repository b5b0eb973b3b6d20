#pragma once
// TRequetesSubstituts: how a substitute course (status
// EnseignementRemplacement, tied to a normal course by a substitution link)
// compares with the course it replaces, which substitutes a normal course has
// in some weeks, and in which weeks a course does not take place as planned
// (cancelled for a cause, replaced, taken by a council session or a council,
// or on a holiday).
//
// The tables, blocks and queries are the base object's (not owned); nothing
// is kept between calls. Nothing raises: numbers that designate no row give
// false, 0 or empty results. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/Ensemble.h"

class TXiCours;
class TXiRelationCoursSubstitut;
class TXiRelationCoursRessource;
class TXiAnnulationCours;
class TParametresAnnee;
class TRequetesRessource;
class TRequetesCoursDeRessource;
class TRequetesGroupeVlm;
class TRequetesPlaces;
class TRequetesSessionsConseil;
class TRequetesConseils;

// The causes for which a course may not take place in a week, one bit each.
using TypeCausesModificationCours = uint8_t;
inline constexpr TypeCausesModificationCours cCauseModifAbsence = 1;           // cancelled, cacAbsence
inline constexpr TypeCausesModificationCours cCauseModifManuelle = 2;          // cancelled, cacManuelle
inline constexpr TypeCausesModificationCours cCauseModifPourFairePlace = 4;    // cancelled, cacPourFairePlace
inline constexpr TypeCausesModificationCours cCauseModifTemporaire = 8;        // cancelled, cacTemporaire
inline constexpr TypeCausesModificationCours cCauseModifSubstitut = 16;        // replaced by a substitute
inline constexpr TypeCausesModificationCours cCauseModifSessionConseil = 32;   // council sessions
inline constexpr TypeCausesModificationCours cCauseModifConseilDeClasse = 64;  // councils
inline constexpr TypeCausesModificationCours cCauseModifJourFerie = 128;       // holidays
inline constexpr TypeCausesModificationCours cCausesModifToutes = 255;
inline constexpr TypeCausesModificationCours cCausesModifAnnulations = 15;
inline constexpr TypeCausesModificationCours cCausesModifConseils = 96;

// The comparison flags of a substitute against its normal course.
using TypeComparaisonSubstitut = uint16_t;
inline constexpr TypeComparaisonSubstitut cCmpSubMemesPlaces = 1;     // same start and end
inline constexpr TypeComparaisonSubstitut cCmpSubPlacesIncluses = 2;  // within the normal places
inline constexpr TypeComparaisonSubstitut cCmpSubMemeDuree = 4;
inline constexpr TypeComparaisonSubstitut cCmpSubDomaineInclus = 8;     // weeks within the normal's
inline constexpr TypeComparaisonSubstitut cCmpSubMemesRessources = 16;  // classes, groups, teachers, rooms
inline constexpr TypeComparaisonSubstitut cCmpSubMemesClassesGroupes = 32;
inline constexpr TypeComparaisonSubstitut cCmpSubUnProfesseurChange = 64;
inline constexpr TypeComparaisonSubstitut cCmpSubSansCoursNormal = 128;
inline constexpr TypeComparaisonSubstitut cCmpSubProfesseursInclus = 256;
inline constexpr TypeComparaisonSubstitut cCmpSubMemeMatiere = 512;
inline constexpr TypeComparaisonSubstitut cCmpSubPlacesContenantes = 1024;  // holds the normal places
inline constexpr TypeComparaisonSubstitut cCmpSubClassesGroupesInclus = 2048;
inline constexpr TypeComparaisonSubstitut cCmpSubMemesProfesseurs = 4096;
inline constexpr TypeComparaisonSubstitut cCmpSubMemesSalles = 8192;
inline constexpr TypeComparaisonSubstitut cCmpSubSallesIncluses = 16384;
inline constexpr TypeComparaisonSubstitut cCmpSubElevesCommuns = 32768;

// The kinds of substitution, 0 to 8 (see GenreSubstitution).
using TypeGenresSubstitution = TEnsemble<uint8_t, 0, 8>;

// What SubstitutsDeCours leaves out.
inline constexpr uint8_t cExclureSubstitutsDeplacesDansCreneau = 1;
inline constexpr uint8_t cExclureSubstitutsPermanences = 2;

class TRequetesSubstituts : public TRequetesXi {
  MK_CLASSE(TRequetesSubstituts);

 public:
  TRequetesSubstituts(TXiCours* ACours, TXiRelationCoursSubstitut* ARelationsCoursSubstitut,
                      TXiRelationCoursRessource* ARelationsCoursRessource, TXiAnnulationCours* AAnnulationsCours,
                      TParametresAnnee* AParametresAnnee, TRequetesRessource* ARequetesRessource,
                      TRequetesCoursDeRessource* ARequetesCoursDeRessource, TRequetesGroupeVlm* ARequetesGroupe,
                      TRequetesPlaces* ARequetesPlaces, TRequetesSessionsConseil* ARequetesSessionsConseil,
                      TRequetesConseils* ARequetesConseils);

  // The comparison flags of ASubstitut (its resources over ADomaine) with
  // its normal course (its resources over the weeks of the replacement);
  // cCmpSubSansCoursNormal alone when it replaces no course.
  TypeComparaisonSubstitut ComparerSubstitut(uint32_t ASubstitut, const TypeDomaine& ADomaine);
  // 0 same course in its own slot, 1 moved inside its slot, 2 moved with the
  // same duration, 3 moved with another duration, 4 same slot with other
  // resources, 5 other slot with other resources, 6 no normal course, 7 same
  // slot with fewer resources, 8 anything else.
  static int32_t GenreSubstitution(TypeComparaisonSubstitut AFlags);
  bool EstSubstitutDeGenre(uint32_t ASubstitut, const TypeDomaine& ADomaine, TypeGenresSubstitution AGenres);
  bool EstSubstitutDeplaceDansCreneau(uint32_t ASubstitut, const TypeDomaine& ADomaine);
  // The substitutes of the normal course whose replacement weeks meet
  // ADomaine, in the table's order; AExclure is a sum of the cExclure...
  // values. ASubstituts is emptied first.
  void SubstitutsDeCours(uint32_t ACours, const TypeDomaine& ADomaine, uint8_t AExclure,
                         TypeListeCardinal& ASubstituts);
  // Among the substitutes of the course (those moved inside their slot left
  // out) that cover APlace (-1: any place): one is a study period; with
  // ATous, every one is.
  bool EstRemplaceParPermanence(uint32_t ACours, const TypeDomaine& ADomaine, bool ATous, int32_t APlace);
  // The same walk: one (every one, with ATous) keeps the pupils and the
  // teachers change.
  bool EstRemplacementDeProfesseur(uint32_t ACours, const TypeDomaine& ADomaine, bool ATous, int32_t APlace);
  // The weeks of ADomaine in which the course is affected by one of ACauses.
  void SemainesModifiees(uint32_t ACours, const TypeDomaine& ADomaine, TypeCausesModificationCours ACauses,
                         TypeDomaine& ASemaines);
  bool CoursModifieDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine, TypeCausesModificationCours ACauses);
  // The teachers of the substitute over ADomaine that also teach its normal
  // course over the weeks of the replacement. AProfesseurs is emptied first.
  void ProfesseursCommunsAuCoursNormal(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                       TypeEnsembleCardinal& AProfesseurs);

 private:
  bool ParcourirSubstitutsCouvrant(uint32_t ACours, const TypeDomaine& ADomaine, bool ATous, int32_t APlace,
                                   bool APermanence);

  TXiCours* FCours;
  TXiRelationCoursSubstitut* FRelationsCoursSubstitut;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiAnnulationCours* FAnnulationsCours;
  TParametresAnnee* FParametresAnnee;
  TRequetesRessource* FRequetesRessource;
  TRequetesCoursDeRessource* FRequetesCoursDeRessource;
  TRequetesGroupeVlm* FRequetesGroupe;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesSessionsConseil* FRequetesSessionsConseil;
  TRequetesConseils* FRequetesConseils;
};
