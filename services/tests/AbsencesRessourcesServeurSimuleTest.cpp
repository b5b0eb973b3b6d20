// The absences of teachers on the real path: the simulated main server
// serves a generated base with the program's resource-absence service
// (--services-base), the program's accompaniment links too, and a
// reason for the absences of staff made there first (the generated base has
// none). The
// entry of ESSAI.PROF's absence over Thursday of week 12, made through the
// published base's proxy, runs on the server by idents and comes back ("MA")
// before the reply; his courses of that day are then under his absence, and
// once the cancellation screens have cancelled them for it (the
// cancellations' own service, on the server too) the course sheet's two
// questions (is the course cancelled that week, is its teacher absent over
// it) both answer yes, so the sheet shows him absent. His absence is no
// outing: giving it accompanying teachers is refused on the server and the
// refusal raised here, neither copy changed. Deleting the absence deletes
// the cancellations it caused. Afterwards both copies agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "domain/OutilsAbsences.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_AbsenceRessource.h"
#include "queries/Requetes_Places.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_AnnulationCours_Direct.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceRessource.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

namespace AbsencesRessourcesServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;

constexpr uint32_t cSemaine = 12;

class AbsencesRessourcesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiAbsenceRessource& Absences() const { return *FBase->XiAbsenceRessource(); }

  uint32_t ProfesseurEssai() const {
    TDynArray<uint32_t> professeurs;
    FBase->XiProfesseur()->GetNumerosArticles(professeurs);
    for (const uint32_t professeur : professeurs) {
      TypeProfesseur ligne;
      FBase->XiProfesseur()->LireArticle(professeur, ligne);
      TypeAuthentifiant login;
      if (FBase->XiAuthentifiant()->TryLireArticle(ligne.NumeroAuthentifiant, login) &&
          login.Login.GetLogin() == u"ESSAI.PROF")
        return professeur;
    }
    return 0;
  }
};

