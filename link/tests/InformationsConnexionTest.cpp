// The connection information: the connection's record and when it is
// still valid; the LiveEdu settings of the client without a server.
#include <gtest/gtest.h>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/MulticastEvent.h"
#include "link/InfosLiveEduClient.h"
#include "link/InformationsConnexion.h"
#include "link/Interlocuteur.h"

namespace InformationsConnexionTest {

constexpr double cMinute = 1.0 / 1440.0;

struct THorlogeEssai {
  TDateTime Maintenant = 45000.0;
};

TEST(InformationsConnexion, ValeursInitialesEtIdentifiants) {
  IPtr<TInformationsConnexion> infos(new TInformationsConnexion());
  EXPECT_EQ(infos->GetAdresse(), u"");
  EXPECT_EQ(infos->GetGenreProcess(), GP_Inconnu);
  EXPECT_FALSE(infos->GetConnecte());
  EXPECT_TRUE(infos->GetConnexionAutorisee());
  EXPECT_EQ(infos->GetVersion().Numeros.Length(), 0);
  TypeLoginCrypte login{};
  login.SetLogin(u"spr");
  infos->SetLogin(login);
  TypeLoginCrypte relu{};
  infos->GetLogin(relu);
  EXPECT_EQ(std::memcmp(&relu, &login, sizeof(login)), 0);
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.SetMotDePasse(u"x");
  infos->SetMotDePasseEtendu(motDePasse);
  TypeMotDePasseCrypte reluMdp{};
  infos->GetMotDePasseEtendu(reluMdp);
  EXPECT_EQ(std::memcmp(&reluMdp, &motDePasse, sizeof(motDePasse)), 0);
}

TEST(InformationsConnexion, ConnexionValide) {
  THorlogeEssai horloge;
  IPtr<TInformationsConnexion> infos(new TInformationsConnexion([&] { return horloge.Maintenant; }));
  EXPECT_FALSE(infos->ConnexionValide(false, 10, 0));
  infos->SetConnexionAutorisee(false);
  infos->SetConnecte(true);
  EXPECT_TRUE(infos->GetConnexionAutorisee());
  // Right after the start: valid whatever the limits.
  EXPECT_TRUE(infos->ConnexionValide(false, 10, 0));
  EXPECT_TRUE(infos->ConnexionValide(true, 1, 0));

  // Active 20 minutes, then idle.
  horloge.Maintenant += 20 * cMinute;
  infos->SignalerActivite();
  struct Cas {
    double Inactivite;
    bool MemeDuree;
    double LimiteInactivite;
    bool Valide;
  };
  const Cas cas[] = {
      {5, false, 10, false}, {10, false, 10, true}, {15, false, 10, true},
      {5, true, 10, false},  {25, true, 10, true},  {5, false, 0, true},
  };
  const TDateTime activite = horloge.Maintenant;
  for (const Cas& c : cas) {
    horloge.Maintenant = activite + c.Inactivite * cMinute;
    EXPECT_EQ(infos->ConnexionValide(c.MemeDuree, c.LimiteInactivite, 0), c.Valide)
        << c.Inactivite << " " << c.MemeDuree << " " << c.LimiteInactivite;
  }
  // Not connected: no activity is recorded.
  // A total limit over: the connection is ended.
  horloge.Maintenant = activite + 5 * cMinute;
  EXPECT_FALSE(infos->ConnexionValide(false, 10, 30));
  EXPECT_TRUE(infos->GetConnecte());
  EXPECT_FALSE(infos->ConnexionValide(false, 0, 24));
  EXPECT_FALSE(infos->GetConnecte());
  const TDateTime derniere = infos->DerniereActivite();
  horloge.Maintenant += 1;
  infos->SignalerActivite();
  EXPECT_EQ(infos->DerniereActivite(), derniere);
}

TEST(InfosLiveEduClient, SansServeurEtDeconnexions) {
  TMulticastEventsManager evenements;
  TObject client;
  TObject autreClient;
  IPtr<TInfosLiveEduClient> infos(new TInfosLiveEduClient(&evenements, &client));
  TypeInfosLiveEdu pousse;
  pousse.Actif = true;
  pousse.NomDomaine = u"ecole.fr";
  pousse.CodeSiteID = u"SITE";
  infos->SetInfos(pousse);
  // No main server to ask: the texts are emptied, Actif kept, not loaded.
  const TypeInfosLiveEdu lu = infos->GetInfos();
  EXPECT_FALSE(infos->Charge());
  EXPECT_TRUE(lu.Actif);
  EXPECT_EQ(lu.NomDomaine, u"");
  EXPECT_EQ(lu.CodeSiteID, u"");

  // Another client's disconnection does not empty it; its own does.
  infos->SetInfos(pousse);
  evenements.Event<TEvenementCommunicationClient>().Invoke()(&autreClient, 2, 0, 0);
  EXPECT_EQ(infos->TInfosLiveEdu::GetInfos().NomDomaine, u"ecole.fr");
  evenements.Event<TEvenementCommunicationClient>().Invoke()(&client, 1, 0, 0);
  EXPECT_EQ(infos->TInfosLiveEdu::GetInfos().NomDomaine, u"ecole.fr");
  evenements.Event<TEvenementCommunicationClient>().Invoke()(&client, 2, 0, 0);
  EXPECT_EQ(infos->TInfosLiveEdu::GetInfos().NomDomaine, u"");
  EXPECT_FALSE(infos->TInfosLiveEdu::GetInfos().Actif);
  infos->Detacher();
}

TEST(CommandeChangementsInfosLiveEdu, FormeEtTraitement) {
  TCommandeChangementsInfosLiveEdu commande(false);
  commande.Infos.Actif = true;
  commande.Infos.CodeSiteID = u"C";
  commande.Infos.EmpreinteCertificat = u"E";
  commande.Infos.NomDomaine = u"D";
  const std::vector<uint8_t> octets = FormesOrdre::Ecrire(&commande, TFSModeRequete::Classe());
  // The class, the flag byte, Actif, then the domain, the fingerprint and
  // the site code.
  const std::vector<uint8_t> fin{0x00, 0x01, 1, 0, 0, 0, 'D', 1, 0, 0, 0, 'E', 1, 0, 0, 0, 'C'};
  ASSERT_GE(octets.size(), fin.size());
  EXPECT_EQ(std::vector<uint8_t>(octets.end() - static_cast<long>(fin.size()), octets.end()), fin);

  IPtr<TInfosLiveEdu> enregistre(new TInfosLiveEdu());
  TSingletonDictionnaireExtensions::AjouterExtension(IInfosLiveEdu::IID,
                                                     IPtr<IInterface>(enregistre->CommeInterface()));
  IPtr<IResultat> resultat;
  commande.Traiter(resultat);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInfosLiveEdu::IID);
  EXPECT_FALSE(resultat);
  EXPECT_EQ(enregistre->GetInfos().NomDomaine, u"D");
  EXPECT_EQ(enregistre->GetInfos().CodeSiteID, u"C");
}

}  // namespace InformationsConnexionTest
