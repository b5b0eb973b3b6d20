// The connection dialog's window over its state: it follows every change of
// the state, hands its buttons to it, and never validates but by OK; then
// over the HTTP side's real manager, the link's data module and state
// machine, the main server's refusal of a wrong password.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "link/FicheNetClient.h"
#include "link/InformationsConnexion.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/MessagesAvecDelai.h"
#include "link/MkClient.h"
#include "link/ParametresClient.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/FicheVerificationMDP.h"
#include "ui/screens/LibelleEcran.h"
#include "web/Fiche_VerificationMDP.h"
#include "web/GestionnaireServeurHttp.h"

namespace FicheVerificationMDPTest {

namespace S = SimulationSaisie;

// What the dialog handed on.
class TVerificationEssai : public TObjetInterfacable, public IGestionVerificationMDPReseau {
 public:
  TVerificationEssai() : TObjetInterfacable(true) {}
  void IdentiteParDefaut(Chaine& ATitre, Chaine& ACompte, bool& ACompteModifiable) override {
    ATitre = Titre;
    ACompte = u"SPR";
    ACompteModifiable = Modifiable;
  }
  void ValiderSaisie(const Chaine& ACompte, const Chaine& AMotDePasse) override {
    Validations.push_back(VersUtf8(ACompte) + "/" + VersUtf8(AMotDePasse));
  }
  void AnnulerSaisie() override { ++Abandons; }
  Chaine Titre;
  bool Modifiable = false;
  std::vector<std::string> Validations;
  int32_t Abandons = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TVerificationEssai, IGestionVerificationMDPReseau>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

void Taper(TControl& AChamp, const Chaine& ATexte) {
  for (char16_t c : ATexte) {
    const char16_t majuscule = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
    S::Touche(AChamp, majuscule, {}, Chaine(1, c));
  }
}

class FenetreVerification : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    Verification = IPtr<TVerificationEssai>(new TVerificationEssai());
    Etat = std::make_unique<TDlgVerificationMDP>(u"Connexion");
    Etat->SetGestion(Verification.get());
    Fiche = TFicheVerificationMDP::CreerPour(*Etat);
    ASSERT_NE(Fiche, nullptr);
  }
  void TearDown() override {
    Etat.reset();
    KitEssai::TEssaiFenetres::TearDown();
  }
  // Whether the window takes input as the state says.
  void VerifierSaisie(bool AAutorisee) const {
    EXPECT_EQ(Fiche->Enabled(), AAutorisee);
    EXPECT_EQ(Fiche->BtnOK()->Enabled(), AAutorisee);
    EXPECT_EQ(Fiche->BtnCancel()->Enabled(), AAutorisee);
    EXPECT_EQ(Fiche->EditMotDePasse()->Enabled(), AAutorisee);
  }

  IPtr<TVerificationEssai> Verification;
  std::unique_ptr<TDlgVerificationMDP> Etat;
  TFicheVerificationMDP* Fiche = nullptr;
};

TEST_F(FenetreVerification, SuitLEtat) {
  // Made hidden, as the state is.
  EXPECT_FALSE(Fiche->Visible());
  EXPECT_EQ(Fiche->ClientWidth(), 216);
  EXPECT_EQ(Fiche->ClientHeight(), 137);
  EXPECT_TRUE(Fiche->Fermer());
  EXPECT_FALSE(Fiche->Aide());
  EXPECT_TRUE(Fiche->KeyPreview);
  EXPECT_EQ(Fiche->LUserName()->Caption(), u"Identifiant");
  EXPECT_TRUE(Fiche->LUserName()->Font().Style.Contient(fsBold));
  EXPECT_TRUE(Fiche->PUserName()->Font().Style.Contient(fsBold));

  // Shown by the state: its texts, the account not editable, input allowed.
  Etat->Afficher();
  EXPECT_TRUE(Fiche->Visible());
  EXPECT_EQ(Fiche->Caption(), u"Connexion");
  EXPECT_EQ(Fiche->LUserName()->Caption(), u"Identifiant de connexion :");
  EXPECT_EQ(Fiche->Label1()->Caption(), u"Mot de passe :");
  EXPECT_EQ(Fiche->BtnOK()->Caption(), u"Valider");
  EXPECT_EQ(Fiche->BtnCancel()->Caption(), u"Annuler");
  EXPECT_EQ(Fiche->PUserName()->Text(), u"SPR");
  EXPECT_FALSE(Fiche->PUserName()->Enabled());
  VerifierSaisie(true);
  // Right-aligned in the button row, OK before Cancel.
  EXPECT_EQ(Fiche->BtnCancel()->Left() + Fiche->BtnCancel()->Width(), Fiche->PanelBouton()->Width() - 8);
  EXPECT_LT(Fiche->BtnOK()->Left(), Fiche->BtnCancel()->Left());

  Etat->InterdireSaisie();
  VerifierSaisie(false);
  EXPECT_TRUE(Fiche->Visible());
  Etat->AutoriserSaisie();
  VerifierSaisie(true);
  Etat->Masquer();
  EXPECT_FALSE(Fiche->Visible());

  // A caption of the object behind replaces the form's; an editable
  // account is typed in capitals and handed on.
  Verification->Titre = u"Autre";
  Verification->Modifiable = true;
  Etat->Afficher();
  EXPECT_EQ(Fiche->Caption(), u"Autre");
  EXPECT_TRUE(Fiche->PUserName()->Enabled());
  Fiche->PUserName()->SetText(u"kee");
  EXPECT_EQ(Fiche->PUserName()->Text(), u"KEE");
  Taper(*Fiche->EditMotDePasse(), u"abc");
  Fiche->BtnOKClick();
  EXPECT_EQ(Verification->Validations, (std::vector<std::string>{"KEE/ABC"}));

  // The state freed first: the window lets go and hides.
  Etat.reset();
  EXPECT_EQ(Fiche->Etat(), nullptr);
  EXPECT_FALSE(Fiche->Visible());
}

