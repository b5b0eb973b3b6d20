#pragma once
// The pupil test base (TElevesEssai) with the queries of substitutions,
// councils, resource absences, cancellations, courses of a pupil and course
// labels over it, on a grid of ten places a day, Monday to Friday open; week 1
// starts on Monday 1 September 2025. Helpers make plain sessions, councils,
// absences, cancellations, substitutions and labels.
#include <cstdint>
#include <memory>

#include "foundation/Domaine.h"
#include "platform/DateHeure.h"
#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_EtiquetteCours.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/Requetes_AbsenceRessource.h"
#include "queries/Requetes_AnnulationsCours.h"
#include "queries/Requetes_Conseils.h"
#include "queries/Requetes_CoursDEleve.h"
#include "queries/Requetes_IndisponibiliteParticipantConseil.h"
#include "queries/Requetes_SessionsConseil.h"
#include "queries/Requetes_Substituts.h"
#include "queries/tests/ElevesEssai.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"

class TSubstitutsEssai : public TElevesEssai {
 public:
  static constexpr uint32_t cPPJ = 10;

  TSubstitutsEssai();
  ~TSubstitutsEssai();

  // The single week AS.
  static TypeDomaine Semaine(uint8_t AS);
  // Monday of week AS.
  static TDateTime Lundi(int32_t AS);
  // The absolute place of slot ATranche on day AJour (0 Monday) of week AS.
  static uint32_t PlaceAbsolue(int32_t AS, uint32_t AJour, uint32_t ATranche);
  // The open place of slot ATranche on day AJour (0 Monday).
  static uint32_t PlaceOuverte(uint32_t AJour, uint32_t ATranche) { return AJour * cPPJ + ATranche; }

  // A compulsory resource link of the course, every week.
  uint32_t LierObligatoire(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource);
  uint32_t JourFerie(TDateTime ADebut, TDateTime AFin);
  uint32_t Personnel(const char16_t* ANom, bool APresident);
  uint32_t Session(TDateTime ADebut, TDateTime AFin, uint32_t APlaceRelative, uint32_t APlacesParSequence,
                   uint32_t ADureeParJour);
  uint32_t Conseil(uint32_t ASession, uint32_t ACours);
  uint32_t Convocation(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t AConvoque, bool AObligatoire);
  uint32_t CoursGenant(uint32_t ASession, uint32_t ACours, TypePrioriteCoursGenant APriorite);
  uint32_t Motif(const char16_t* ALibelle, TypeStatutMotif AStatutProfesseur);
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif, uint32_t APlaceDebut,
                   uint32_t APlaceFin);
  uint32_t LienAccompagnateur(uint32_t AAbsence, uint32_t AProfesseur);
  uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                      const TypeDomaine& ADomaine);
  uint32_t Substitution(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine);
  uint32_t Etiquette(TypeOrigineCreationEtiquetteCours AOrigine, const char16_t* ARaison);
  uint32_t EtiquetteSemaine(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine);

  std::unique_ptr<TRequetesSessionsConseil> SessionsConseil;
  std::unique_ptr<TRequetesConseils> Conseils;
  std::unique_ptr<TRequetesSubstituts> Substituts;
  std::unique_ptr<TRequetesAbsenceRessource> AbsenceRessource;
  std::unique_ptr<TRequetesAnnulationsCours> AnnulationsCours;
  std::unique_ptr<TRequetesCoursDEleve> CoursDEleve;
  std::unique_ptr<TRequetesIndisponibiliteParticipantConseil> Indisponibilites;
  std::unique_ptr<TRequetesVisuCivilite> VisuCivilite;
  std::unique_ptr<TRequetesVisuProfesseur> VisuProfesseur;
  std::unique_ptr<TRequetesVisuEtiquetteCours> EtiquetteCours;
};
