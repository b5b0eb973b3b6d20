// The discipline services' fixture: what its rows mean to the queries the
// services ask (the pupil's course at a place, his meals, his guardians'
// reachability, the built-in natures, the default templates), and the
// follow-ups' rows, through the program's service or the double.
#include "services/tests/DisciplineEssai.h"

#include "base/BaseXiTrv.h"
#include "link/ServicesBase.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Punition.h"
#include "queries/Requetes_RegimeEleve.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/tests/LignesEssai.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace DisciplineEssaiTest {

class DisciplineEssai : public TDisciplineEssai {};

TEST_F(DisciplineEssai, CoursDeLEleveALaPlace) {
  struct Cas {
    const char* Nom;
    TDateTime Date;
    uint32_t Tranche;
    uint32_t Cours, Matiere, Professeur;
  };
  const Cas cas[] = {
      {"français, sa deuxième place", Lundi(20), 2, CoursFrancais, Francais, Prof1},
      {"maths le mardi", Lundi(20) + 1, 3, CoursMaths, Maths, Prof2},
      {"histoire le jeudi après-midi", Lundi(20) + 3, 6, CoursHistoire, Histoire, Prof2},
      {"aucun cours", Lundi(20), 5, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t matiere = 9, professeur = 9, cours = 9;
    Base().RequetesPunition()->CoursDExclusion(Eleve, Place(c.Date, c.Tranche), matiere, professeur, cours);
    EXPECT_EQ(cours, c.Cours);
    EXPECT_EQ(matiere, c.Matiere);
    EXPECT_EQ(professeur, c.Professeur);
  }
  int32_t semaine = 0;
  bool ouvert = false;
  EXPECT_EQ(Base().RequetesPlaces()->DecomposerPlace(Place(Lundi(20), 2), semaine, ouvert), 2u);
  EXPECT_EQ(semaine, 20);
  EXPECT_EQ(Base().RequetesPlaces()->PlaceDeDate(Lundi(20) + 1) % cPlacesParJour, 0u);
  EXPECT_FALSE(Base().RequetesPlaces()->EstPlaceOuvree(Place(JourFerie, 2)));
  EXPECT_EQ(Date(), Lundi(20) + 2);
}

TEST_F(DisciplineEssai, RepasDesEleves) {
  struct Cas {
    const char* Nom;
    uint32_t Eleve;
    int32_t Jour;  // 0: Monday
    bool Midi, Soir;
  };
  const Cas cas[] = {
      {"demi-pensionnaire lundi", Eleve, 0, true, false},
      {"demi-pensionnaire mercredi", Eleve, 2, false, false},
      {"interne jeudi", Interne, 3, true, true},
      {"interne vendredi", Interne, 4, true, false},
      {"externe lundi", Externe, 0, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TDateTime jour = Lundi(21) + c.Jour;
    EXPECT_EQ(Base().RequetesRegimeEleve()->EleveMangeAuRepas(c.Eleve, RepasMidi, jour), c.Midi);
    EXPECT_EQ(Base().RequetesRegimeEleve()->EleveMangeAuRepas(c.Eleve, RepasSoir, jour), c.Soir);
  }
}

TEST_F(DisciplineEssai, ResponsablesNaturesEtModeles) {
  TXiRelationEleveResponsable& relations = *Base().XiRelationEleveResponsable();
  EXPECT_FALSE(relations.SansResponsableJoignableParSMS(Eleve));
  EXPECT_TRUE(relations.SansResponsableJoignableParSMS(Interne));
  EXPECT_TRUE(relations.SansResponsableJoignableParSMS(Externe));
  EXPECT_EQ(Base().XiNaturePunition()->NumeroNatureExclusionCours(), NatureExclusionCours);
  EXPECT_EQ(Base().XiNaturePunition()->GenrePunitionDeNature(NatureRetenue), GP_Retenues);
  const TParametresAbsenceEleve& parametres = *Base().ParametresAbsenceEleve();
  EXPECT_EQ(Base().XiLettreType()->GetNumeroDIdent(parametres.GetLettreTypeRetardDeMotifInconnu()), LettreRetard);
  EXPECT_EQ(Base().XiSMSType()->GetNumeroDIdent(parametres.GetSMSTypeRetardDeMotifInconnu()), SMSRetard);
  EXPECT_NE(parametres.GetLettreTypeRetardDeMotifInconnu(), LettreRetard);
}

// The follow-ups reached through the list write and delete their rows,
// the program's own service by default and the recording double once
// SimulerSuivis puts it in (counting its calls).
TEST_F(DisciplineEssai, LeSuiviEcritSesLignes) {
  for (const bool simule : {false, true}) {
    SCOPED_TRACE(simule ? "double" : "service du programme");
    if (simule) SimulerSuivis();
    const int32_t appels = D.NombreAppels();
    const IPtr<IServiceSuiviAbsenceRetard> suivis =
        ServicesInvocables::Service<IServiceSuiviAbsenceRetard>(B.Liste());
    ASSERT_TRUE(suivis);
    TypeSuiviAbsenceRetard suivi;
    Base().XiSuiviAbsenceRetard()->InitialiserArticle(suivi);
    suivi.GenreAbsenceRetard = GAR_Retard;
    TypeRetard retard{};
    retard.NumeroEleve = Eleve;
    retard.Place = Place(Lundi(20), simule ? 1 : 0);
    suivi.NumeroElement = LignesEssai::LigneBrute(*Base().XiRetard(), retard);
    uint32_t numero = 0;
    suivis->Creer(suivi, numero);
    EXPECT_EQ(SuivisDeRetard(suivi.NumeroElement), std::vector<uint32_t>{numero});
    const std::vector<uint32_t> tableau{numero};
    suivis->SupprimerTableau(tableau, OOT_AnnulerSiErreur);
    EXPECT_TRUE(SuivisDeRetard(suivi.NumeroElement).empty());
    suivis->Creer(suivi, numero);
    EXPECT_EQ(SuivisDeRetard(suivi.NumeroElement), std::vector<uint32_t>{numero});
    suivis->Supprimer(numero);
    EXPECT_TRUE(SuivisDeRetard(suivi.NumeroElement).empty());
    EXPECT_EQ(D.NombreAppels() - appels, simule ? 4 : 0);
  }
}

}  // namespace DisciplineEssaiTest
