// The security settings frame over the real publication manager (its
// parameter file in a program folder of the test's own) and the product's
// blacklist, the browser's opener and the beep replaced by recorders, the
// boxes recorded instead of shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/MessagesAvecDelai.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/OuvertureAdresses.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "ui/kit/BipSonore.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/GroupBoxCheckBox.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinListe.h"
#include "ui/kit/SkinPanelTitre.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/EcnHttpParametresSecurite.h"
#include "ui/screens/EcnPrincipalServeurHttp.h"
#include "ui/screens/LibelleEcran.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/ServicesEchangeWeb.h"
#include "web/VlmHttpBlackListServeurHttp.h"
#include "web/tests/PersistanceEssai.h"

namespace EcnHttpParametresSecuriteTest {

namespace S = SimulationSaisie;

const char* const kFichier = "programme/Serveur.xcfg";

struct TBoite {
  Chaine Message;
  TypeGenreBoiteMessage Genre;
};
std::vector<TBoite>* GBoites = nullptr;

int32_t BoiteEnregistree(bool, const Chaine& AMessage, const Chaine&, TypeGenreBoiteMessage AGenre,
                         TypeBoutonsBoiteMessage, TControl*, int32_t, int32_t, int32_t, bool, bool) {
  if (GBoites != nullptr) GBoites->push_back({AMessage, AGenre});
  return MKMessagesAvecDelai::ReponseParDefaut(AGenre);
}

class CadreSecurite : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    Persistance = IPtr<TPersistanceEssai>(new TPersistanceEssai(Dossier.CheminU(kFichier), false));
    Contexte.Persistance = IPtr<IPersistanceParametresApplicatif>(Persistance.get());
    FRoutine = MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox;
    GBoites = &Boites;
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = &BoiteEnregistree;
    FixerOuvreurAdresses([this](const std::string& AUrl) {
      Adresses.push_back(AUrl);
      return true;
    });
    FixerBip([this] { ++Bips; });
  }
  void TearDown() override {
    delete Hote;
    Hote = nullptr;
    ServicesEchangeWeb() = TServicesEchangeWeb();
    BlackList.reset();
    FixerBip({});
    FixerOuvreurAdresses({});
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = FRoutine;
    GBoites = nullptr;
    KitEssai::TEssaiFenetres::TearDown();
  }
  void EcrireSecurite(const std::string& ASecurite) {
    Dossier.Ecrire(kFichier,
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"21.0.0.15\">"
                   "<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>8080</PORT><SECURITE>" +
                       ASecurite + "</SECURITE></PARAMETRESPUBLICATION></ROOT>");
    Persistance->Charger();
  }
  // The manager and the program's blacklist over it, then the frame in a
  // window, as the main window holds it.
  void Ouvrir(bool APublie = false) {
    Gestion = IPtr<TAdminGestionPublicationServeurHttp>(new TAdminGestionPublicationServeurHttp(Contexte));
    BlackList = std::make_unique<TVlmHttpBlackListServeurHttp>(
        [this] { return Gestion->ListeIPAdressesPrivilegiees(); }, [] { return std::vector<Chaine>(); });
    ServicesEchangeWeb().BlackList = BlackList.get();
    Gestion->SetPublicationActive(APublie);
    Hote = new TMKSkinFormArrondie(nullptr);
    // Escape is the in-place edit's here, not the window's.
    Hote->OnKeyDown = nullptr;
    Cadre = TFicheParametresSecurite::Creer(Hote, Hote, IPtr<IGestionPublicationServeurHttp>(Gestion.get()));
    Hote->SetClientWidth(Cadre->Width());
    Hote->SetClientHeight(Cadre->Height());
    Hote->Show();
    S::TraiterEvenements();
  }
  TMKSkinListe& Liste() const { return *Cadre->ListeAdressesPrivilegiees(); }
  // The addresses as the list shows them.
  std::vector<Chaine> Lignes() const {
    std::vector<Chaine> lignes;
    for (int32_t row = Liste().FixedRows(); row < Liste().RowCount(); ++row) lignes.push_back(Liste().TexteCellule(0, row));
    return lignes;
  }
  // ATexte typed in the in-place input over ARow, then AFin pressed.
  void Saisir(int32_t ARow, const Chaine& ATexte, int32_t AFin = kToucheEntree) {
    bool saisie = false;
    PosterSurThreadPrincipal([&] {
      TMKbsSkinEdit* edition = Liste().EditeurEnPlace();
      ASSERT_NE(edition, nullptr);
      EXPECT_EQ(edition->MaxLength(), 15);
      saisie = true;
      edition->SetText(ATexte);
      S::Touche(*edition, AFin);
    });
    Cadre->SaisirAdressePrivilegiee(ARow);
    EXPECT_TRUE(saisie);
  }
  // Clicks the title check box of AGroupe, as the user does.
  static void CliquerTitre(TMKCustomCheckBoxGroupBox& AGroupe) {
    const TPoint origine = AGroupe.OrigineClient();
    const TRect r = AGroupe.RectCheckBox();
    S::Cliquer(AGroupe, origine.X + r.Left + 20, origine.Y + r.Top + r.Height() / 2);
  }
  Chaine Stocke() const { return DepuisUtf8(Dossier.Lire(kFichier)); }

  MKMessagesAvecDelai::TRoutineAfficherMessageNCheckBox FRoutine = nullptr;
  DossierEssaiConfiguration Dossier;
  IPtr<TPersistanceEssai> Persistance;
  TypeContextePublicationServeurHttp Contexte;
  IPtr<TAdminGestionPublicationServeurHttp> Gestion;
  std::unique_ptr<TVlmHttpBlackListServeurHttp> BlackList;
  TFicheParametresSecurite* Cadre = nullptr;
  TMKSkinFormArrondie* Hote = nullptr;
  std::vector<TBoite> Boites;
  std::vector<std::string> Adresses;
  int32_t Bips = 0;
};

