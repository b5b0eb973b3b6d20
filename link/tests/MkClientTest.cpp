// The data client without a server: which identification replies it
// treats, which orders it runs by their addressing byte, the buffering of
// change commands, the check of the server's version, and the proof that
// the server knows the password.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datacore/CommandeArticle.h"
#include "datacore/CommandeModification.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplication.h"
#include "link/ChiffreurClientServeur.h"
#include "link/MkClient.h"
#include "link/tests/AidesReseau.h"

namespace MkClientTest {

using namespace Type_ProduitMorvaneKelsa;

using AidesReseau::Login;
using AidesReseau::MotDePasse;

// Opens the handlers and counts the orders that reach execution.
class TClientEssaiMC final : public TMkClientDonnees {
 public:
  using TMkClientDonnees::PreFiltrerOrdre;
  using TMkClientDonnees::ReceptionHostServeur;
  using TMkClientDonnees::TraiterReponseIdentification;

  void Recevoir(uint8_t AGenre, int32_t AIdent, const Chaine& AClasse = u"TCommandeModificationArticle") {
    TypeInfosEchange infos;
    infos.IdentConnexion = AIdent;
    infos.Genre = static_cast<TypeGenreEchange>(AGenre);
    OrdreRecuTcp(CommunicationTcp(), TSockAddrIn{}, infos, AClasse, 0, 1, nullptr, 0);
  }
  std::vector<std::string> Executes;
  std::vector<std::string> Rejouees;

 protected:
  void RejouerCommande(const TBufferCommandeModification& ACommande) override {
    Rejouees.push_back(VersUtf8(ACommande.FNomOrdre) + "/" + std::to_string(ACommande.FInfosEchange.IdentConnexion));
    if (ACommande.FInfosEchange.IdentConnexion == 1) throw Exception(u"échec d'une commande");
  }
  bool PreFiltrerOrdre(TObject* ASender, const TSockAddrIn& AAdresse, const TypeInfosEchange& AInfos,
                       const Chaine& ANomClasse, int32_t AAutorisations, int32_t AInterlocuteur,
                       const uint8_t* ADonnees, uint32_t ATaille) override {
    if (TMkClientDonnees::PreFiltrerOrdre(ASender, AAdresse, AInfos, ANomClasse, AAutorisations, AInterlocuteur,
                                          ADonnees, ATaille))
      return true;
    // Nothing is executed here: the test only sees what would run.
    Executes.push_back(VersUtf8(ANomClasse) + "/" + std::to_string(AInfos.IdentConnexion));
    return true;
  }
};

class MkClient : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresReseau();
    DeclarerCommandesModification();
    FClient = std::make_unique<TClientEssaiMC>();
    FClient->CommunicationTcp()->IdentConnexion = 3;
    FClient->SurReponseLogin = TTraitementReponseLogin(this, &MkClient::ReponseLogin);
    FClient->SurEchecIdentification = TSurEchecIdentification(this, &MkClient::Echec);
  }
  void ReponseLogin(TObject*, int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection,
                    TypeResultatReponseLogin AResultat) {
    Resultats.push_back(AResultat);
  }
  void Echec(TObject*, const Chaine&, const Chaine&) { ++Echecs; }

  std::unique_ptr<TClientEssaiMC> FClient;
  std::vector<TypeResultatReponseLogin> Resultats;
  int Echecs = 0;
};

TEST_F(MkClient, ReponseIdentificationDe84OctetsIgnoree) {
  TypeInfosEchange infos;
  infos.IdentConnexion = 3;
  std::vector<uint8_t> reponse(84, 0);
  reponse[80] = LoginInconnu;
  FClient->TraiterReponseIdentification(TSockAddrIn{}, infos, 0, reponse.data(), 84);
  EXPECT_TRUE(Resultats.empty());
  reponse.resize(85, 0);
  FClient->TraiterReponseIdentification(TSockAddrIn{}, infos, 0, reponse.data(), 85);
  ASSERT_EQ(Resultats.size(), 1u);
  EXPECT_EQ(Resultats[0], LoginInconnu);
  // Another connection's reply is not this program's.
  infos.IdentConnexion = 4;
  FClient->TraiterReponseIdentification(TSockAddrIn{}, infos, 0, reponse.data(), 85);
  EXPECT_EQ(Resultats.size(), 1u);
}

TEST_F(MkClient, ServeurQuiNeConnaitPasLeMotDePasse) {
  // An accepted identification whose block does not decipher to the
  // challenge sent closes the link with a report, and no authentication
  // request leaves.
  FClient->StockerIdentification(3, GP_ServeurHttp, Login(u"SPR"), MotDePasse(u"Secret"), Login(u""),
                                 MotDePasse(u""));
  TypeInfosEchange infos;
  infos.IdentConnexion = 3;
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Bloc;
  };
  TChiffreurClientServeur autreCle(Login(u"SPR"), MotDePasse(u"Autre"), Login(u""), MotDePasse(u""));
  const uint8_t seize[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  TChiffreurClientServeur bonneCle(Login(u"SPR"), MotDePasse(u"Secret"), Login(u""), MotDePasse(u""));
  const Cas cas[] = {
      {"zéros", std::vector<uint8_t>(72, 0)},
      {"autre mot de passe", autreCle.Chiffrer(seize, 16)},
      {"bonne clé, autre valeur", bonneCle.Chiffrer(seize, 16)},
      {"bloc tronqué", std::vector<uint8_t>(10, 0)},
  };
  for (const Cas& c : cas) {
    std::vector<uint8_t> reponse(82, 0);
    reponse.insert(reponse.end(), c.Bloc.begin(), c.Bloc.end());
    if (reponse.size() < 85) reponse.resize(85, 0);
    const int avant = Echecs;
    FClient->TraiterReponseIdentification(TSockAddrIn{}, infos, 0, reponse.data(),
                                          static_cast<uint32_t>(reponse.size()));
    EXPECT_EQ(Echecs, avant + 1) << c.Nom;
  }
  // For the caller, each is a wrong password.
  EXPECT_EQ(Resultats, std::vector<TypeResultatReponseLogin>(4, MotDePasseIncorrect));
}