TEST_F(FenetreVerification, OKValideUneFoisLeMotDePasseEnMajuscules) {
  Etat->Afficher();
  Taper(*Fiche->EditMotDePasse(), u"Secret9");
  EXPECT_EQ(Fiche->EditMotDePasse()->Text(), u"Secret9");
  // Enter in the field goes to OK, validating nothing.
  S::Touche(*Fiche->EditMotDePasse(), kToucheEntree, {}, u"\r");
  EXPECT_TRUE(Verification->Validations.empty());
  EXPECT_TRUE(Fiche->BtnOK()->Focused());
  S::Touche(*Fiche->BtnOK(), kToucheEntree, {}, u"\r");
  EXPECT_EQ(Verification->Validations, (std::vector<std::string>{"SPR/SECRET9"}));
  // The field emptied, the input forbidden until the state allows it.
  EXPECT_EQ(Fiche->EditMotDePasse()->Text(), u"");
  VerifierSaisie(false);
  EXPECT_EQ(Verification->Abandons, 0);
  // Shown again (a refused login): the field empty, input allowed.
  Etat->Afficher();
  VerifierSaisie(true);
  EXPECT_EQ(Fiche->EditMotDePasse()->Text(), u"");
}

// However the window is closed, the entry is given up and nothing is
// validated; Enter on the empty field only reaches OK.
TEST_F(FenetreVerification, AucuneSortieNeValide) {
  const struct {
    const char* Nom;
    void (*Sortie)(TFicheVerificationMDP&);
    int32_t Abandons;
  } cas[] = {
      {"Annuler", [](TFicheVerificationMDP& F) { S::Cliquer(*F.BtnCancel(), 10, 10); }, 1},
      {"Echap", [](TFicheVerificationMDP& F) { S::Touche(F, kToucheEchap); }, 1},
      {"Echap dans le champ", [](TFicheVerificationMDP& F) { S::Touche(*F.EditMotDePasse(), kToucheEchap); }, 1},
      {"croix", [](TFicheVerificationMDP& F) { F.BoutonFermerClick(); }, 1},
      {"fenetre fermee", [](TFicheVerificationMDP& F) { F.Close(); }, 1},
      {"Entree sur le champ vide",
       [](TFicheVerificationMDP& F) { S::Touche(*F.EditMotDePasse(), kToucheEntree, {}, u"\r"); }, 0},
  };
  for (const auto& c : cas) {
    Verification->Abandons = 0;
    Etat->Afficher();
    Taper(*Fiche->EditMotDePasse(), u"faux");
    if (c.Abandons == 0) Fiche->EditMotDePasse()->SetText(Chaine());
    c.Sortie(*Fiche);
    EXPECT_TRUE(Verification->Validations.empty()) << c.Nom;
    EXPECT_EQ(Verification->Abandons, c.Abandons) << c.Nom;
    if (c.Abandons > 0) EXPECT_EQ(Fiche->EditMotDePasse()->Text(), u"") << c.Nom;
    Etat->Masquer();
  }
  // While a login is under way, closing the window gives nothing up.
  Verification->Abandons = 0;
  Etat->Afficher();
  Etat->InterdireSaisie();
  Fiche->Close();
  EXPECT_EQ(Verification->Abandons, 0);
}

