// The report-card layouts on the real path: the simulated main server
// serves a generated base with the program's layout service
// (--services-base). "Bulletin essai" rewritten without the absence summary
// through the published base's proxy runs on the server (the layout named
// by its ident) and comes back to the client's copy before the reply; the
// deletion of the built-in "Standard" layout is refused there, the refusal
// raised in the program, and neither copy changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datacore/XiClientServeur.h"
#include "services/interfaces/ServiceTrv_Bulletin.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/marks/TableTrv_Bulletin.h"

namespace BulletinsServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using TLignes = std::vector<std::string>;
using ResultatsServicesEssai::MessageDe;

class BulletinsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  IPtr<IServiceBulletin> Service() const { return ServicesInvocables::Service<IServiceBulletin>(FListe); }
  // The client's layout of that name; 0 when none.
  uint32_t BulletinNomme(const Chaine& ANom) const {
    TDynArray<uint32_t> numeros;
    FBase->XiBulletin()->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypeBulletin ligne;
      FBase->XiBulletin()->LireArticle(numero, ligne);
      if (ligne.Nom == ANom) return numero;
    }
    return 0;
  }
};

TEST_F(BulletinsServeurSimule, BulletinEssaiSansResumeDesAbsences) {
  TXiBulletin& bulletins = *FBase->XiBulletin();
  const uint32_t essai = BulletinNomme(u"Bulletin essai");
  ASSERT_NE(essai, 0u);
  TypeBulletin avant;
  bulletins.LireArticle(essai, avant);
  ASSERT_TRUE(avant.AfficherAbsences_Pied);
  LignesServeur();

  TypeBulletin bulletin = avant;
  bulletin.AfficherAbsences_Pied = false;
  Service()->Modifier(essai, bulletin);

  // Back before the reply: the summary off, the rest as it was.
  TypeBulletin apres;
  bulletins.LireArticle(essai, apres);
  EXPECT_FALSE(apres.AfficherAbsences_Pied);
  TypeBulletin attendu = avant;
  attendu.AfficherAbsences_Pied = false;
  EXPECT_EQ(TDoublesServices::Valeur(&apres, &TypeInfo_TypeBulletin),
            TDoublesServices::Valeur(&attendu, &TypeInfo_TypeBulletin));
  const TLignes lignes = LignesServeur();
  const TLignes services = Debutant(lignes, "SERVICE IServiceBulletin.");
  ASSERT_EQ(services.size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(services[0].rfind("SERVICE IServiceBulletin.Modifier " + std::to_string(avant.Ident), 0), 0u)
      << services[0];
  EXPECT_TRUE(Notifie(lignes, &bulletins, 1, avant.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(BulletinsServeurSimule, SuppressionDuStandardRefuseeDansLeProgramme) {
  TXiBulletin& bulletins = *FBase->XiBulletin();
  const uint32_t standard = bulletins.NumeroBulletinParDefaut();
  ASSERT_NE(standard, 0u);
  const uint32_t ident = bulletins.GetIdentDeNumero(standard);
  LignesServeur();

  EXPECT_EQ(MessageDe([&] { Service()->Supprimer(standard); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_TRUE(bulletins.ArticleExiste(standard));
  const TLignes lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), TLignes{"SERVICE IServiceBulletin.Supprimer " + std::to_string(ident)});
  EXPECT_TRUE(Debutant(lignes, "NOTIFICATION MA:").empty()) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace BulletinsServeurSimuleTest