TEST_F(CadreSecurite, TextesEtControles) {
  Ouvrir();
  EXPECT_EQ(Cadre->PanelTitre()->Caption(), u"Paramètres de sécurité");
  EXPECT_EQ(Cadre->GroupBoxIP()->Caption(), u"Suspendre la connexion des adresses IP suspectes ");
  EXPECT_EQ(Cadre->GroupBoxProxy()->Caption(), u"Interdire la connexion via des proxys publics");
  EXPECT_EQ(Cadre->LabelProxy()->Caption(),
            u"Un proxy public permet à un internaute de se connecter en cachant son adresse IP, il utilise celle du "
            u"proxy public.");
  EXPECT_EQ(Cadre->LabelDuree()->Caption(), u"La connexion des adresses suspectes sera suspendue pendant");
  EXPECT_EQ(Cadre->ButtonNbreSuspension()->Caption(), u"Nombre de tentatives d'authentification avant suspension");
  EXPECT_EQ(Cadre->LabelAdressesPrivilegiees()->Caption(), u"Liste des adresses IP privilégiées");
  EXPECT_EQ(Cadre->ComboBoxInterdireIP()->Items(),
            (std::vector<Chaine>{u"1 minute", u"5 minutes", u"10 minutes", u"30 minutes", u"1 heure", u"12 heures",
                                 u"1 jour"}));
  EXPECT_EQ(Cadre->ComboNbreTentativeAvantSuspension1()->Items(),
            (std::vector<Chaine>{u"2 tentatives", u"3 tentatives", u"4 tentatives", u"5 tentatives", u"6 tentatives",
                                 u"7 tentatives", u"8 tentatives"}));
  EXPECT_EQ(Cadre->CheckBoxLog()->Caption(), u"Conserver dans un fichier journalier l'historique des saisies.");
  EXPECT_FALSE(Cadre->CheckBoxLog()->Visible());
  EXPECT_EQ(Cadre->MKbsSkinButtonViderListeIPSuspendues1()->Caption(), u"Débloquer les IP suspendues");
  EXPECT_EQ(Cadre->ButtonIP()->Caption(), u"Consulter la liste des 500 dernières IP connectées");
  EXPECT_EQ(Cadre->ButtonUtilisateur()->Caption(), u"Consulter la liste des utilisateurs en cours");
  // The list: one column, its title, the creation line.
  ASSERT_EQ(Liste().ColCount(), 1);
  EXPECT_EQ(Liste().Colonne(0).Nom, u"ColAdressesPrivilegiees");
  EXPECT_EQ(Liste().TexteCellule(0, 0), u"Adresse IP");
  EXPECT_EQ(Liste().LibelleCreationLong(), u"Cliquez ici pour ajouter une adresse IP");
  EXPECT_EQ(Liste().LibelleCreation(), u"Nouvelle");
  EXPECT_EQ(Liste().LargeurColonne(u"ColAdressesPrivilegiees"), Liste().ClientWidth());
  EXPECT_EQ(Liste().BoutonPoubelle().Hint(), u"Supprimer l'adresse IP sélectionnée");
  ASSERT_NE(Cadre->MenuListeAdresses(), nullptr);
  ASSERT_EQ(Cadre->MenuListeAdresses()->Items().Count(), 1);
  EXPECT_EQ(Cadre->MenuListeAdresses()->Items().Items(0)->Caption, TQeLStringList::LibelleSuppression());
  EXPECT_EQ(Liste().PopupMenu, Cadre->MenuListeAdresses());
  // A fresh configuration: suspension on, 1 minute, 4 attempts, proxies
  // refused, no journal of the inputs.
  EXPECT_TRUE(Cadre->GroupBoxIP()->CBChecked());
  EXPECT_EQ(Cadre->ComboBoxInterdireIP()->ItemIndex(), 0);
  EXPECT_EQ(Cadre->ComboNbreTentativeAvantSuspension1()->ItemIndex(), 2);
  EXPECT_TRUE(Cadre->GroupBoxProxy()->CBChecked());
  EXPECT_FALSE(Cadre->CheckBoxLog()->Checked());
  // The security button of the main window opens this frame.
  EXPECT_EQ(TFicheServeurHttp::FabriqueCadre(TypeCadreBandeau::CB_Securite), &TFicheParametresSecurite::Construire);
  EXPECT_EQ(TFicheParametresSecurite::NombreTentativesDePosition(6), 8);
  EXPECT_EQ(TFicheParametresSecurite::PositionDeNombreTentatives(4), 2);
}

