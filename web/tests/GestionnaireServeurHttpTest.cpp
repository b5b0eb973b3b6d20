// The server-state manager: its journal of changes of state, its password
// dialog, the dialog's validation through the connection information to the
// link's data module and state machine, and the cancellation.
#include "web/GestionnaireServeurHttp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "link/FicheNetClient.h"
#include "link/InformationsConnexion.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/MkClient.h"
#include "link/ParametresClient.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/tests/DossierEssaiConfiguration.h"

namespace GestionnaireServeurHttpTest {

namespace {

// A program folder with its application journal, today's lines of which the
// tests read.
class Gestionnaire : public ::testing::Test {
 protected:
  void SetUp() override {
    FixerHorloge(EncodeDate(2026, 12, 16) + EncodeTime(9, 0, 0, 0));
    Journal = std::make_unique<TJournalHttpPeriodiqueSimple>(
        u"Application", Dossier.CheminU("programme/Journaux/Application/.log"), true, false, false, 20, true);
    Journal->SetActif(true);
  }
  void TearDown() override {
    Journal.reset();
    LibererHorloge();
  }
  std::string Lignes() const { return Dossier.Lire("programme/Journaux/Application/2026-12-16.log"); }
  static size_t Compter(const std::string& ATexte, const std::string& AMotif) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
    return n;
  }

  DossierEssaiConfiguration Dossier;
  std::unique_ptr<TJournalHttpPeriodiqueSimple> Journal;
};

}  // namespace

TEST_F(Gestionnaire, ChangementsDEtatJournalises) {
  IPtr<TGestionnaireServeurHttp> gestion(new TGestionnaireServeurHttp());
  EXPECT_EQ(gestion->GetEtat(), EPS_DeconnecteDuServeur);
  EXPECT_NE(gestion->GetServiceWeb(), nullptr);
  const struct {
    uint8_t Etat;
    const char* Ligne;  // null: nothing written
  } cas[] = {
      {EPS_EnCoursDeSaisieDuLogin, "Changement d'état (EPS_DeconnecteDuServeur -> EPS_EnCoursDeSaisieDuLogin)"},
      {EPS_LoginSaisi, "Changement d'état (EPS_EnCoursDeSaisieDuLogin -> EPS_LoginSaisi)"},
      {EPS_LoginSaisi, nullptr},
      {200, "Changement d'état (EPS_LoginSaisi -> ???)"},
      {EPS_EnEdition, "Changement d'état (??? -> EPS_EnEdition)"},
      {15, "Changement d'état (EPS_EnEdition -> ???)"},
  };
  size_t lignes = 0;
  for (const auto& c : cas) {
    gestion->SetEtat(c.Etat);
    EXPECT_EQ(gestion->GetEtat(), c.Etat);
    if (c.Ligne != nullptr) {
      ++lignes;
      EXPECT_EQ(Compter(Lignes(), c.Ligne), 1u) << c.Ligne << "\n" << Lignes();
    }
    EXPECT_EQ(Compter(Lignes(), "Changement d'état"), lignes) << Lignes();
  }
}

TEST_F(Gestionnaire, LoginSaisiInterditLaSaisieDuDialogue) {
  IPtr<TGestionnaireServeurHttp> gestion(new TGestionnaireServeurHttp());
  TDlgVerificationMDP* dialogue = gestion->DialogueMotDePasse();
  ASSERT_NE(dialogue, nullptr);
  EXPECT_EQ(dialogue->Caption(), u"Connexion");
  gestion->SetEtat(EPS_EnCoursDeSaisieDuLogin);
  dialogue->Afficher();
  EXPECT_TRUE(dialogue->Visible());
  EXPECT_EQ(dialogue->Compte(), u"SPR");
  EXPECT_FALSE(dialogue->CompteModifiable());
  EXPECT_TRUE(dialogue->BtnOKEnabled() && dialogue->BtnCancelEnabled() && dialogue->EditMotDePasseEnabled() &&
              dialogue->Enabled());
  gestion->SetEtat(EPS_LoginSaisi);
  EXPECT_FALSE(dialogue->BtnOKEnabled());
  EXPECT_FALSE(dialogue->BtnCancelEnabled());
  EXPECT_FALSE(dialogue->EditMotDePasseEnabled());
  EXPECT_FALSE(dialogue->Enabled());
  EXPECT_TRUE(dialogue->Visible());
  // Freed: the states go on without it; whoever showed it is told.
  bool libere = false;
  dialogue->OnLiberation = [&libere] { libere = true; };
  gestion->LibererDialogueMotDePasse();
  EXPECT_TRUE(libere);
  gestion->AfficherDialogueMotDePasse(true, true);
  EXPECT_EQ(gestion->DialogueMotDePasse(), nullptr);
  gestion->SetEtat(EPS_EnCoursDeSaisieDuLogin);
  gestion->SetEtat(EPS_LoginSaisi);
  EXPECT_EQ(gestion->GetEtat(), EPS_LoginSaisi);
}

TEST_F(Gestionnaire, IdentiteParDefaut) {
  IPtr<TGestionnaireServeurHttp> gestion(new TGestionnaireServeurHttp());
  Chaine titre = u"x";
  Chaine compte;
  bool modifiable = true;
  const IPtr<IGestionVerificationMDPReseau> verification(gestion.get());
  verification->IdentiteParDefaut(titre, compte, modifiable);
  EXPECT_TRUE(titre.empty());
  EXPECT_EQ(compte, u"SPR");
  EXPECT_FALSE(modifiable);
}

