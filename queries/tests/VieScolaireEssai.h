#pragma once
// The fixture of the school-life queries' tests: a whole test school base
// whose grid has ten 55-minute places a day from 8:00, afternoons from the
// sixth place, Monday to Friday open, no free half-day, over the school year
// 2025-09-01 (a Monday) .. 2026-07-03, with the places query over it and
// helpers that make pupils, absences and latenesses as plain rows.
#include <cstdint>
#include <memory>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_Places.h"
#include "tables/school-life/Type_GenreElementDossier.h"

struct TVieScolaireEssai {
  static constexpr uint32_t cPlacesParJour = 10;
  static constexpr uint32_t cPlaceCoupure = 5;

  TVieScolaireEssai();

  // The absolute place of slot ATranche of ADate.
  uint32_t Place(TDateTime ADate, uint32_t ATranche) const;
  uint32_t CreerEleve();
  uint32_t CreerAbsence(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t AMotif = 0);
  uint32_t CreerMotif(bool ADispense);
  uint32_t CreerRetard(uint32_t AEleve, uint32_t APlace, uint32_t ADuree = 0);
  uint32_t CreerJourFerie(TDateTime ADebut, TDateTime AFin);

  std::unique_ptr<TBaseXiTrvEssai> Base;
  std::unique_ptr<TRequetesPlaces> Places;
};

class TRequetesDispense;
class TRequetesElementDossier;
class TRequetesPunition;
class TRequetesMessage;
class TRequetesVisuRetard;
class TRequetesVisuPunition;
class TRequetesVisuSanction;
class TRequetesVisuCommunication;

// The school-life file queries over the fixture's base (the absence queries
// aside). The course, pupil and substitution queries are left out (null):
// the tests that use these give no pupil an exemption and no course. The
// absence settings leave courses and internships out of the counts.
struct TDossierVieScolaireEssai : TVieScolaireEssai {
  TDossierVieScolaireEssai();
  ~TDossierVieScolaireEssai();

  // An element of file 1 that stands for row ANumero of its kind.
  uint32_t CreerElementDossier(TypeGenreElementDossier AGenre, uint32_t ANumero);

  std::unique_ptr<TRequetesDispense> Dispense;
  std::unique_ptr<TRequetesElementDossier> ElementDossier;
  std::unique_ptr<TRequetesPunition> Punition;
  std::unique_ptr<TRequetesMessage> Message;
  std::unique_ptr<TRequetesVisuRetard> VisuRetard;
  std::unique_ptr<TRequetesVisuPunition> VisuPunition;
  std::unique_ptr<TRequetesVisuSanction> VisuSanction;
  std::unique_ptr<TRequetesVisuCommunication> VisuCommunication;
};

// Fixes the program clock for the life of the object.
class THorlogeFixeeEssai {
 public:
  explicit THorlogeFixeeEssai(TDateTime AInstant) { FixerHorloge(AInstant); }
  ~THorlogeFixeeEssai() { LibererHorloge(); }
  THorlogeFixeeEssai(const THorlogeFixeeEssai&) = delete;
  THorlogeFixeeEssai& operator=(const THorlogeFixeeEssai&) = delete;
};