TEST_F(CadreSecurite, SelectionsDesValeursStockees) {
  struct TCas {
    const char* Nom;
    const char* Securite;
    int32_t Duree;
    int32_t Tentatives;
    bool Suspension;
    int32_t Stockees;
  };
  const TCas cas[] = {
      {"4 tentatives, 30 minutes", "<QUARANTAINEIPSUSPECTE>1</QUARANTAINEIPSUSPECTE><DUREEQUARANTAINEIPSUSPECTE>3"
                                   "</DUREEQUARANTAINEIPSUSPECTE><NOMBRETENTATIVESAVANTBLACKLISTAGE>4"
                                   "</NOMBRETENTATIVESAVANTBLACKLISTAGE>",
       3, 2, true, 4},
      {"8 tentatives, 1 jour", "<DUREEQUARANTAINEIPSUSPECTE>6</DUREEQUARANTAINEIPSUSPECTE>"
                               "<NOMBRETENTATIVESAVANTBLACKLISTAGE>8</NOMBRETENTATIVESAVANTBLACKLISTAGE>",
       6, 6, true, 8},
      // Outside the lists: no selection until the user chooses one.
      {"9 tentatives, position 7", "<QUARANTAINEIPSUSPECTE>0</QUARANTAINEIPSUSPECTE><DUREEQUARANTAINEIPSUSPECTE>7"
                                   "</DUREEQUARANTAINEIPSUSPECTE><NOMBRETENTATIVESAVANTBLACKLISTAGE>9"
                                   "</NOMBRETENTATIVESAVANTBLACKLISTAGE>",
       -1, -1, false, 9},
      {"1 tentative", "<NOMBRETENTATIVESAVANTBLACKLISTAGE>1</NOMBRETENTATIVESAVANTBLACKLISTAGE>", 0, -1, true, 1},
  };
  for (const TCas& c : cas) {
    EcrireSecurite(c.Securite);
    Ouvrir();
    EXPECT_EQ(Cadre->ComboBoxInterdireIP()->ItemIndex(), c.Duree) << c.Nom;
    EXPECT_EQ(Cadre->ComboNbreTentativeAvantSuspension1()->ItemIndex(), c.Tentatives) << c.Nom;
    EXPECT_EQ(Cadre->GroupBoxIP()->CBChecked(), c.Suspension) << c.Nom;
    EXPECT_EQ(Cadre->ComboBoxInterdireIP()->Enabled(), c.Suspension) << c.Nom;
    EXPECT_EQ(Cadre->ComboNbreTentativeAvantSuspension1()->Enabled(), c.Suspension) << c.Nom;
    // Showing the stored values changes none of them.
    EXPECT_EQ(Gestion->GetNbrTentativesAvantBlacklist(), c.Stockees) << c.Nom;
    delete Hote;
    Hote = nullptr;
  }
}

