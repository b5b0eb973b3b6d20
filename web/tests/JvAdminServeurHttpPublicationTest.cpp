#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/InformationApplication.h"
#include "foundation/ObjetInterfacable.h"
#include "http/tests/GestionPublicationEssai.h"
#include "platform/Conversions.h"
#include "shell/OptionsProduits.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/AdminServeurExposerSurveillanceServeur.h"
#include "web/AdministrationHttpViramel.h"
#include "web/JvAdminServeurHttpPublication.h"
#include "web/ParametresENT.h"
#include "web/ServeurHttpViramel.h"
#include "web/TypeGenreEspace.h"
#include "web/tests/PersistanceEssai.h"

namespace JvAdminServeurHttpPublicationTest {

namespace {

const char* const kFichier = "programme/Serveur.xcfg";

// The publication manager as the port sees it, recording the kinds of space
// it is asked to publish.
class TGestionEspacesEssai : public TObjetInterfacable, public TGestionPublicationEssai {
 public:
  TGestionEspacesEssai() : TObjetInterfacable(true) {}
  void SetEspacePublie(TypeGenreEspace AGenreEspace, bool APublie) override {
    Demandes.push_back({AGenreEspace, APublie});
    TGestionPublicationEssai::SetEspacePublie(AGenreEspace, APublie);
  }
  Chaine NomPageEspace(TypeGenreEspace AGenreEspace) override { return u"page" + IntToStr(AGenreEspace); }
  std::vector<std::pair<int, bool>> Demandes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionEspacesEssai, IGestionPublicationServeurHttp>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The port over the double, or over the real manager and its parameter file.
class PortPublication : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const TGUID& iid : {IGestionPublicationServeurHttp::IID, IGestionParametresENT::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(iid);
    GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut;
  }
  IPtr<TGestionEspacesEssai> Double() {
    IPtr<TGestionEspacesEssai> gestion(new TGestionEspacesEssai);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionPublicationServeurHttp::IID,
        IPtr<IInterface>(static_cast<IGestionPublicationServeurHttp*>(gestion.get())));
    return gestion;
  }
  IPtr<TAdminGestionPublicationServeurHttp> Reelle() {
    Persistance = IPtr<TPersistanceEssai>(new TPersistanceEssai(Dossier.CheminU(kFichier), false));
    TypeContextePublicationServeurHttp contexte;
    contexte.Persistance = IPtr<IPersistanceParametresApplicatif>(Persistance.get());
    contexte.ConnecteAuServeur = [] { return true; };
    IPtr<TAdminGestionPublicationServeurHttp> gestion(new TAdminGestionPublicationServeurHttp(contexte));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionPublicationServeurHttp::IID,
        IPtr<IInterface>(static_cast<IGestionPublicationServeurHttp*>(gestion.get())));
    return gestion;
  }
  DossierEssaiConfiguration Dossier;
  IPtr<TPersistanceEssai> Persistance;
};

TEST_F(PortPublication, InfosPublicationQuatorzeEspacesDontQuatreVides) {
  IPtr<TGestionEspacesEssai> gestion = Double();
  gestion->Port = u"8080";
  gestion->Automatique = true;
  gestion->Compression = false;
  gestion->AccesSupport = true;
  gestion->NonPublies = {Espace_Parent, Mobile_Parent};
  IPtr<TParametresENT> ent(new TParametresENT(IPtr<IPersistanceParametresApplicatif>()));
  ent->SetAdressePubliqueEspaces(u"ent.exemple.fr/viramel");
  ent->SetPortPublicEspaces(u"81");
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                     IPtr<IInterface>(static_cast<IGestionParametresENT*>(ent.get())));

  TJvAdminServeurHttpPublication port;
  const TInfosPublicationHttp infos = port.GetInfosPublication();
  EXPECT_EQ(infos.Port, u"8080");
  EXPECT_EQ(infos.AdressePubliqueEspaces, u"ent.exemple.fr/viramel");
  EXPECT_EQ(infos.PortPublicEspaces, u"81");
  EXPECT_TRUE(infos.AutoPublication);
  EXPECT_FALSE(infos.CompressionHttp);
  EXPECT_TRUE(infos.HistoriqueAccessible);
  ASSERT_EQ(infos.Espaces.size(), 14u);
  const TypeGenreEspaceSvcW genres[] = {
      GE_Espace_Commun,   GE_Espace_Professeur, GE_Espace_Parent, GE_Espace_Eleve,      GE_Espace_Entreprise,
      GE_Espace_Academie, GE_Mobile_Eleve,      GE_Mobile_Parent, GE_Mobile_Professeur, GE_Espace_Etablissement};
  for (size_t i = 0; i < 10; ++i) {
    const TEspaceSvcW& espace = infos.Espaces[i];
    EXPECT_EQ(espace.Genre, genres[i]) << i;
    EXPECT_EQ(espace.Url, u"page" + IntToStr(genres[i])) << i;
    EXPECT_TRUE(espace.Autorise) << i;
    EXPECT_EQ(static_cast<bool>(espace.Publie), genres[i] != GE_Espace_Parent && genres[i] != GE_Mobile_Parent) << i;
    EXPECT_EQ(espace.NbUtilisateursConnectes, 0u) << i;
  }
  for (size_t i = 10; i < 14; ++i) {
    const TEspaceSvcW& espace = infos.Espaces[i];
    EXPECT_EQ(espace.Genre, GE_Espace_Commun) << i;
    EXPECT_TRUE(espace.Url.empty()) << i;
    EXPECT_FALSE(espace.Autorise) << i;
    EXPECT_FALSE(espace.Publie) << i;
  }
}

