// The main server's input service of the web client, called through the
// simulated main server's list for client bases over the loop-back address:
// the input and its documents reach it (identifiers and sizes), its input
// results come back as their own classes, and its failure reaches the
// caller as an exception.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/FluxSerialisable.h"
#include "link/DictionnaireFlux.h"
#include "link/ProxiesBaseCliente.h"
#include "link/ResultatsSaisieHttp.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceVlm_SaisieClientLeger.h"
#include "storage/bases/NetBaseClientServeurVLM.h"

namespace SaisiesServeurSimuleTest {

using ConnexionServeurSimule::TConnexionServeurSimule;

class SaisiesServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerResultatsSaisieHttp();
    DeclarerDictionnaireFlux();
    FBaseXi = NouvelleBaseXiTrvEssai();
    FNetBase = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, nullptr, nullptr, nullptr, 0, FBaseXi.get());
    FConnexion.Connecter(ConnexionServeurSimule::PreparerBaseCliente(FNetBase.get()));
    if (HasFatalFailure()) return;
    FConnexion.RecupererListePropre();
    FListe = std::make_unique<TProxiesServicesDistantsClientVLM>(FConnexion.Interlocuteur.get(), FBaseXi.get(),
                                                                 FNetBase.get());
  }
  void TearDown() override {
    FListe.reset();
    if (FConnexion.Interlocuteur) FConnexion.Interlocuteur->SetContexteSerialisation(nullptr);
  }
  IPtr<IServiceSaisieClientLeger> Service() {
    IPtr<IServiceSaisieClientLeger> service;
    ServiceVlm_SaisieClientLeger::ServiceSaisieClientLeger(FListe.get(), service);
    return service;
  }
  std::string Serveur(const std::string& ACommande) { return FConnexion.Serveur.Commande(ACommande); }
  std::string Ligne(const std::string& APrefixe) { return FConnexion.Serveur.AttendreLigne(APrefixe); }

  TConnexionServeurSimule FConnexion;
  std::unique_ptr<TBaseXiTrvEssai> FBaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> FNetBase;
  std::unique_ptr<TProxiesServicesDistantsClientVLM> FListe;
};

TEST_F(SaisiesServeurSimule, ResultatsScriptesEtDocuments) {
  ASSERT_TRUE(FListe->ProxyRecense(IServiceSaisieClientLeger::IID));
  TDictionnaireFlux documents(false);
  TFluxSerialisable piece;
  piece.Write("0123456789", 10);
  documents.AjouterFlux(u"piece1", &piece, false);
  documents.AjouterFlux(u"vide", nullptr, false);
  IPtr<IResultat> resultat = Service()->TraiterSaisie(u"<Saisie G=\"6\"/>", &documents);
  EXPECT_EQ(Ligne("SAISIE"), "SAISIE <Saisie G=\"6\"/> flux=piece1:10,vide:0");
  IPtr<IResultatSaisieHttp> saisie = Supports<IResultatSaisieHttp>(resultat);
  ASSERT_TRUE(saisie);
  EXPECT_TRUE(saisie->EstSucces());
  EXPECT_EQ(VersUtf8(dynamic_cast<TObject*>(saisie.get())->ClassName()), "TSuccesSaisieHttp");

  struct Cas {
    const char* commande;
    const char* classe;
  };
  const Cas cas[] = {
      {"saisie annulation", "TAnnulationSaisieHttp"},
      {"saisie erreur", "TErreurSaisieHttp"},
      {"saisie critique", "TErreurCritiqueSaisieHttp"},
  };
  for (const Cas& c : cas) {
    ASSERT_EQ(Serveur(c.commande), "OK");
    resultat = Service()->TraiterSaisie(u"<R/>", nullptr);
    EXPECT_EQ(Ligne("SAISIE"), "SAISIE <R/> flux=") << c.commande;
    ASSERT_TRUE(resultat) << c.commande;
    EXPECT_EQ(VersUtf8(dynamic_cast<TObject*>(resultat.get())->ClassName()), c.classe);
  }
}

TEST_F(SaisiesServeurSimule, PanneDuServiceEnException) {
  ASSERT_EQ(Serveur("saisie exception"), "OK");
  try {
    Service()->TraiterSaisie(u"<R/>", nullptr);
    FAIL() << "la panne doit arriver en exception";
  } catch (const Exception& e) {
    EXPECT_EQ(VersUtf8(e.Message()), "Panne simulée du service de saisie");
  }
  EXPECT_EQ(Ligne("SAISIE"), "SAISIE <R/> flux=");
  EXPECT_EQ(Ligne("ERREUR ordre"), "ERREUR ordre Panne simulée du service de saisie");
  EXPECT_EQ(Serveur("saisie delai -1"), "ERREUR délai invalide");
  EXPECT_EQ(Serveur("saisie n_importe"), "ERREUR action inconnue");
}

}  // namespace SaisiesServeurSimuleTest