TEST_F(CadreSecurite, LaSuspensionCommandeSesDeuxListes) {
  EcrireSecurite("<DUREEQUARANTAINEIPSUSPECTE>2</DUREEQUARANTAINEIPSUSPECTE>"
                 "<NOMBRETENTATIVESAVANTBLACKLISTAGE>5</NOMBRETENTATIVESAVANTBLACKLISTAGE>");
  Ouvrir();
  CliquerTitre(*Cadre->GroupBoxIP());
  EXPECT_FALSE(Cadre->GroupBoxIP()->CBChecked());
  EXPECT_FALSE(Cadre->ComboBoxInterdireIP()->Enabled());
  EXPECT_FALSE(Cadre->ComboNbreTentativeAvantSuspension1()->Enabled());
  EXPECT_FALSE(Gestion->GetQuarantaineIPSuspecte());
  EXPECT_NE(Stocke().find(u"<QUARANTAINEIPSUSPECTE>0</QUARANTAINEIPSUSPECTE>"), Chaine::npos);
  EXPECT_FALSE(BlackList->FQuarantaineIPSuspecte);
  // Checked again: both lists back with their selections.
  CliquerTitre(*Cadre->GroupBoxIP());
  EXPECT_TRUE(Cadre->ComboBoxInterdireIP()->Enabled());
  EXPECT_TRUE(Cadre->ComboNbreTentativeAvantSuspension1()->Enabled());
  EXPECT_EQ(Cadre->ComboBoxInterdireIP()->ItemIndex(), 2);
  EXPECT_EQ(Cadre->ComboNbreTentativeAvantSuspension1()->ItemIndex(), 3);
  EXPECT_TRUE(Gestion->GetQuarantaineIPSuspecte());
  EXPECT_TRUE(BlackList->FQuarantaineIPSuspecte);
  // The proxies' box and the hidden journal box store their own keys.
  CliquerTitre(*Cadre->GroupBoxProxy());
  EXPECT_FALSE(Gestion->GetQuarantaineProxySuspect());
  EXPECT_NE(Stocke().find(u"<QUARANTAINEPROXYSUSPECT>0</QUARANTAINEPROXYSUSPECT>"), Chaine::npos);
  Cadre->CheckBoxLog()->SetChecked(true);
  EXPECT_TRUE(Gestion->GetConserverFichierSaisie());
  EXPECT_NE(Stocke().find(u"<CONSERVERFICHIERSAISIE>1</CONSERVERFICHIERSAISIE>"), Chaine::npos);
}

