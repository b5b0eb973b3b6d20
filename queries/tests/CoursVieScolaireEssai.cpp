#include "queries/tests/CoursVieScolaireEssai.h"

#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_Dispense.h"
#include "queries/Requetes_Punition.h"
#include "queries/Requetes_Stage.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/internships/TableTrv_Stage.h"

TCoursVieScolaireEssai::TCoursVieScolaireEssai() {
  TBaseXiTrvEssai& b = *Base;
  b.ParametresGrille()->SetPlaceDemiJourneeAbsence(cPlaceCoupure);
  for (uint32_t jour = 0; jour <= 6; ++jour) {
    b.ParametresGrille()->SetJourLibre(TypeDemiJournee::Matin, jour, Boolean(false));
    b.ParametresGrille()->SetJourLibre(TypeDemiJournee::ApresMidi, jour, Boolean(false));
  }
  b.ParametresLibelle()->InitialiserLibellesHeures(EncodeTime(8, 0, 0, 0));
  b.ParametresAbsenceEleve()->SetPriseEnCompteCoursCalculDansDJ(Boolean(false));
  b.ParametresAbsenceEleve()->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(Boolean(true));
  b.ParametresAbsenceEleve()->SetDemiJourneeBruteBulletin(Boolean(false));
  RequetesStage = std::make_unique<TRequetesStage>(b.XiStage(), b.XiSessionDeStage(), b.XiRelationStageMaitreDeStage(),
                                                   b.XiRelationStageProfesseur(), b.XiDatesStage(),
                                                   b.XiRelationSessionDeStageRessource(), b.ParametresAnnee(),
                                                   Eleves.get(), Places.get());
  RequetesDispense = std::make_unique<TRequetesDispense>(b.XiDispense(), b.XiCours(), b.ParametresAnnee(),
                                                         b.ParametresGrille(), CoursDEleve.get(), Places.get(),
                                                         Substituts.get());
  RequetesAbsenceEleve = std::make_unique<TRequetesAbsenceEleve>(
      b.XiAbsenceEleve(), b.XiMotifAbsenceEleve(), b.XiCours(), b.ParametresAbsenceEleve(), b.ParametresGrille(),
      CoursDEleve.get(), Places.get(), RequetesDispense.get(), RequetesStage.get());
  RequetesPunition = std::make_unique<TRequetesPunition>(b.XiPunition(), b.XiProgrammationPunition(),
                                                         b.XiReportPunition(), b.XiCours(), CoursDEleve.get(),
                                                         Places.get());
  ClasseEssai = Classe(u"6A");
  EleveEssai = Eleve(u"Durand");
  Inscrire(EleveEssai, TypeGenreRessource::Classe, ClasseEssai, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
}

TCoursVieScolaireEssai::~TCoursVieScolaireEssai() = default;

uint32_t TCoursVieScolaireEssai::CoursDeClasse(uint32_t APlace, uint32_t ADuree, uint32_t AMatiere) {
  const uint32_t cours = Cours(APlace, ADuree);
  TypeCours record = LireCours(cours);
  record.NumeroMatiere = AMatiere;
  ModifierCours(cours, record);
  Lier(cours, TypeGenreRessource::Classe, ClasseEssai, DomaineComplet, AMatiere);
  return cours;
}

uint32_t TCoursVieScolaireEssai::Dispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin) {
  TypeDispense dispense{};
  dispense.NumeroEleve = AEleve;
  dispense.NumeroMatiere = AMatiere;
  dispense.DateDebut = ADebut;
  dispense.DateFin = AFin;
  return CreerLigne(*Base->XiDispense(), dispense);
}

uint32_t TCoursVieScolaireEssai::AbsenceEleve(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin) {
  TypeAbsenceEleve absence{};
  absence.NumeroEleve = AEleve;
  absence.PlaceDebut = APlaceDebut;
  absence.PlaceFin = APlaceFin;
  return CreerLigne(*Base->XiAbsenceEleve(), absence);
}

void TCoursVieScolaireEssai::Stage(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  TypeStage stage{};
  stage.NumeroEleve = AEleve;
  TypeDatesStage dates{};
  dates.NumeroStage = CreerLigne(*Base->XiStage(), stage);
  dates.DateDebut = ADebut;
  dates.DateFin = AFin;
  CreerLigne(*Base->XiDatesStage(), dates);
}