// The whole path of a validation: the dialog's OK, the connection
// information, the state of the login entered, the data module told, the
// machine logging in; then the cancellation.
TEST_F(Gestionnaire, ValiderPuisAnnulerLaSaisie) {
  IPtr<TInformationsConnexion> infos(new TInformationsConnexion());
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationsConnexion::IID,
                                                     IPtr<IInterface>(infos->CommeInterface()));
  IPtr<TGestionnaireServeurHttp> gestion(new TGestionnaireServeurHttp());
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionServeurHttp::IID, IPtr<IInterface>(static_cast<IGestionServeurHttp*>(gestion.get())));
  IPtr<TFicheNetClient> fiche(new TFicheNetClient(nullptr));
  fiche->DelaiMessage = std::chrono::milliseconds(0);
  IPtr<TMachineAEtatsServeurHttp> machine(new TMachineAEtatsServeurHttp());
  machine->AfterConstruction();
  machine->ServiceForce = 0;
  machine->DeuxArgumentsForces = 0;
  TSingletonDictionnaireExtensions::AjouterExtension(
      {IMachineAEtatsServeurHttp::IID, IMachineAEtatsClientTarvik::IID, IMachineAEtatsClientMorvane::IID},
      IPtr<IInterface>(machine->CommeInterface()));
  bool fini = true;
  machine->Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(fiche.get())));
  machine->SurIdle(fini);
  // Connected, nobody to spare the entry: the dialog's turn.
  machine->PasserConnecte();
  machine->SurIdle(fini);
  EXPECT_EQ(gestion->GetEtat(), EPS_EnCoursDeSaisieDuLogin);
  // The machine showed the dialog, its input allowed; the window follows.
  int32_t changements = 0;
  gestion->DialogueMotDePasse()->OnChangement = [&changements] { ++changements; };
  machine->AfficherDialogueMotDePasse(true, true);
  EXPECT_TRUE(gestion->DialogueMotDePasse()->Visible());
  EXPECT_TRUE(gestion->DialogueMotDePasse()->BtnOKEnabled());
  EXPECT_EQ(changements, 1);
  machine->AfficherDialogueMotDePasse(false, false);
  EXPECT_FALSE(gestion->DialogueMotDePasse()->Visible());
  EXPECT_FALSE(gestion->DialogueMotDePasse()->EditMotDePasseEnabled());
  EXPECT_GE(changements, 2);
  gestion->DialogueMotDePasse()->OnChangement = nullptr;
  fiche->Client()->StatutDemande = DemandeConsult;

  TDlgVerificationMDP* dialogue = gestion->DialogueMotDePasse();
  dialogue->Afficher();
  dialogue->Valider(u"Motdepasse9");
  EXPECT_FALSE(dialogue->BtnOKEnabled());
  TypeLoginCrypte login{};
  TypeLoginCrypte loginEtendu{};
  TypeMotDePasseCrypte motDePasse{};
  TypeMotDePasseCrypte motDePasseEtendu{};
  infos->GetLogin(login);
  infos->GetMotDePasse(motDePasse);
  infos->GetLoginEtendu(loginEtendu);
  infos->GetMotDePasseEtendu(motDePasseEtendu);
  EXPECT_EQ(login.GetLogin(), u"INV");
  EXPECT_TRUE(motDePasse.GetMotDePasse().empty());
  EXPECT_EQ(loginEtendu.GetLogin(), u"SPR");
  EXPECT_EQ(motDePasseEtendu.GetMotDePasse(), u"MOTDEPASSE9");
  // The login entered, then the machine, told by the data module, logging
  // in as a guest.
  EXPECT_EQ(fiche->Client()->StatutDemande, DemandeInvite);
  EXPECT_EQ(gestion->GetEtat(), EPS_EnCoursDeLogin);
  const std::string lignes = Lignes();
  const size_t saisi = lignes.find("(EPS_EnCoursDeSaisieDuLogin -> EPS_LoginSaisi)");
  EXPECT_NE(saisi, std::string::npos) << lignes;
  EXPECT_NE(lignes.find("(EPS_LoginSaisi -> EPS_EnCoursDeLogin)", saisi), std::string::npos) << lignes;
  // The password reaches no journal.
  EXPECT_EQ(Compter(lignes, "MOTDEPASSE9"), 0u);
  EXPECT_EQ(Compter(lignes, "Motdepasse9"), 0u);

  // Given up: disconnected.
  dialogue->Annuler();
  EXPECT_EQ(gestion->GetEtat(), EPS_DeconnecteDuServeur);
  EXPECT_NE(Lignes().find("(EPS_EnCoursDeLogin -> EPS_DeconnecteDuServeur)"), std::string::npos);

  machine->Arreter();
  for (const TGUID& iid : {IMachineAEtatsServeurHttp::IID, IMachineAEtatsClientTarvik::IID,
                           IMachineAEtatsClientMorvane::IID, IGestionServeurHttp::IID, IInformationsConnexion::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(iid);
  const bool propres = ParametresClient::ParametresPropres();
  const bool sansFichier = ParametresClient::SansFichierPartage();
  ParametresClient::SetParametresPropres(false);
  ParametresClient::SetSansFichierPartage(false);
  fiche.reset();
  ParametresClient::SetParametresPropres(propres);
  ParametresClient::SetSansFichierPartage(sansFichier);
}

}  // namespace GestionnaireServeurHttpTest
