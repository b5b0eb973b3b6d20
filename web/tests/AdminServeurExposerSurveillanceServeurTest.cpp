#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/InformationApplication.h"
#include "foundation/ObjetInterfacable.h"
#include "http/tests/GestionPublicationEssai.h"
#include "platform/DocumentXml.h"
#include "platform/MemoireProcessus.h"
#include "shell/IncidentsConfiguration.h"
#include "web/AdminServeurExposerSurveillanceServeur.h"
#include "web/ClientCas.h"
#include "web/ParamAuthCas.h"
#include "web/ServicesEchangeWeb.h"

namespace AdminServeurExposerSurveillanceServeurTest {

namespace {

class TClientCasEssai : public TClientCas {
 public:
  explicit TClientCasEssai(const TypeParamAuthCas& AParametres) : TClientCas(AParametres, nullptr) {}
  Chaine IdentifierUtilisateur(const TDocumentXml&, const Chaine&) override { return Chaine(); }
  Chaine NumeroEtablissement() override { return Chaine(); }
};

class TGestionSurveillanceEssai : public TObjetInterfacable, public TGestionPublicationEssai {
 public:
  TGestionSurveillanceEssai() : TObjetInterfacable(true) {}
  TClientCas* GetClientCas() override { return ClientCas.get(); }
  std::unique_ptr<TClientCas> ClientCas;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionSurveillanceEssai, IGestionPublicationServeurHttp>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The names of ROOT's children, in order, and the text of each.
std::vector<std::pair<std::string, std::string>> Elements(const Chaine& AXml) {
  TDocumentXml document = TDocumentXml::Creer();
  document.ChargerXml(AXml);
  EXPECT_EQ(document.Version(), u"1.0");
  EXPECT_EQ(document.Encodage(), u"UTF-8");
  std::vector<std::pair<std::string, std::string>> elements;
  const TNoeudXml racine = document.ElementDocument();
  EXPECT_EQ(racine.NomNoeud(), u"ROOT");
  for (TNoeudXml n = racine.PremierEnfant(); n; n = n.Suivant())
    if (n.TypeNoeud() == ELEMENT_NODE) elements.emplace_back(VersUtf8(n.NomNoeud()), VersUtf8(n.Texte()));
  return elements;
}

class Surveillance : public ::testing::Test {
 protected:
  void SetUp() override {
    IncidentsConfiguration::Vider();
    InformationAjoutee = !I_InformationApplication::InformationApplication();
    if (InformationAjoutee)
      TSingletonDictionnaireExtensions::AjouterExtension(
          IInformationApplication::IID,
          IPtr<IInformationApplication>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
    Gestion = IPtr<TGestionSurveillanceEssai>(new TGestionSurveillanceEssai);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionPublicationServeurHttp::IID,
        IPtr<IInterface>(static_cast<IGestionPublicationServeurHttp*>(Gestion.get())));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
    if (InformationAjoutee) TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    ServicesEchangeWeb() = TServicesEchangeWeb();
    IncidentsConfiguration::Vider();
  }
  IPtr<TGestionSurveillanceEssai> Gestion;
  bool InformationAjoutee = false;
};

TEST_F(Surveillance, ElementsDansLOrdreSansClientCas) {
  ServicesEchangeWeb().ModeExclusifWeb = [] { return true; };
  const auto elements = Elements(TAdminServeurExposerSurveillanceServeur().GetInformations());
  const std::vector<std::string> noms = {
      "VERSION",      "TAILLEPROCESSUS", "CONNECTEAUSERVEUR",     "BASECHARGEE",
      "MODEEXCLUSIF", "SITEPUBLIE",      "NOMBRESAISIEENATTENTE", "NOMBRECLIENTLEGERCONNECTES"};
  ASSERT_EQ(elements.size(), noms.size());
  for (size_t i = 0; i < noms.size(); ++i) EXPECT_EQ(elements[i].first, noms[i]) << i;
  EXPECT_EQ(elements[0].second.find_first_not_of("0123456789."), std::string::npos) << elements[0].second;
  EXPECT_EQ(std::count(elements[0].second.begin(), elements[0].second.end(), '.'), 3);
  EXPECT_GT(std::stoull(elements[1].second), 0u);
  EXPECT_EQ(elements[2].second, "false");
  EXPECT_EQ(elements[3].second, "false");
  EXPECT_EQ(elements[4].second, "true");
  // Publication runs in the manager, but no space server listens.
  EXPECT_EQ(elements[5].second, "false");
  EXPECT_EQ(elements[6].second, "0");
  EXPECT_EQ(elements[7].second, "0");
}

TEST_F(Surveillance, EtatDuClientCas) {
  TypeParamAuthCas parametres;
  parametres.UrlServeurCas = u"https://cas.exemple.fr/cas";
  parametres.UrlClientCas = u"https://viramel.exemple.fr/viramel.net/cas/**";
  Gestion->ClientCas = std::make_unique<TClientCasEssai>(parametres);
  Gestion->ClientCas->SetErreurServeur(u"Le port 8443 est occupé");
  const auto elements = Elements(TAdminServeurExposerSurveillanceServeur().GetInformations());
  ASSERT_EQ(elements.size(), 9u);
  EXPECT_EQ(elements[8].first, "CLIENTCAS");
  EXPECT_EQ(elements[8].second, "Le port 8443 est occupé");
}

// What the settings files met, one child per incident, after the other
// items; nothing when there was none (above).
TEST_F(Surveillance, IncidentsDeConfiguration) {
  testing::internal::CaptureStderr();
  IncidentsConfiguration::Signaler(u"Le fichier de paramètres \"a.xcfg\" est illisible");
  IncidentsConfiguration::Signaler(u"Impossible d'enregistrer <b.xcfg>", IncidentsConfiguration::TypeGravite::Anomalie);
  testing::internal::GetCapturedStderr();
  TDocumentXml document = TDocumentXml::Creer();
  document.ChargerXml(TAdminServeurExposerSurveillanceServeur().GetInformations());
  const TNoeudXml dernier = document.ElementDocument().DernierEnfant();
  ASSERT_TRUE(dernier);
  EXPECT_EQ(dernier.NomNoeud(), u"INCIDENTSCONFIGURATION");
  std::vector<std::string> textes;
  for (const IXMLNode& incident : dernier.SelectionnerNoeuds(u"INCIDENT")) textes.push_back(VersUtf8(incident.Texte()));
  EXPECT_EQ(textes, (std::vector<std::string>{"Le fichier de paramètres \"a.xcfg\" est illisible",
                                              "Impossible d'enregistrer <b.xcfg>"}));
  EXPECT_EQ(Elements(TAdminServeurExposerSurveillanceServeur().GetInformations()).size(), 9u);
}

TEST_F(Surveillance, MemoirePrivee) {
  const uint64_t avant = TMemory::ProcessMemory();
  std::vector<char> bloc(64 * 1024 * 1024, 1);
  const uint64_t apres = TMemory::ProcessMemory();
  EXPECT_GE(apres, avant + 32 * 1024 * 1024);
  EXPECT_EQ(bloc[12345], 1);
}

}  // namespace

}  // namespace AdminServeurExposerSurveillanceServeurTest
