#pragma once
// A whole test base with the pupil-membership queries (ElevesEssai.h) and
// the grading, rights and meal queries over it, and helpers that make
// grading periods, subjects, services, assessments and their links.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/DateHeure.h"
#include "queries/RequetesVisu_Regimes.h"
#include "queries/Requetes_AbsenceRepas.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_Bulletin.h"
#include "queries/Requetes_Classe.h"
#include "queries/Requetes_Coefficient.h"
#include "queries/Requetes_Devoir.h"
#include "queries/Requetes_Niveau.h"
#include "queries/Requetes_PrecisionDroit.h"
#include "queries/Requetes_RegimeEleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "queries/tests/ElevesEssai.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"

class TNotationEssai : public TElevesEssai {
 public:
  TNotationEssai();
  ~TNotationEssai();

  // The six predefined periods, registered with the period table, indexed
  // by TypeGenrePeriodeNotation.
  std::array<uint32_t, 6> Predefinies{};
  uint32_t PeriodeUtilisateur(const char16_t* ALibelle);

  uint32_t MetaMatiere(const char16_t* ALibelle, TypeOrigineCreationMetaMatiere AOrigine);
  uint32_t Matiere(const char16_t* ALibelle, uint32_t AMetaMatiere = 0);
  // A service of the subject; AGroupe 0 for a class service, AClasse 0 for
  // a group service; APere for a son or a sub-service.
  uint32_t Service(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur,
                   uint32_t APere = 0, TypeGenreService AGenre = GS_Matiere);
  TypeService LireService(uint32_t AService) const;
  void ModifierService(uint32_t AService, const TypeService& ARecord);
  // An active link with coefficients 1.00 and no rounding.
  uint32_t LierPeriodeService(uint32_t APeriode, uint32_t AService, bool AActive = true);
  TypeRelationPeriodeNotationService LireLienService(uint32_t ALien) const;
  void ModifierLienService(uint32_t ALien, const TypeRelationPeriodeNotationService& ARecord);
  uint32_t LierPeriodeClasse(uint32_t APeriode, uint32_t AClasse, bool ANotesCloturees = false,
                             bool AAppCloturee = false, TDateTime ADateConseil = 0);
  uint32_t Devoir(uint32_t AService, TDateTime ADate, bool AVerrouille = false);
  uint32_t LierDevoirService(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire = 0);

  std::unique_ptr<TRequetesServiceNotation> ServiceNotation;
  std::unique_ptr<TRequetesDevoir> Devoirs;
  std::unique_ptr<TRequetesCoefficient> Coefficients;
  std::unique_ptr<TRequetesBulletin> Bulletins;
  std::unique_ptr<TRequetesClasse> Classes;
  std::unique_ptr<TRequetesNiveau> Niveaux;
  std::unique_ptr<TRequetesAutorisation> Autorisations;
  std::unique_ptr<TRequetesPrecisionDroit> PrecisionDroit;
  std::unique_ptr<TRequetesRegimeEleve> RegimeEleve;
  std::unique_ptr<TRequetesAbsenceRepas> AbsenceRepas;
  std::unique_ptr<TRequetesVisuRegimes> VisuRegimes;
};
