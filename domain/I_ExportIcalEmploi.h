#pragma once
// The calendar export of the timetables of the current base. The export
// itself belongs to the layer of reports and exports, above the web
// exchange; the program (and the tests that need it) registers its factory
// in the extension registry under IFabriqueExportIcalEmploi's GUID, where
// the web server's calendar files find it (nil: no export in this program).
// Main thread only: the export reads the current base.
#include <cstdint>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

// Whose timetable is exported.
enum class TypeRessourceExportICal : uint8_t { Professeur, Eleve };

// What the texts of a course show; everything off by default.
struct TRenduCoursTRV {
  // The course's teachers, each with the parts of his name switched on.
  bool AvecProfesseur = false;
  bool ProfesseurAvecNom = false;
  bool ProfesseurAvecPrenom = false;
  bool ProfesseurAvecCivilite = false;
  bool AvecMatiere = false;
  // The course's first class, or else its first group, or else its first
  // class part.
  bool AvecClasseGroupePartie = false;
  // The course's other classes and groups.
  bool AvecAutresClassesEtGroupes = false;
  // The group name of the course's teacher link.
  bool AvecGroupe = false;
  bool AvecSalle = false;
  // The site of each room.
  bool AvecSite = false;
  // The course's label in its week (cancelled, moved, a user label...).
  bool AvecLibelleCours = false;

  // Every text shown, the teachers by title, surname and first name.
  static TRenduCoursTRV Complet() {
    TRenduCoursTRV rendu;
    rendu.AvecProfesseur = rendu.ProfesseurAvecNom = rendu.ProfesseurAvecPrenom = rendu.ProfesseurAvecCivilite = true;
    rendu.AvecMatiere = rendu.AvecClasseGroupePartie = rendu.AvecAutresClassesEtGroupes = true;
    rendu.AvecGroupe = rendu.AvecSalle = rendu.AvecSite = rendu.AvecLibelleCours = true;
    return rendu;
  }
};

// Course kinds of a filter: bit (kind + 1) lets the courses of that kind in
// (EnseignementNormal 0 to EnseignementPermanence 4, a course changed in a
// week counting as cancelled that week); 254 lets every kind in.
inline constexpr uint8_t cFiltreCoursICalTous = 254;

class IExportIcalEmploi : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3E0B6A52-9C1D-4F7E-8A25-61D0C4B7E913}"_guid;
  // Appends to AFlux the iCalendar text (RFC 5545) of the timetable of the
  // teacher or pupil ARessource over the export's weeks, keeping the
  // courses whose kind the filter lets in. A resource that does not exist
  // appends nothing.
  virtual void GenererFluxICAL(TypeRessourceExportICal AGenre, uint32_t ARessource, uint8_t AFiltre,
                               std::vector<Chaine>& AFlux) = 0;

 protected:
  ~IExportIcalEmploi() = default;
};

class IFabriqueExportIcalEmploi : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D71C2F08-45B3-4E6A-9F0C-8B3A27E5D164}"_guid;
  // An export over the weeks ADomaine (cut to weeks 1 to 52) rendered by
  // ARendu: with AAvecCoursAnnules the cancelled occurrences stay in,
  // marked cancelled; with AGestionFuseauHoraire the times are wall-clock
  // times of the server's zone, described in the file, otherwise UTC
  // instants; ADateCreation (0: none) dates the file's events, which
  // otherwise carry the time of the export.
  virtual IPtr<IExportIcalEmploi> CreerExportIcalEmploi(const TRenduCoursTRV& ARendu, const TypeDomaine& ADomaine,
                                                        bool AAvecCoursAnnules, bool AGestionFuseauHoraire,
                                                        TDateTime ADateCreation) = 0;

 protected:
  ~IFabriqueExportIcalEmploi() = default;
};
