// The discipline services on the real path: the simulated main server
// serves a generated base with the program's own services (--services-base),
// the client's copy calls them through the published base's list. Each
// pupil of 6A is excluded from his Monday 10:00 lesson of week 12, without
// incident object: each punishment is made there with its one scheduled
// execution, its subject and requester from the pupil's timetable as this
// side reads it, and both rows come here before the reply. One punishment's
// request moved a week later through the domain's wrapper keeps its slot of
// the day on the new date; deleting them all takes their executions with
// them on both sides, and both copies then agree, as they were. A second
// lateness of ESSAI.ELEVE at the place where the fixture week already has
// him late (Monday 13:00 of week 11) is refused there through the domain's
// wrapper: False, the refusal in the "DebugME" trace, no row, no follow-up
// and nothing sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "domain/ServiceTrv_Punition.h"
#include "domain/ServiceTrv_Retard.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Punition.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace DisciplineServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using V = std::vector<std::string>;

class DisciplineServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiPunition& Punitions() const { return *FBase->XiPunition(); }
  TXiProgrammationPunition& Programmations() const { return *FBase->XiProgrammationPunition(); }
  TRequetesPlaces& Places() const { return *FBase->RequetesPlaces(); }

  // The absolute place of the hour of day AHeure on ADate.
  uint32_t PlaceA(TDateTime ADate, uint16_t AHeure) const {
    return Places().PlaceDeDateHeure(ADate + EncodeTime(AHeure, 0, 0, 0));
  }
  // The discipline rows of this copy, one line each.
  std::string Discipline() const {
    return TBaseServicesEssai::Etat({&Punitions(), &Programmations(), FBase->XiDossier(), FBase->XiElementDossier(),
                                     FBase->XiRetard(), FBase->XiSuiviAbsenceRetard()});
  }
};

// Created for each pupil of 6A, one moved, all deleted: both copies agree.
TEST_F(DisciplineServeurSimule, ExclusionsDe6ACreeesDeplaceesPuisSupprimeesDesDeuxCotes) {
  const uint32_t classe = Classe(u"6A");
  ASSERT_NE(classe, 0u);
  const TCardinalDynArray eleves =
      FBase->XiRelationRessourceEleve()->GetElevesDeRessource(classe, TypeGenreRessource::Classe).VersTableau();
  ASSERT_GE(eleves.Length(), 2);
  const uint32_t nature = FBase->XiNaturePunition()->NumeroNatureExclusionCours();
  ASSERT_NE(nature, 0u);
  const TDateTime lundi = Places().DateDePlaceDeSemaine(0, 12);
  ASSERT_EQ(DayOfWeek(lundi), 2);
  const uint32_t place = PlaceA(lundi, 10);
  const uint32_t parJour = FBase->ParametresGrille()->GetPlacesParJour();
  const std::string avant = Discipline();
  const IPtr<IServicePunition> service = Service<IServicePunition>();
  LignesServeur();

  std::vector<uint32_t> punitions;
  for (const uint32_t eleve : eleves) {
    SCOPED_TRACE("élève " + std::to_string(eleve));
    TypePunition punition;
    Punitions().InitialiserArticle(punition);
    punition.NumeroEleve = eleve;
    punition.NumeroNaturePunition = nature;
    punition.DateDemande = lundi + EncodeTime(10, 15, 0, 0);
    punition.PlaceExclusion = place;
    uint32_t numero = 0;
    service->CreerSurModele(punition, true, 0, numero);
    ASSERT_TRUE(Punitions().ArticleExiste(numero));
    punitions.push_back(numero);
    // The lesson the pupil left, as this side's timetable gives it.
    uint32_t matiere = 0, professeur = 0, cours = 0;
    FBase->RequetesPunition()->CoursDExclusion(eleve, place, matiere, professeur, cours);
    const TypePunition creee = LignesEssai::Lire(Punitions(), numero);
    EXPECT_EQ(creee.NumeroEleve, eleve);
    EXPECT_EQ(creee.NumeroMatiere, matiere);
    EXPECT_EQ(creee.NumeroProfesseurDemandeur, professeur);
    EXPECT_EQ(creee.NumeroPersonnelDemandeur, 0u);
    EXPECT_GE(creee.DureePunition, 1u);
    const std::vector<std::string> lignes = LignesServeur();
    EXPECT_EQ(Debutant(lignes, "SERVICE IServicePunition.").size(), 1u) << ::testing::PrintToString(lignes);
    EXPECT_TRUE(Notifie(lignes, &Punitions(), GMA_Creation, creee.Ident)) << ::testing::PrintToString(lignes);
    const TCardinalDynArray executions = Programmations().NumerosProgrammationsDePunition(numero);
    ASSERT_EQ(executions.Length(), 1);
    EXPECT_TRUE(Notifie(lignes, &Programmations(), GMA_Creation, Programmations().GetIdentDeNumero(executions[0])))
        << ::testing::PrintToString(lignes);
  }

  // The first one's request a week later: the same slot of that day.
  const uint32_t deplacee = punitions[0];
  const uint32_t identDeplacee = Punitions().GetIdentDeNumero(deplacee);
  EXPECT_TRUE(ServiceTrv_Punition::ModifierDateDemande(deplacee, lundi + 7));
  const TypePunition apres = LignesEssai::Lire(Punitions(), deplacee);
  EXPECT_EQ(apres.DateDemande, lundi + 7);
  EXPECT_EQ(apres.PlaceExclusion, place % parJour + Places().PlaceDeDate(lundi + 7));
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServicePunition."),
            V{"SERVICE IServicePunition.ModifierDateDemande " + std::to_string(identDeplacee)});
  EXPECT_TRUE(Notifie(lignes, &Punitions(), GMA_Modification, identDeplacee)) << ::testing::PrintToString(lignes);

  // All of them deleted: their executions go with them, here as there.
  const IPtr<IResultat> resultat =
      service->SupprimerTableau(TOpenArray<uint32_t>(punitions.data(), punitions.size()), OOT_AnnulerSiErreur);
  EXPECT_FALSE(resultat && resultat->EstErreur()) << VersUtf8(resultat->GetMessage());
  for (const uint32_t numero : punitions) EXPECT_FALSE(Punitions().ArticleExiste(numero));
  EXPECT_EQ(Discipline(), avant);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// A second lateness at one place: refused there, nothing made anywhere.