TEST_F(AbsencesRessourcesServeurSimule, SaisieDUnJeudiSurLeServeurParIdents) {
  const uint32_t professeur = ProfesseurEssai();
  ASSERT_NE(professeur, 0u);
  TRequetesPlaces& places = *FBase->RequetesPlaces();
  // Thursday's places within week 12 (places counted over the open days).
  const uint32_t parJour = FBase->ParametresGrille()->GetPlacesParJour();
  uint32_t premiere = 0;
  bool trouve = false;
  for (uint32_t place = 0; place < 7 * parJour && !trouve; place += parJour)
    if (DayOfWeek(places.DateDePlaceDeSemaine(place, int32_t(cSemaine))) == 5) {
      premiere = place;
      trouve = true;
    }
  ASSERT_TRUE(trouve);
  const uint32_t derniere = premiere + parJour - 1;
  const uint32_t debut = places.PlaceDeSemaine(premiere, int32_t(cSemaine));
  const uint32_t fin = places.PlaceDeSemaine(derniere, int32_t(cSemaine));
  // His courses of that Thursday in week 12.
  std::vector<uint32_t> sesCours;
  TDynArray<uint32_t> cours;
  FBase->XiCours()->GetNumerosArticles(cours);
  for (const uint32_t numero : cours) {
    TypeCours c;
    FBase->XiCours()->LireArticle(numero, c);
    if (c.StatutCours != EnseignementNormal || !c.DomaineCours.Contient(cSemaine) || c.Duree == 0) continue;
    if (!FBase->XiRelationCoursRessource()
             ->NumerosRessourcesDeCours(numero, TypeGenreRessource::Professeur)
             .Contient(professeur))
      continue;
    const uint32_t place = places.PlaceDeSemaine(c.Place, int32_t(cSemaine));
    if (place >= debut && place <= fin) sesCours.push_back(numero);
  }
  ASSERT_FALSE(sesCours.empty());
  // The generated base has no reason for the absences of staff: one made
  // on the server, which comes back here.
  TypeMotifAbsenceRessource nouveau{};
  nouveau.Libelle = u"Formation";
  uint32_t motif = 0;
  ServicesInvocables::Service<IServiceMotifAbsenceRessource>(FListe)->CreerSurModele(nouveau, motif);
  ASSERT_TRUE(FBase->XiMotifAbsenceRessource()->ArticleExiste(motif));

  const IPtr<IServiceAbsenceRessource> service = ServicesInvocables::Service<IServiceAbsenceRessource>(FListe);
  LignesServeur();
  TypeDomaine semaine;
  semaine.Inclure(cSemaine);
  service->TraiterSaisieDeRessourceNumeroDuGenre(professeur, TypeGenreRessource::Professeur, motif, premiere, derniere,
                                                 semaine, false, false, false);
  std::vector<std::string> lignes = LignesServeur();
  const std::vector<std::string> appels = Debutant(lignes, "SERVICE IServiceAbsenceRessource.");
  ASSERT_EQ(appels.size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(appels[0].rfind("SERVICE IServiceAbsenceRessource.TraiterSaisieDeRessourceNumeroDuGenre", 0), 0u);
  uint32_t absence = 0;
  ASSERT_TRUE(Absences().TrouverAbsenceSurPlace(TypeGenreRessource::Professeur, professeur, absence, debut));
  const TypeAbsenceRessource creee = RecordDe(Absences(), absence);
  EXPECT_EQ(creee.PlaceDebut, debut);
  EXPECT_EQ(creee.PlaceFin, fin);
  EXPECT_EQ(creee.NumeroMotif, motif);
  EXPECT_TRUE(Notifie(lignes, &Absences(), 0, creee.Ident)) << ::testing::PrintToString(lignes);

  // Not an outing: refused on the server, raised here, nothing written.
  TCardinalDynArray modifies;
  EXPECT_EQ(MessageDe([&] { service->AffecterAccompagnateursANumero(absence, {professeur}, false, false, modifies); }),
            u"Modification impossible");
  EXPECT_EQ(modifies.Length(), 0);
  EXPECT_TRUE(Debutant(LignesServeur(), "NOTIFICATION MA:").empty());

  // The cancellation screens cancel his courses of that day for his
  // absence; the course sheet then shows him absent on each.
  const IPtr<IServiceAnnulationCoursDirect> annulations =
      ServicesInvocables::Service<IServiceAnnulationCoursDirect>(FListe);
  std::vector<uint32_t> creees;
  for (const uint32_t c : sesCours) {
    EXPECT_FALSE(OutilsAbsences::CoursModifieDansSemaine(*FBase, c, cSemaine)) << c;
    uint32_t cree = 0;
    annulations->Creer(c, cacAbsence, absence, semaine, cree);
    ASSERT_TRUE(FBase->XiAnnulationCours()->ArticleExiste(cree));
    creees.push_back(cree);
    const TypeCours ligne = RecordDe(*FBase->XiCours(), c);
    EXPECT_TRUE(OutilsAbsences::CoursModifieDansSemaine(*FBase, c, cSemaine)) << c;
    EXPECT_TRUE(FBase->RequetesAbsenceRessource()->EstAbsentSurPlaces(
        TypeGenreRessource::Professeur, professeur, places.PlaceDeSemaine(ligne.Place, int32_t(cSemaine)),
        places.PlaceDeSemaine(ligne.Place + ligne.Duree - 1, int32_t(cSemaine)), false))
        << c;
  }
  LignesServeur();

  // The absence deleted on the server: the cancellations it caused go with
  // it, in both copies.
  service->Supprimer(absence);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceAbsenceRessource."),
            std::vector<std::string>{"SERVICE IServiceAbsenceRessource.Supprimer " + std::to_string(creee.Ident)})
      << ::testing::PrintToString(lignes);
  EXPECT_FALSE(Absences().ArticleExiste(absence));
  for (const uint32_t cree : creees) EXPECT_FALSE(FBase->XiAnnulationCours()->ArticleExiste(cree));
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace AbsencesRessourcesServeurSimuleTest