TEST_F(MkClient, ExecutionSelonLAdressage) {
  struct Cas {
    uint8_t Genre;
    int32_t Ident;
    bool Execute;
  };
  const Cas cas[] = {
      {GE_TousConnectes, 9, true},        {GE_TousLogues, 9, true},
      {GE_TousLoguesAvecBasePublieeDemandee, 9, true},
      {GE_Unique, 3, true},               {GE_Unique, 9, false},
      {GE_TousConnectesSauf, 3, false},   {GE_TousConnectesSauf, 9, true},
      {GE_TousLoguesSauf, 3, false},      {GE_TousLoguesSauf, 9, true},
      {GE_Diffusion, 3, false},           {GE_Diffusion, 9, false},
      {7, 3, false},
  };
  for (const Cas& c : cas) {
    FClient->Executes.clear();
    FClient->Recevoir(c.Genre, c.Ident);
    EXPECT_EQ(FClient->Executes.size(), c.Execute ? 1u : 0u) << int(c.Genre) << " " << c.Ident;
  }
}

TEST_F(MkClient, CommandesBufferiseesExecuteesALaFinDansLOrdre) {
  FClient->Recevoir(GE_TousConnectes, 1);
  FClient->DebuterBufferisation();
  EXPECT_TRUE(FClient->BufferisationEnCours());
  FClient->Executes.clear();
  FClient->Recevoir(GE_TousConnectes, 1);
  FClient->Recevoir(GE_TousConnectes, 2);
  // Not a change command: it runs at once.
  FClient->Recevoir(GE_TousConnectes, 5, u"TOrdreReseau");
  FClient->Recevoir(GE_TousConnectes, 3, u"TNotificationsReseau");
  EXPECT_EQ(FClient->Executes, (std::vector<std::string>{"TOrdreReseau/5"}));
  EXPECT_EQ(FClient->NombreCommandesEnAttente(), 3u);
  EXPECT_TRUE(FClient->Rejouees.empty());
  FClient->TerminerBufferisation();
  EXPECT_FALSE(FClient->BufferisationEnCours());
  // In arrival order, the first one's failure not stopping the others.
  EXPECT_EQ(FClient->Rejouees, (std::vector<std::string>{"TCommandeModificationArticle/1",
                                                         "TCommandeModificationArticle/2",
                                                         "TNotificationsReseau/3"}));
  EXPECT_EQ(FClient->NombreCommandesEnAttente(), 0u);

  // Buffered, then the link goes: dropped.
  FClient->DebuterBufferisation();
  FClient->Recevoir(GE_TousConnectes, 4);
  EXPECT_EQ(FClient->NombreCommandesEnAttente(), 1u);
  FClient->Rejouees.clear();
  FClient->CommunicationTcp()->MarquerTermine(false);
  EXPECT_EQ(FClient->NombreCommandesEnAttente(), 0u);
  EXPECT_TRUE(FClient->Rejouees.empty());
}

// A program of a given version.
class TInformationApplicationEssaiMC : public TObjetInterfacable, public IInformationApplication {
 public:
  explicit TInformationApplicationEssaiMC(TypeVersion AVersion)
      : TObjetInterfacable(true), FVersion(std::move(AVersion)) {}
  uint8_t GetGenre() override { return 4; }
  void GetVersion(TypeVersion& AVersion) override { AVersion = FVersion; }
  Chaine GetNomProduit() override { return Chaine(); }
  Chaine GetNomLong() override { return Chaine(); }
  Chaine GetNomCommercial() override { return Chaine(); }
  void GetTexteVersion(const TypeVersion&, int32_t, const Chaine&, Chaine& ATexte) override { ATexte.clear(); }
  Chaine GetNomApplication() override { return Chaine(); }
  Chaine GetCode() override { return Chaine(); }
  Chaine GetMillesime() override { return Chaine(); }
  Chaine GetPays() override { return Chaine(); }
  TypeProduitMorvaneKelsa GetProduit() override { return PMK_BASEUTILISATEUR; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInformationApplicationEssaiMC, IInformationApplication>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TypeVersion FVersion;
};

TEST_F(MkClient, VersionDuServeur) {
  // Versions keep the low byte of each number: 2012 is 220.
  const uint8_t an = 2012 & 0xFF;
  const TypeVersion serveur = CreerVersion({an, 1, 0, 5});
  struct Cas {
    TypeVersion Programme;
    bool Acceptee;
  };
  const Cas cas[] = {{CreerVersion({an, 1, 0, 3}), true}, {CreerVersion({an, 2, 0, 0}), false}};
  for (const Cas& c : cas) {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID, IPtr<IInterface>((new TInformationApplicationEssaiMC(c.Programme))->CommeInterface()));
    EXPECT_EQ(FClient->VerifierVersionServeur(serveur), c.Acceptee);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
  EXPECT_EQ(NumerosVersionEnChaine(FClient->VersionServeur(), u".", 0), u"220.1.0.5");
  // The event decides when it is set.
  struct TRefus {
    bool Verifier(TObject*, const TypeVersion&) { return false; }
  } refus;
  FClient->OnVerifierVersionServeur = TVerifierVersion(&refus, &TRefus::Verifier);
  EXPECT_FALSE(FClient->VerifierVersionServeur(CreerVersion({an, 1, 0, 3})));
}

}  // namespace MkClientTest
