// The change of a user's password through the users service: the user read
// from the users table, the MDPModifiable rule unless forced, the service
// reached through the users base's proxies, and every failure answered
// False without anything escaping.
#include "tables/users/ListeNetBasesUtilisateurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ListeNetBases.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/reference/tests/BaseUtilisateursEssai.h"
#include "tables/reference/tests/GestionBaseUtilisateursEssai.h"

namespace ListeNetBasesUtilisateursTest {

namespace {

// The users service of the main server: records each password it is given,
// or refuses it.
class TServiceUtilisateursMDPEssai : public TObjetInterfacable, public IServiceUtilisateurs {
 public:
  TServiceUtilisateursMDPEssai() : TObjetInterfacable(true) {}
  void ModifierMotDePasse(uint32_t ANumeroUtilisateur, const Chaine& ANouveauMotDePasse) override {
    FAppels.push_back(std::to_string(ANumeroUtilisateur) + ":" + VersUtf8(ANouveauMotDePasse));
    if (FRefuse) throw Exception(u"Mot de passe refusé : " + ANouveauMotDePasse);
  }
  std::vector<std::string> FAppels;
  bool FRefuse = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceUtilisateursMDPEssai, IServiceUtilisateurs>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};


// A users base with one user who may change the password and one who may
// not, its manager registered for the test's duration and the users
// service among the base's proxies.
struct TContexteMDPEssai {
  explicit TContexteMDPEssai(bool AServiceRecense = true, bool ABaseDuGestionnaire = true) {
    Modifiable = CreerUtilisateurMDP(u"Martin", u"MA", true);
    Fige = CreerUtilisateurMDP(u"Durand", u"DU", false);
    auto* proxies = new TListeProxiesServicesInvocables();
    if (AServiceRecense) proxies->RecenserProxy(ListeNetBases::cGUIDServiceUtilisateurs, Service->CommeInterface());
    Utilisateurs.Base->SetProxiesClients(proxies);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        IPtr<IInterface>((new TGestionBaseUtilisateursEssai(Utilisateurs.BaseXi,
                                                           ABaseDuGestionnaire ? Utilisateurs.Base : nullptr))
                             ->CommeInterface()));
  }
  ~TContexteMDPEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID); }

  uint32_t CreerUtilisateurMDP(const char16_t* ANom, const char16_t* ALogin, bool AModifiable) {
    TypeUtilisateur utilisateur;
    Utilisateurs.BaseXi->Utilisateurs()->InitialiserArticle(utilisateur);
    utilisateur.NomUtilisateur = ANom;
    utilisateur.LoginUtilisateur.SetLogin(ALogin);
    utilisateur.MDPModifiable = AModifiable;
    return Utilisateurs.BaseXi->Utilisateurs()->Creer(utilisateur);
  }

  TContexteUTI Utilisateurs;
  IPtr<TServiceUtilisateursMDPEssai> Service{new TServiceUtilisateursMDPEssai()};
  uint32_t Modifiable = 0;
  uint32_t Fige = 0;
};

}  // namespace

struct CasMotDePasseUtilisateur {
  const char* nom;
  bool serviceRecense;
  bool baseDuGestionnaire;
  bool refuse;
  int utilisateur;  // 0: the one who may change it, 1: the one who may not, 2: none
  bool force;
  bool reponse;
  bool appelle;
};

TEST(ListeNetBasesUtilisateurs, ChaqueEtapeEtSaReponse) {
  const CasMotDePasseUtilisateur cas[] = {
      {"modifiable", true, true, false, 0, false, true, true},
      {"modifiable force", true, true, false, 0, true, true, true},
      {"non modifiable", true, true, false, 1, false, false, false},
      {"non modifiable force", true, true, false, 1, true, true, true},
      {"utilisateur absent", true, true, false, 2, true, false, false},
      {"service qui refuse", true, true, true, 0, false, false, true},
      {"service non recense", false, true, false, 0, true, false, false},
      {"gestionnaire sans base", true, false, false, 0, true, false, false},
  };
  for (const auto& c : cas) {
    TContexteMDPEssai contexte(c.serviceRecense, c.baseDuGestionnaire);
    contexte.Service->FRefuse = c.refuse;
    const uint32_t numero = c.utilisateur == 0   ? contexte.Modifiable
                            : c.utilisateur == 1 ? contexte.Fige
                                                 : contexte.Fige + 10;
    bool reponse = false;
    EXPECT_NO_THROW(reponse = ListeNetBases::ModifierMotDePasseUtilisateur(numero, u"s3cret", c.force)) << c.nom;
    EXPECT_EQ(reponse, c.reponse) << c.nom;
    const std::vector<std::string> appels =
        c.appelle ? std::vector<std::string>{std::to_string(numero) + ":s3cret"} : std::vector<std::string>{};
    EXPECT_EQ(contexte.Service->FAppels, appels) << c.nom;
  }
}

TEST(ListeNetBasesUtilisateurs, ForcerPasseOutreMDPModifiable) {
  TContexteMDPEssai contexte;
  EXPECT_FALSE(ListeNetBases::ModifierMotDePasseUtilisateur(contexte.Fige, u"nouveau", false));
  EXPECT_TRUE(ListeNetBases::ForcerMotDePasseUtilisateur(contexte.Fige, u"nouveau"));
  EXPECT_EQ(contexte.Service->FAppels, std::vector<std::string>{std::to_string(contexte.Fige) + ":nouveau"});
}

TEST(ListeNetBasesUtilisateurs, SansBaseUtilisateurs) {
  // No users-base manager registered: no users table, False.
  EXPECT_FALSE(ListeNetBases::ForcerMotDePasseUtilisateur(1, u"nouveau"));
}

}  // namespace ListeNetBasesUtilisateursTest