// ---- over the HTTP side's manager and the link

// Every box recorded, none shown.
std::vector<std::string> GBoites;

void EnregistrerBoiteDelai(const Chaine& AMessage, const Chaine& ATitre, int32_t, TypeGenreBoiteMessage,
                           TypeBoutonsBoiteMessage, int32_t, bool) {
  GBoites.push_back(VersUtf8(ATitre + u"|" + AMessage));
}

int32_t EnregistrerBoite(bool, const Chaine& AMessage, const Chaine& ATitre, TypeGenreBoiteMessage AGenre,
                         TypeBoutonsBoiteMessage, TControl*, int32_t, int32_t, int32_t, bool, bool) {
  GBoites.push_back(VersUtf8(ATitre + u"|" + AMessage));
  return MKMessagesAvecDelai::ReponseParDefaut(AGenre);
}

std::set<std::string> Fichiers(const std::string& ADossier) {
  std::set<std::string> fichiers;
  for (const auto& f : std::filesystem::recursive_directory_iterator(ADossier))
    if (f.is_regular_file()) fichiers.insert(f.path().string() + ":" + std::to_string(f.file_size()));
  return fichiers;
}

TEST_F(FenetreVerification, MotDePasseRefuseParLeServeurPrincipal) {
  Etat.reset();
  DossierEssaiConfiguration dossier;
  const auto routine = MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox;
  const auto routineDelai = MKMessagesAvecDelai::RoutineAfficherMessageAvecDelai;
  MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = &EnregistrerBoite;
  MKMessagesAvecDelai::RoutineAfficherMessageAvecDelai = &EnregistrerBoiteDelai;
  GBoites.clear();
  IPtr<TInformationsConnexion> infos(new TInformationsConnexion());
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationsConnexion::IID,
                                                     IPtr<IInterface>(infos->CommeInterface()));
  IPtr<TGestionnaireServeurHttp> gestion(new TGestionnaireServeurHttp());
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionServeurHttp::IID, IPtr<IInterface>(static_cast<IGestionServeurHttp*>(gestion.get())));
  Fiche->SetEtat(gestion->DialogueMotDePasse());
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
  EXPECT_FALSE(Fiche->Visible());
  // Connected, nobody to spare the entry: the machine shows the window.
  machine->PasserConnecte();
  machine->SurIdle(fini);
  ASSERT_TRUE(Fiche->Visible());
  VerifierSaisie(true);
  EXPECT_EQ(Fiche->PUserName()->Text(), u"SPR");
  const std::set<std::string> avant = Fichiers(dossier.Chemin(""));

  Taper(*Fiche->EditMotDePasse(), u"mauvais7");
  S::Cliquer(*Fiche->BtnOK(), 10, 10);
  VerifierSaisie(false);
  EXPECT_EQ(gestion->GetEtat(), EPS_EnCoursDeLogin);
  // The main server answers that the password is wrong.
  fiche->Client()->SurReponseLogin(fiche->Client(), 1, 0, 0, 0, NonAutorise, MotDePasseIncorrect);
  machine->SurIdle(fini);
  // The link's refusal, then the window again, empty and open to input.
  ASSERT_EQ(GBoites.size(), 1u);
  EXPECT_NE(GBoites[0].find("Accès à la base impossible"), std::string::npos) << GBoites[0];
  EXPECT_TRUE(Fiche->Visible());
  VerifierSaisie(true);
  EXPECT_EQ(Fiche->EditMotDePasse()->Text(), u"");
  EXPECT_EQ(gestion->GetEtat(), EPS_EnCoursDeSaisieDuLogin);
  // Nothing saved, and the password shown nowhere.
  EXPECT_EQ(Fichiers(dossier.Chemin("")), avant);
  for (const std::string& b : GBoites) {
    EXPECT_EQ(b.find("MAUVAIS7"), std::string::npos);
    EXPECT_EQ(b.find("mauvais7"), std::string::npos);
  }
  // Given up from the window: disconnected, the window hidden.
  S::Touche(*Fiche, kToucheEchap);
  EXPECT_EQ(gestion->GetEtat(), EPS_DeconnecteDuServeur);
  machine->SurIdle(fini);
  EXPECT_FALSE(Fiche->Visible());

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
  gestion = nullptr;
  EXPECT_EQ(Fiche->Etat(), nullptr);
  MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = routine;
  MKMessagesAvecDelai::RoutineAfficherMessageAvecDelai = routineDelai;
}

}  // namespace FicheVerificationMDPTest