TEST_F(CadreSecurite, LesListesStockentLeChoix) {
  Ouvrir();
  TMKbsSkinComboBox& tentatives = *Cadre->ComboNbreTentativeAvantSuspension1();
  TMKbsSkinComboBox& duree = *Cadre->ComboBoxInterdireIP();
  // The user goes down the attempts list to its last item, "8 tentatives".
  for (int i = 0; i < 4; ++i) S::Touche(tentatives, kToucheBas);
  EXPECT_EQ(tentatives.Text(), u"8 tentatives");
  EXPECT_EQ(Gestion->GetNbrTentativesAvantBlacklist(), 8);
  EXPECT_NE(Stocke().find(u"<NOMBRETENTATIVESAVANTBLACKLISTAGE>8</NOMBRETENTATIVESAVANTBLACKLISTAGE>"), Chaine::npos);
  EXPECT_EQ(BlackList->FNombreDeTentativesAvantBlacklistage, 8);
  S::Touche(duree, kToucheBas);
  S::Touche(duree, kToucheBas);
  EXPECT_EQ(duree.Text(), u"10 minutes");
  EXPECT_EQ(Gestion->GetDureeQuarantaineIPSuspecte(), 2);
  EXPECT_EQ(BlackList->FDureeQuarantaineIPSuspecte, 2);
}

TEST_F(CadreSecurite, PagesDuServeurSelonLePort) {
  struct TCas {
    const char* Port;
    const char* Utilisateurs;
    const char* IP;
  };
  for (const TCas& c : {TCas{"8080", "http://localhost:8080/connexionencours.html",
                             "http://localhost:8080/blacklistencours.html"},
                        TCas{"80", "http://localhost/connexionencours.html", "http://localhost/blacklistencours.html"},
                        TCas{"080", "http://localhost:080/connexionencours.html",
                             "http://localhost:080/blacklistencours.html"}}) {
    Ouvrir(true);
    Gestion->SetPort(DepuisUtf8(c.Port));
    Adresses.clear();
    S::Cliquer(*Cadre->ButtonUtilisateur(), 5, 5);
    S::Cliquer(*Cadre->ButtonIP(), 5, 5);
    EXPECT_EQ(Adresses, (std::vector<std::string>{c.Utilisateurs, c.IP})) << c.Port;
    EXPECT_EQ(TFicheParametresSecurite::ConstruireUrlLocale(DepuisUtf8(c.Port), "connexionencours.html"),
              c.Utilisateurs);
    delete Hote;
    Hote = nullptr;
  }
  // Stopped, the server has no pages to show: both buttons are disabled.
  Ouvrir(false);
  Adresses.clear();
  EXPECT_FALSE(Cadre->ButtonUtilisateur()->Enabled());
  EXPECT_FALSE(Cadre->ButtonIP()->Enabled());
  // A browser that cannot be started says nothing.
  FixerOuvreurAdresses([](const std::string&) { return false; });
  Gestion->SetPublicationActive(true);
  Cadre->Actualiser();
  S::Cliquer(*Cadre->ButtonUtilisateur(), 5, 5);
  EXPECT_TRUE(Boites.empty());
}

TEST_F(CadreSecurite, DebloquerVideLaBlacklist) {
  Ouvrir(true);
  Gestion->SetNbrTentativesAvantBlacklist(5);
  for (const char* adresse : {"192.0.2.1", "192.0.2.2"})
    BlackList->AjouterEvenementSurBlackList(TypeClientBlackList{DepuisUtf8(adresse), Chaine()},
                                            E_A_AuthentificationRefuse);
  ASSERT_EQ(BlackList->NombreEnregistrements(), 2u);
  const Chaine stocke = Stocke();
  S::Cliquer(*Cadre->MKbsSkinButtonViderListeIPSuspendues1(), 5, 5);
  EXPECT_EQ(BlackList->NombreEnregistrements(), 0u);
  // No question asked, and the settings stay as they are.
  EXPECT_TRUE(Boites.empty());
  EXPECT_EQ(Stocke(), stocke);
  EXPECT_EQ(BlackList->FNombreDeTentativesAvantBlacklistage, 5);
  // Without a blacklist, nothing happens.
  ServicesEchangeWeb().BlackList = nullptr;
  EXPECT_NO_THROW(Cadre->MKbsSkinButtonViderListeIPSuspendues1Click());
}

