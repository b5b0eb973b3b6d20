#include "link/XiServeurPresent.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Minuterie.h"

namespace XiServeurPresentTest {

std::unique_ptr<TypeServeurIP> ServeurEssai(int32_t AIdent, const char* AAdresse, uint16_t APort,
                                            const char16_t* AFichier, bool AVisible) {
  auto serveur = std::make_unique<TypeServeurIP>();
  serveur->IdentConnexion = AIdent;
  serveur->Adresse.sin_family = AF_INET;
  serveur->Adresse.sin_port = htons(APort);
  inet_pton(AF_INET, AAdresse, &serveur->Adresse.sin_addr);
  serveur->Fichier = AFichier;
  serveur->Visible = AVisible;
  return serveur;
}

TEST(XiServeurPresent, OrdresEtUnicite) {
  TXiServeurPresent table;
  ASSERT_TRUE(table.Ajouter(ServeurEssai(1, "10.0.0.9", 55000, u"zeta", true)));
  ASSERT_TRUE(table.Ajouter(ServeurEssai(2, "10.0.0.1", 55000, u"Alpha", true)));
  ASSERT_TRUE(table.Ajouter(ServeurEssai(3, "10.0.0.5", 55000, u"", false)));
  ASSERT_TRUE(table.Ajouter(ServeurEssai(4, "10.0.0.2", 55000, u"beta", true)));
  EXPECT_FALSE(table.Ajouter(ServeurEssai(5, "10.0.0.1", 55000, u"autre", true))) << "same address";
  EXPECT_FALSE(table.Ajouter(ServeurEssai(2, "10.0.0.3", 55000, u"autre", true))) << "same identifier";
  EXPECT_TRUE(table.Ajouter(ServeurEssai(6, "10.0.0.1", 55001, u"", false))) << "another port";
  EXPECT_EQ(table.NbArticles(), 5u);

  std::vector<int32_t> affichage;
  for (const TypeServeurIP* serveur : table.OrdreAffichage()) affichage.push_back(serveur->IdentConnexion);
  EXPECT_EQ(affichage, (std::vector<int32_t>{2, 4, 1, 3, 6}));
  // The 16 bytes compared as bytes: the port (network order) before the
  // address.
  EXPECT_EQ(table.IdentsParAdresse(), (std::vector<int32_t>{2, 4, 3, 1, 6}));

  TSockAddrIn adresse = ServeurEssai(0, "10.0.0.5", 55000, u"", false)->Adresse;
  ASSERT_NE(table.TrouverParAdresse(adresse), nullptr);
  EXPECT_EQ(table.TrouverParAdresse(adresse)->IdentConnexion, 3);
  EXPECT_EQ(table.TrouverParIdent(4)->Fichier.EnChaine(), u"beta");
  EXPECT_EQ(table.TrouverParIdent(5), nullptr);

  table.Supprimer(3);
  table.Supprimer(3);
  EXPECT_EQ(table.NbArticles(), 4u);
  EXPECT_EQ(table.TrouverParAdresse(adresse), nullptr);
}

TEST(XiServeurPresent, UneLigneQuiPartArreteSonMinuteur) {
  THorlogeMinuteriesSimulee horloge;
  InstallerHorlogeMinuteries(&horloge);
  int tics = 0;
  {
    TXiServeurPresent table;
    auto serveur = ServeurEssai(1, "10.0.0.1", 55000, u"", false);
    serveur->TimerInactivite = std::make_unique<TMinuterie>(std::chrono::milliseconds(20000), [&] { ++tics; });
    serveur->TimerInactivite->SetActif(true);
    ASSERT_TRUE(table.Ajouter(std::move(serveur)));
    table.Supprimer(1);
    EXPECT_EQ(horloge.NombreEnAttente(), 0u);
  }
  horloge.Avancer(std::chrono::milliseconds(60000));
  EXPECT_EQ(tics, 0);
  InstallerHorlogeMinuteries(nullptr);
}

}  // namespace XiServeurPresentTest