TEST_F(DisciplineServeurSimule, SecondRetardALaMemePlaceRefuseSansLigneNiSuivi) {
  const uint32_t eleve = EleveEssai();
  ASSERT_NE(eleve, 0u);
  const TDateTime lundi = Places().DateDePlaceDeSemaine(0, 11);
  ASSERT_EQ(lundi, EncodeDate(2025, 11, 10));
  const uint32_t place = PlaceA(lundi, 13);
  // The fixture week's lateness at that place.
  bool dejaEnRetard = false;
  const TypeListeCardinal retards = FBase->XiRetard()->NumerosRetardsDEleve(eleve);
  for (int32_t i = 0; i < retards.Count(); ++i)
    dejaEnRetard = dejaEnRetard || LignesEssai::Lire(*FBase->XiRetard(), retards.Element(i)).Place == place;
  ASSERT_TRUE(dejaEnRetard);
  const std::string avant = Discipline();
  LignesServeur();
  V refus;
  for (const std::string& ligne :
       LignesTraceDebugME([&] { EXPECT_FALSE(ServiceTrv_Retard::CreerEtAcceder(eleve, place, 0, 5, 0)); }))
    if (ligne.find("ServiceTrv_Retard.CreerEtAcceder") != std::string::npos) refus.push_back(ligne);
  // The table's refusal of a second row for one pupil and place, after
  // the wrapper's name.
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_NE(refus[0].find("ServiceTrv_Retard.CreerEtAcceder : Cet article existe déjà"), std::string::npos) << refus[0];
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceRetard."),
            V{"SERVICE IServiceRetard.Creer " + std::to_string(FBase->XiEleve()->GetIdentDeNumero(eleve)) + " 0 0"})
      << ::testing::PrintToString(lignes);
  // No follow-up made there either (the follow-ups are among the rows
  // compared): nothing sent, nothing changed.
  EXPECT_EQ(Debutant(lignes, "DOUBLE "), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Discipline(), avant);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace DisciplineServeurSimuleTest
