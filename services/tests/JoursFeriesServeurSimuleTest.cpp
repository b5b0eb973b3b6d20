// The holidays' service on the real path: the simulated main server serves
// a generated base with the program's own holidays service in place of its
// former stand-in, and the client's copy calls it through the published
// base's proxy. Two days created with merging just after the Christmas
// break join it there: the break's row takes their last day, the created
// row goes, the changes come back before the reply and the number answered
// is the break's in the copy; the days the parameters page marks as
// holidays then run from the break's first day to the new last one; both
// copies agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DateHeure.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/timetable/TableTrv_JourFerie.h"

namespace JoursFeriesServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class JoursFeriesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiJourFerie& Xi() const { return *FBase->XiJourFerie(); }
  TypeJourFerie Lire(uint32_t ANumero) const {
    TypeJourFerie jour;
    Xi().LireArticle(ANumero, jour);
    return jour;
  }
  uint32_t NumeroDeLibelle(const Chaine& ALibelle) const {
    TDynArray<uint32_t> numeros;
    Xi().GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros)
      if (Lire(numero).Libelle == ALibelle) return numero;
    return 0;
  }
};

TEST_F(JoursFeriesServeurSimule, CreationRegroupeeAvecLesVacancesDeNoel) {
  const uint32_t noel = NumeroDeLibelle(u"Vacances de Noël");
  ASSERT_NE(noel, 0u);
  const TypeJourFerie avant = Lire(noel);
  ASSERT_EQ(avant.DateDebut, EncodeDate(2025, 12, 20));
  ASSERT_EQ(avant.DateFin, EncodeDate(2026, 1, 4));
  const int32_t nombre = Xi().NbArticles();
  LignesServeur();

  uint32_t cree = 0;
  ServicesInvocables::Service<IServiceJourFerie>(FListe)->Creer(EncodeDate(2026, 1, 5), EncodeDate(2026, 1, 6), true,
                                                                cree);
  // The new days start the day after the break ends: they join it, the
  // break keeps its first day and its label, and its number answers.
  EXPECT_EQ(cree, noel);
  const TypeJourFerie apres = Lire(noel);
  EXPECT_EQ(apres.DateDebut, EncodeDate(2025, 12, 20));
  EXPECT_EQ(apres.DateFin, EncodeDate(2026, 1, 6));
  EXPECT_EQ(apres.Libelle, u"Vacances de Noël");
  EXPECT_EQ(Xi().NbArticles(), nombre);
  const std::vector<std::string> lignes = LignesServeur();
  ASSERT_EQ(Debutant(lignes, "SERVICE ").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "SERVICE ")[0], "SERVICE IServiceJourFerie.Creer");
  // The created row came and went there; the break's change came back.
  EXPECT_TRUE(Notifie(lignes, &Xi(), 1, avant.Ident)) << ::testing::PrintToString(lignes);
  const std::vector<std::string> notifications = Debutant(lignes, "NOTIFICATION MA:");
  ASSERT_EQ(notifications.size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_NE(notifications[0].find(":0:"), std::string::npos) << notifications[0];
  EXPECT_NE(notifications[0].find(":2:"), std::string::npos) << notifications[0];

  // The parameters page marks each day by this lookup: 20 December to 6
  // January, not the days around.
  for (TDateTime jour = EncodeDate(2025, 12, 19); jour <= EncodeDate(2026, 1, 7); jour += 1) {
    const bool attendu = jour >= EncodeDate(2025, 12, 20) && jour <= EncodeDate(2026, 1, 6);
    EXPECT_EQ(Xi().EstJourFerie(jour), attendu) << jour;
  }
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace JoursFeriesServeurSimuleTest
