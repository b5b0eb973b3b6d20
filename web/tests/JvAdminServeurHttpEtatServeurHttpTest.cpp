// The console's state port called directly and through the console's SOAP
// registry: the link, the publication, the base's name, the exclusive use,
// the inputs waiting, the version; and its place among the console's ports.
#include "web/JvAdminServeurHttpEtatServeurHttp.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/InformationApplication.h"
#include "link/NetUser.h"
#include "platform/Conversions.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "web/AdministrationHttpViramel.h"
#include "web/JvAdminServeurHttpPublication.h"
#include "web/TypesAdminServeurHttp.h"
#include "web/tests/LienConnecteEssai.h"

namespace JvAdminServeurHttpEtatServeurHttpTest {

using LienConnecteEssai::TLienConnecte;
using LienConnecteEssai::TPublicationEssai;

TEST(PortEtatServeurHttp, AvantToutLien) {
  const TInfosEtatServeurHttp infos = TJvAdminServeurEtatServeurHttp().GetInfosEtatServeurHttp();
  EXPECT_FALSE(infos.ConnecteAuServeur);
  EXPECT_FALSE(infos.Actif);
  EXPECT_TRUE(infos.NomBaseChargee.empty());
  EXPECT_FALSE(infos.ModeExclusif);
}

// Actif needs both the space server listening and the publication running;
// the base's name shows only while the link is up; the exclusive use is the
// data module's.
TEST(PortEtatServeurHttp, LienEtPublication) {
  DossierEssaiConfiguration dossier;
  TPublicationEssai publication(dossier.CheminU("programme/"));
  NetUser::SetNomBaseChargee(u"Lycée Essai 2026");
  TLienConnecte lien;
  // Not connected yet: no name, whatever is kept.
  EXPECT_TRUE(TJvAdminServeurEtatServeurHttp().GetInfosEtatServeurHttp().NomBaseChargee.empty());
  ASSERT_TRUE(lien.Connecter());
  const struct {
    bool PublicationActive;
    bool ServeurActif;
    bool Actif;
  } cas[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const auto& c : cas) {
    publication.Definir(c.PublicationActive, c.ServeurActif);
    const TInfosEtatServeurHttp infos = TJvAdminServeurEtatServeurHttp().GetInfosEtatServeurHttp();
    EXPECT_EQ(bool(infos.Actif), c.Actif) << c.PublicationActive << c.ServeurActif;
    EXPECT_TRUE(infos.ConnecteAuServeur);
    EXPECT_EQ(infos.NomBaseChargee, u"Lycée Essai 2026");
    EXPECT_FALSE(infos.ModeExclusif);
  }
  // Another process of the main server takes the exclusive use, then gives
  // it back.
  TMkClientDonnees* client = lien.Fiche->Client();
  client->SurChangementModeExclusif(nullptr, true, GP_Client, 7, false, 0, client->IdentConnexion() + 1);
  EXPECT_TRUE(TJvAdminServeurEtatServeurHttp().GetInfosEtatServeurHttp().ModeExclusif);
  client->SurChangementModeExclusif(nullptr, false, GP_Client, 7, false, 0, client->IdentConnexion() + 1);
  EXPECT_FALSE(TJvAdminServeurEtatServeurHttp().GetInfosEtatServeurHttp().ModeExclusif);
  NetUser::SetNomBaseChargee(Chaine());
}

TEST(PortEtatServeurHttp, SaisiesEnAttente) {
  LienConnecteEssai::TAnneauSaisiesEssai saisies;
  THttpBufferSaisieClientLeger* anneau = saisies.Anneau;
  ASSERT_NE(anneau, nullptr);
  EXPECT_EQ(TJvAdminServeurEtatServeurHttp().GetNbrSaisiesEnAttente(), 0u);
  ASSERT_TRUE(LienConnecteEssai::EcrireSaisies(anneau, 3));
  EXPECT_EQ(TJvAdminServeurEtatServeurHttp().GetNbrSaisiesEnAttente(), 3u);
  anneau->SupprimerRequete({});
  EXPECT_EQ(TJvAdminServeurEtatServeurHttp().GetNbrSaisiesEnAttente(), 2u);
}

TEST(PortEtatServeurHttp, Version) {
  IPtr<IInterface> information(
      static_cast<IInformationApplicationJV*>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
  TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationJV::IID},
                                                     information);
  const TInfosVersion version = TJvAdminServeurEtatServeurHttp().GetInfosVersion();
  EXPECT_EQ(version.NoVersion, 21u);
  EXPECT_EQ(version.NoSousVersion, 0u);
  EXPECT_EQ(version.NoRelease, 0u);
  EXPECT_EQ(version.NoSousRelease, 15u);
  EXPECT_EQ(version.Millesime, u"2011");
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

// The console's registry: the state port first, every operation answering
// through envelopes.
TEST(PortEtatServeurHttp, PremierPortDeLaConsole) {
  TRegistreSoap registre;
  RecenserPortsAdminServeurHttp(registre, TOptionsInvocationSoap());
  const auto interfaces = registre.Interfaces();
  ASSERT_FALSE(interfaces.empty());
  EXPECT_EQ(Chaine(interfaces[0].first.Nom), u"IJvAdminServeurHttpEtatServeurHttp");
  EXPECT_EQ(interfaces[0].first.Guid, "{E0C27D8C-8AD3-D0CB-5123-E45DB7EA6853}"_guid);
  EXPECT_EQ(interfaces[0].second, u"urn:JvSvcAdminServeurHttp-PortEtatServeurHttp");
  const TInterfaceSoap& description = IJvAdminServeurHttpEtatServeurHttp::Description;
  const auto appeler = [&](int32_t AOperation, void* AResultat) {
    const Chaine action =
        Chaine(u"urn:JvSvcAdminServeurHttp-PortEtatServeurHttp#") + description.Operations[AOperation].Nom;
    const std::string reponse = registre.Executer(action, registre.EnveloppeAppel(description, AOperation, nullptr));
    registre.LireReponse(description, AOperation, reponse, AResultat);
    return reponse;
  };
  TInfosEtatServeurHttp etat;
  etat.Actif = true;
  const std::string reponse = appeler(0, &etat);
  EXPECT_FALSE(etat.Actif);
  EXPECT_FALSE(etat.ConnecteAuServeur);
  // The record travels under its name in the console's types namespace.
  EXPECT_NE(reponse.find("TInfosEtatServeurHttp"), std::string::npos) << reponse;
  EXPECT_NE(reponse.find(VersUtf8(cEspaceNomsTypesAdminServeurHttp)), std::string::npos) << reponse;
  uint32_t saisies = 99;
  appeler(1, &saisies);
  EXPECT_EQ(saisies, 0u);
  TInfosVersion version;
  appeler(2, &version);
  EXPECT_EQ(version.NoVersion, 21u);
  EXPECT_EQ(version.NoSousRelease, 15u);
  // The publication port's spaces go out as the one registered TEspaceSvcW.
  const Chaine wsdl = registre.Wsdl(IJvAdminServeurHttpPublicationServeur::Description, u"s", u"http://h/", u"urn:c");
  EXPECT_NE(wsdl.find(u"TEspaceSvcW"), Chaine::npos);
}

}  // namespace JvAdminServeurHttpEtatServeurHttpTest