TEST_F(CadreSecurite, AjoutModificationEtRefusDesAdresses) {
  Ouvrir();
  ASSERT_EQ(Liste().FixedRows(), 2);
  const int32_t creation = Liste().LigneCreation();
  ASSERT_EQ(creation, 1);
  EXPECT_EQ(Liste().TexteCellule(0, creation), u"Cliquez ici pour ajouter une adresse IP");
  // Added, formatted, kept sorted; the line of the address selected.
  Saisir(creation, u"10.0.0.9");
  Saisir(creation, u" 10.0.0.2 ");
  EXPECT_EQ(Lignes(), (std::vector<Chaine>{u"10.0.0.2", u"10.0.0.9"}));
  EXPECT_EQ(Liste().ElementSelectionne(), 1);
  EXPECT_TRUE(Liste().BoutonPoubelle().Enabled());
  EXPECT_EQ(Gestion->ListeIPAdressesPrivilegiees(), (std::vector<Chaine>{u"10.0.0.2", u"10.0.0.9"}));
  const Chaine stockees = Stocke();
  ASSERT_NE(stockees.find(u"<IP>10.0.0.2</IP>"), Chaine::npos);
  EXPECT_LT(stockees.find(u"<IP>10.0.0.2</IP>"), stockees.find(u"<IP>10.0.0.9</IP>"));
  // The blacklist read the list again.
  EXPECT_TRUE(BlackList->AdressesPrivilegiees().Contient(u"10.0.0.9"));
  EXPECT_EQ(Bips, 0);
  EXPECT_TRUE(Boites.empty());
  // Refused: a beep and the box; nothing stored, the list as it was.
  struct TCas {
    const char* Nom;
    int32_t Row;
    const char16_t* Texte;
    const char16_t* Message;
  };
  const TCas refus[] = {
      {"invalide", creation, u"300.1.1.1", u"Cette adresse IP n'est pas valide !"},
      {"texte", creation, u"serveur", u"Cette adresse IP n'est pas valide !"},
      {"vide", creation, u"", u"Cette adresse IP n'est pas valide !"},
      {"doublon", creation, u"10.0.0.9", u"Cette adresse IP est déjà dans la liste !"},
      {"modification invalide", 2, u"10.0.0.300", u"Cette adresse IP n'est pas valide !"},
      {"modification en doublon", 2, u"10.0.0.9", u"Cette adresse IP est déjà dans la liste !"},
  };
  const Chaine stocke = Stocke();
  for (const TCas& c : refus) {
    Bips = 0;
    Boites.clear();
    Saisir(c.Row, c.Texte);
    EXPECT_EQ(Bips, 1) << c.Nom;
    ASSERT_EQ(Boites.size(), 1u) << c.Nom;
    EXPECT_EQ(Boites[0].Message, Chaine(c.Message)) << c.Nom;
    EXPECT_EQ(Boites[0].Genre, GBM_Information) << c.Nom;
    EXPECT_EQ(Lignes(), (std::vector<Chaine>{u"10.0.0.2", u"10.0.0.9"})) << c.Nom;
    EXPECT_EQ(Stocke(), stocke) << c.Nom;
  }
  // Escape or Tab validate nothing.
  Boites.clear();
  Saisir(creation, u"10.0.0.5", kToucheEchap);
  Saisir(creation, u"10.0.0.5", kToucheTab);
  EXPECT_EQ(Lignes(), (std::vector<Chaine>{u"10.0.0.2", u"10.0.0.9"}));
  EXPECT_TRUE(Boites.empty());
  // A modification replaces the address, sorted again.
  Saisir(2, u"10.0.0.10");
  EXPECT_EQ(Lignes(), (std::vector<Chaine>{u"10.0.0.10", u"10.0.0.9"}));
  EXPECT_EQ(Liste().ElementSelectionne(), 1);
  EXPECT_FALSE(BlackList->AdressesPrivilegiees().Contient(u"10.0.0.2"));
  // Given back unchanged, it stays as it is, without a box.
  Saisir(2, u"10.0.0.10");
  EXPECT_TRUE(Boites.empty());
  EXPECT_EQ(Lignes(), (std::vector<Chaine>{u"10.0.0.10", u"10.0.0.9"}));
  // The ghost of a dragged line is its address.
  EXPECT_EQ(Cadre->ListeAdressesPrivilegieesSurAccederInfoFantome(3), u"10.0.0.9");
}

