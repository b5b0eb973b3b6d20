// The pupils' absences on the real path: the simulated main server serves a
// generated base with the program's absence service (--services-base), and
// the follow-ups and incident-file elements it calls are the program's too.
// An absence of ESSAI.ELEVE on Friday of week 12, created through the
// published base's proxy, runs on the server by idents and comes back
// ("MA"), with the follow-up it is given, before the reply; the week's
// absences of the pupil, as the attendance page asks for
// them, then list it. A pupil 0 is refused here, before anything is sent,
// and neither copy changes. The conversion to open days and holidays over the
// whole base leaves no absence starting or ending on a closed day or a
// holiday and no two absences of a pupil continuous; afterwards both copies
// agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_Places.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace AbsencesServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;

class AbsencesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiAbsenceEleve& Absences() const { return *FBase->XiAbsenceEleve(); }

  // A day closed by the grid or a holiday.
  bool Ferme(uint32_t APlace) const {
    const TDateTime date = FBase->RequetesPlaces()->DateDePlace(APlace);
    return !FBase->ParametresGrille()->EstJourOuvre(date) || FBase->XiJourFerie()->EstJourFerie(date);
  }
};

TEST_F(AbsencesServeurSimule, CreationSurLeServeurParIdents) {
  const uint32_t eleve = EleveEssai();
  ASSERT_NE(eleve, 0u);
  TRequetesPlaces& places = *FBase->RequetesPlaces();
  // Friday of week 12: the open day of the week whose week day is Friday.
  TDateTime vendredi = 0;
  for (TDateTime jour = places.DateDePlaceDeSemaine(0, 12); vendredi == 0 && jour < places.DateDePlaceDeSemaine(0, 13);
       jour += 1)
    if (DayOfWeek(jour) == 6) vendredi = jour;
  ASSERT_NE(vendredi, 0.0);
  const uint32_t parJour = FBase->ParametresGrille()->GetPlacesParJour();
  const IPtr<IServiceAbsenceEleve> service = ServicesInvocables::Service<IServiceAbsenceEleve>(FListe);
  LignesServeur();

  TypeAbsenceEleve absence{};
  absence.NumeroEleve = eleve;
  absence.PlaceDebut = places.PlaceDeDate(vendredi);
  absence.PlaceFin = absence.PlaceDebut + parJour - 1;
  absence.DemiJourneesBulletin = -1;
  absence.HorsEtablissement = Boolean(true);
  uint32_t numero = 0;
  service->Creer(absence, true, numero);
  ASSERT_TRUE(Absences().ArticleExiste(numero));
  TypeAbsenceEleve creee;
  Absences().LireArticle(numero, creee);
  EXPECT_EQ(creee.NumeroEleve, eleve);
  EXPECT_EQ(creee.PlaceDebut, absence.PlaceDebut);
  EXPECT_NE(creee.DemiJourneesBulletin, -1);
  const std::vector<std::string> lignes = LignesServeur();
  const std::vector<std::string> appels = Debutant(lignes, "SERVICE IServiceAbsenceEleve.");
  ASSERT_EQ(appels.size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(appels[0].rfind("SERVICE IServiceAbsenceEleve.Creer", 0), 0u);
  EXPECT_EQ(Debutant(lignes, "DOUBLE "), std::vector<std::string>{}) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Absences(), 0, creee.Ident)) << ::testing::PrintToString(lignes);
  // Its one follow-up, made by the program's follow-up service there, is
  // here too.
  TCardinalDynArray suivis;
  FBase->XiSuiviAbsenceRetard()->NumerosSuivisDElement(numero, GAR_Absence, suivis);
  ASSERT_EQ(suivis.Length(), 1);
  const uint32_t identSuivi = FBase->XiSuiviAbsenceRetard()->GetIdentDeNumero(suivis[0]);
  EXPECT_TRUE(Notifie(lignes, FBase->XiSuiviAbsenceRetard(), 0, identSuivi)) << ::testing::PrintToString(lignes);
  // What the attendance page lists for the pupil's week: the absences
  // between the first place of its first day and the last of its last.
  const TCardinalDynArray semaine = FBase->RequetesAbsenceEleve()->AbsencesDEleveEntrePlaces(
      eleve, places.PlaceDeDate(places.DateDePlaceDeSemaine(0, 12)),
      places.PlaceDeDate(places.DateDePlaceDeSemaine(0, 13)) - 1);
  EXPECT_NE(std::find(semaine.begin(), semaine.end(), numero), semaine.end());

  // Pupil 0: refused, nothing written on either side.
  const int32_t nombre = Absences().NbArticles();
  absence.NumeroEleve = 0;
  absence.PlaceDebut += 1;
  // The row travels whole, its pupil as an ident: a pupil 0 has none, and
  // the program refuses to send it.
  EXPECT_EQ(MessageDe([&] { service->Creer(absence, true, numero); }),
            u"Erreur conversion sérialisation TXiAbsenceEleve");
  EXPECT_EQ(Absences().NbArticles(), nombre);
  EXPECT_TRUE(Debutant(LignesServeur(), "NOTIFICATION MA:").empty());

  // Every absence to the open days and holidays, on the server.
  service->ConvertirSuivantJoursOuvresEtFeries(true);
  TDynArray<uint32_t> numeros;
  Absences().GetNumerosArticles(numeros);
  ASSERT_GT(numeros.Length(), 0);
  for (const uint32_t n : numeros) {
    TypeAbsenceEleve a;
    Absences().LireArticle(n, a);
    EXPECT_FALSE(Ferme(a.PlaceDebut)) << n;
    if (a.PlaceFin != TXiAbsenceEleve::cPlaceFinAbsenceOuverte) EXPECT_FALSE(Ferme(a.PlaceFin)) << n;
    EXPECT_NO_THROW(Absences().VerifierReferences(&a)) << n;
  }
  // No two absences of a pupil continue one another any more.
  TDynArray<uint32_t> eleves;
  FBase->XiEleve()->GetNumerosArticles(eleves);
  for (const uint32_t e : eleves) {
    const TDynArray<uint32_t> siennes = Absences().NumerosAbsencesDEleve(e).VersTableau();
    for (int32_t i = 1; i < siennes.Length(); ++i) {
      TypeAbsenceEleve precedente;
      TypeAbsenceEleve suivante;
      Absences().LireArticle(siennes[i - 1], precedente);
      Absences().LireArticle(siennes[i], suivante);
      if (precedente.PlaceFin == TXiAbsenceEleve::cPlaceFinAbsenceOuverte) continue;
      EXPECT_FALSE(FBase->RequetesAbsenceEleve()->AbsencesContigues(suivante, precedente)) << siennes[i];
    }
  }
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace AbsencesServeurSimuleTest