TEST_F(PortPublication, PublicationDUnEspace) {
  IPtr<TGestionEspacesEssai> gestion = Double();
  TJvAdminServeurHttpPublication port;
  port.SetPublicationEspace(GE_Espace_Eleve, false);
  port.SetPublicationEspace(GE_Espace_Etablissement, true);
  port.SetPublicationEspace(GE_Espace_Commun, true);
  port.SetPublicationEspace(static_cast<TypeGenreEspaceSvcW>(14), false);
  port.SetPublicationEspace(static_cast<TypeGenreEspaceSvcW>(200), true);
  const std::vector<std::pair<int, bool>> attendu = {{Espace_Eleve, false},
                                                     {Espace_Etablissement, true},
                                                     {Espace_Commun, true},
                                                     {Espace_Commun, false},
                                                     {Espace_Commun, true}};
  EXPECT_EQ(gestion->Demandes, attendu);
}

TEST_F(PortPublication, ReglagesParLeGestionnaire) {
  IPtr<TGestionEspacesEssai> gestion = Double();
  TJvAdminServeurHttpPublication port;
  port.SetAutoPublication(true);
  port.SetCompressionHttp(false);
  port.SetHistoriqueAccessible(true);
  EXPECT_TRUE(gestion->Automatique);
  EXPECT_FALSE(gestion->Compression);
  EXPECT_TRUE(gestion->AccesSupport);
  port.Arreter();
  EXPECT_FALSE(gestion->Active);
  port.Publier();
  EXPECT_TRUE(gestion->Active);
}

TEST_F(PortPublication, SansGestionnaireRienNEstFait) {
  TJvAdminServeurHttpPublication port;
  port.Arreter();
  port.SetPortPriveEspaces(u"81");
  const TInfosPublicationHttp infos = port.GetInfosPublication();
  EXPECT_TRUE(infos.Port.empty());
  EXPECT_TRUE(infos.Espaces.empty());
}

// The port of the spaces cannot change while they are published; once
// publication stops, the new port is saved.
TEST_F(PortPublication, PortRefuseTantQueLeSiteEstPublie) {
  GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas = Boolean(false);
  IPtr<TAdminGestionPublicationServeurHttp> gestion = Reelle();
  gestion->SetPort(u"0");
  TypeContexteServeurHttpViramel contexte;
  contexte.Repertoire = Dossier.CheminU("programme/");
  TServeurHttpViramel serveur(contexte);
  serveur.Adresse = u"127.0.0.1";
  gestion->SetServeurHttp(&serveur);
  TJvAdminServeurHttpPublication port;
  port.Publier();
  ASSERT_TRUE(gestion->GetPublicationActive());
  // The surveillance port sees the space server listening and publishing.
  EXPECT_NE(TAdminServeurExposerSurveillanceServeur().GetInformations().find(u"<SITEPUBLIE>true</SITEPUBLIE>"),
            Chaine::npos);
  const int enregistrements = Persistance->Enregistrements;
  try {
    port.SetPortPriveEspaces(u"8090");
    FAIL() << "le port a changé pendant la publication";
  } catch (const ExceptionPublicationServeurHttp& E) {
    EXPECT_EQ(E.Message(), u"Site publié");
    EXPECT_EQ(E.Titre(), u"Modification impossible");
  }
  EXPECT_EQ(gestion->GetPort(), u"0");
  EXPECT_EQ(Persistance->Enregistrements, enregistrements);
  port.Arreter();
  EXPECT_NE(TAdminServeurExposerSurveillanceServeur().GetInformations().find(u"<SITEPUBLIE>false</SITEPUBLIE>"),
            Chaine::npos);
  port.SetPortPriveEspaces(u"8090");
  EXPECT_EQ(gestion->GetPort(), u"8090");
  EXPECT_EQ(Persistance->Enregistrements, enregistrements + 1);
  EXPECT_NE(Dossier.Lire(kFichier).find("<PORT>8090</PORT>"), std::string::npos);
  gestion->SetServeurHttp(nullptr);
  serveur.Arreter();
}