TEST_F(CadreSecurite, SuppressionDesAdresses) {
  Ouvrir();
  for (const char16_t* adresse : {u"10.0.0.1", u"10.0.0.2", u"10.0.0.3", u"10.0.0.4"})
    Gestion->AjouterIPAdressePrivilegiee(adresse);
  Cadre->Actualiser();
  ASSERT_EQ(Lignes().size(), 4u);
  // Nothing selected: the trash button is disabled, the command too.
  EXPECT_FALSE(Liste().BoutonPoubelle().Enabled());
  EXPECT_FALSE(Cadre->MenuListeAdresses()->Items().Items(0)->Enabled);
  // The trash button, the menu's command and the Delete key each remove
  // the selected line without a question.
  Liste().SelectionnerElement(2);
  EXPECT_TRUE(Liste().BoutonPoubelle().Enabled());
  Cadre->ListeAdressePrivilegieesBoutonPoubelleClick();
  EXPECT_EQ(Lignes(), (std::vector<Chaine>{u"10.0.0.1", u"10.0.0.3", u"10.0.0.4"}));
  Liste().SelectionnerElement(3);
  EXPECT_TRUE(Cadre->MenuListeAdresses()->Items().Items(0)->Enabled);
  Cadre->MenuListeAdresses()->Items().Items(0)->OnClick();
  EXPECT_EQ(Lignes(), (std::vector<Chaine>{u"10.0.0.1", u"10.0.0.3"}));
  Liste().SelectionnerElement(1);
  S::Touche(Liste(), kToucheSuppr);
  EXPECT_EQ(Lignes(), (std::vector<Chaine>{u"10.0.0.3"}));
  EXPECT_TRUE(Boites.empty());
  EXPECT_EQ(Gestion->ListeIPAdressesPrivilegiees(), (std::vector<Chaine>{u"10.0.0.3"}));
  EXPECT_FALSE(BlackList->AdressesPrivilegiees().Contient(u"10.0.0.1"));
  EXPECT_FALSE(Liste().BoutonPoubelle().Enabled());
}

TEST_F(CadreSecurite, PublieLaListeEstEnLectureSeule) {
  Ouvrir();
  Gestion->AjouterIPAdressePrivilegiee(u"10.0.0.1");
  Gestion->SetPublicationActive(true);
  Cadre->Actualiser();
  EXPECT_EQ(Liste().FixedRows(), 1);
  EXPECT_EQ(Liste().LigneCreation(), -1);
  EXPECT_EQ(Lignes(), (std::vector<Chaine>{u"10.0.0.1"}));
  EXPECT_FALSE(Liste().AvecSelection());
  Liste().SelectionnerElement(1);
  EXPECT_EQ(Liste().ElementSelectionne(), 0);
  EXPECT_FALSE(Liste().BoutonPoubelle().Enabled());
  // Nothing edits it: no input, no deletion.
  Cadre->SaisirAdressePrivilegiee(1);
  EXPECT_EQ(Liste().EditeurEnPlace(), nullptr);
  Cadre->ListeAdressesPrivilegieesSurSuppression(1);
  EXPECT_EQ(Gestion->ListeIPAdressesPrivilegiees(), (std::vector<Chaine>{u"10.0.0.1"}));
  // The consultation buttons work; the settings of the blacklist stay
  // live.
  EXPECT_TRUE(Cadre->ButtonIP()->Enabled());
  EXPECT_TRUE(Cadre->ButtonUtilisateur()->Enabled());
  EXPECT_TRUE(Cadre->ComboNbreTentativeAvantSuspension1()->Enabled());
  // Stopped again: editable, with its creation line.
  Gestion->SetPublicationActive(false);
  Cadre->Actualiser();
  EXPECT_EQ(Liste().FixedRows(), 2);
  EXPECT_EQ(Liste().LigneCreation(), 1);
  EXPECT_EQ(Lignes(), (std::vector<Chaine>{u"10.0.0.1"}));
  EXPECT_FALSE(Cadre->ButtonIP()->Enabled());
}

}  // namespace EcnHttpParametresSecuriteTest