TEST_F(PortPublication, NomDuProgrammeDInstallation) {
  const bool ajoutee = !I_InformationApplication::InformationApplication();
  if (ajoutee)
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID,
        IPtr<IInformationApplication>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
  TypeVersion version;
  I_InformationApplication::InformationApplication()->GetVersion(version);
  ASSERT_EQ(version.Numeros.Length(), 4);
  const Chaine attendu = u"InstViramelClient" + IntToStr(version.Numeros[0]) + IntToStr(version.Numeros[1]) +
                         (version.Numeros[2] < 10 ? u"0" : u"") + IntToStr(version.Numeros[2]) +
                         (version.Numeros[3] < 10 ? u"0" : u"") + IntToStr(version.Numeros[3]) + u".exe";
  EXPECT_EQ(TJvAdminServeurHttpPublication().GetURLInstallJVClient(), attendu);
  if (ajoutee) TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

// The ports as the console's peers reach them: request envelopes dispatched
// by the console's registry, answers read back.
TEST_F(PortPublication, ParEnveloppesSoap) {
  IPtr<TGestionEspacesEssai> gestion = Double();
  TRegistreSoap registre;
  RecenserPortsAdminServeurHttp(registre, TOptionsInvocationSoap());
  const TInterfaceSoap& description = IJvAdminServeurHttpPublicationServeur::Description;
  const auto appeler = [&](int32_t AOperation, void* const* AArguments, void* AResultat) {
    const Chaine action =
        Chaine(u"urn:JvSvcAdminServeurHttp-PortPublicationServeur#") + description.Operations[AOperation].Nom;
    const std::string reponse = registre.Executer(action, registre.EnveloppeAppel(description, AOperation, AArguments));
    registre.LireReponse(description, AOperation, reponse, AResultat);
  };

  TInfosPublicationHttp infos;
  appeler(2, nullptr, &infos);
  ASSERT_EQ(infos.Espaces.size(), 14u);
  EXPECT_EQ(infos.Espaces[9].Genre, GE_Espace_Etablissement);
  EXPECT_TRUE(infos.Espaces[9].Autorise);
  for (size_t i = 10; i < 14; ++i) EXPECT_TRUE(infos.Espaces[i].Url.empty() && !infos.Espaces[i].Autorise) << i;

  TypeGenreEspaceSvcW genre = GE_Espace_Academie;
  Boolean publier = false;
  void* arguments[] = {&genre, &publier};
  appeler(7, arguments, nullptr);
  ASSERT_EQ(gestion->Demandes.size(), 1u);
  EXPECT_EQ(gestion->Demandes[0], std::make_pair(static_cast<int>(Espace_Academie), false));

  // Refused while published: a fault carrying the message.
  Chaine port = u"8090";
  void* argumentsPort[] = {&port};
  try {
    appeler(3, argumentsPort, nullptr);
    FAIL() << "pas de faute";
  } catch (const ESoapFaute& E) {
    EXPECT_EQ(E.Message(), u"Site publié");
  }
  EXPECT_EQ(gestion->Port, u"80");

  Chaine informations;
  const TInterfaceSoap& surveillance = IJvAdminServeurHttpSurveillanceServeur::Description;
  registre.LireReponse(surveillance, 0,
                       registre.Executer(u"urn:JvSvcAdminServeurHttp-PortSurveillanceServeur#GetInformations",
                                         registre.EnveloppeAppel(surveillance, 0, nullptr)),
                       &informations);
  EXPECT_NE(informations.find(u"<ROOT><VERSION"), Chaine::npos) << VersUtf8(informations);
}

}  // namespace

}  // namespace JvAdminServeurHttpPublicationTest
