// The options editor on Qt's off-screen platform: the direct-mode screen
// over the eight option records (combo box, buttons, columns, widening,
// editing, bold rows, defaults, save and delete), one wrapper without the
// combo box, widths shared by the screens of the program, typing in the
// grid, and the modal example screen of "Exemple".
#include "ui/kit/FicheParametrageMorvane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "datacore/tests/NetBaseEssai.h"
#include "foundation/ObjRegistre.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "shell/OptionsJeuxDeTests.h"
#include "shell/OptionsLibrairies.h"
#include "shell/OptionsProduits.h"
#include "shell/OptionsWrappers.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/FrameSaisieDiverse.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/ParametrageOptions.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/BoutonsDialogue.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinListe.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/tests/KitEssai.h"

namespace FicheParametrageMorvaneTest {

namespace {

namespace S = SimulationSaisie;
namespace P = ParametrageOptions;
using TEcran = TMKFicheParametrageMorvane;

// The eight wrappers in the order the server's main window gives them.
std::vector<TOptionsWrapper*> LesHuit() {
  return {new TOptionsWrapperVIRAMEL(),
          new TOptionsWrapperServeurHttp(),
          new TOptionsWrapperImpressionVIRAMEL(),
          new TOptionsWrapperCommunProduits(),
          new TOptionsWrapperCommunProduitsFichiersInternet(),
          new TOptionsWrapperCommunProduitsServeurHttp(),
          new TOptionsWrapperTarvik(),
          new TOptionsWrapperLibrairies()};
}

void RemettreLesOptions() {
  GOptionsLibrairies = cOptionsLibrairiesDefaut;
  GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut;
  GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
  GOptionsTest = cOptionsTestDefaut;
}

class FicheParametrageMorvaneEssai : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    RemettreLesOptions();
    P::ReinitialiserLargeursColonnes();
  }
  void TearDown() override {
    TEcran::ApresAffichage = nullptr;
    KitEssai::TEssaiFenetres::TearDown();
    RemettreLesOptions();
    P::ReinitialiserLargeursColonnes();
  }
  static int32_t Ligne(const TOptionsWrapper& AWrapper, const Chaine& AChemin) {
    for (int32_t i = 0; i < AWrapper.GetNbOptions(); ++i)
      if (AWrapper.GetNomOptionNumero(i) == AChemin) return i + 1;
    return -1;
  }
  static bool Gras(TEcran& AEcran, int32_t ALigne) {
    for (int32_t c = 0; c < 4; ++c)
      if (!AEcran.ListeParam()->StyleCellule(c, ALigne).Gras) return false;
    return true;
  }
  // Closes a direct-mode screen and lets it free itself.
  static void Fermer(TEcran* AEcran) {
    S::Cliquer(*AEcran->BtnFermer(), 3, 3);
    TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(20));
  }
  KitEssai::ProgrammeKit Programme;
};

TEST_F(FicheParametrageMorvaneEssai, LesHuitEnregistrementsEnModeDirect) {
  TEcran* ecran = TEcran::AfficherOptions(LesHuit(), u"Options dynamiques", true, nullptr);
  EXPECT_EQ(ecran->Caption(), u"Options dynamiques");
  EXPECT_TRUE(ecran->ModeDirect());
  EXPECT_TRUE(ecran->Visible());
  EXPECT_FALSE(ecran->EstModale());
  EXPECT_TRUE(ecran->PanelChoix()->Visible());
  EXPECT_EQ(ecran->ComboOptions()->Items(),
            (std::vector<Chaine>{u"Options VIRAMEL", u"Options VIRAMEL.NET", u"Options VIRAMEL Impression",
                                 u"Options CommunProduits", u"Options CommunProduits Fichiers Internet",
                                 u"Options CommunProduits .NET", u"Options TARVIK", u"Options Librairies"}));
  EXPECT_EQ(ecran->ComboOptions()->ItemIndex(), 0);
  EXPECT_TRUE(ecran->BtnDemo()->Visible());
  EXPECT_FALSE(ecran->BtnAnnuler()->Visible());
  EXPECT_EQ(ecran->BtnFermer()->Caption(), u"Fermer");
  EXPECT_EQ(ecran->BtnValeursParDefaut()->Caption(), u"Réinitialiser les valeurs par defaut");
  EXPECT_EQ(ecran->BtnSave()->Caption(), u"Sauvegarder");
  EXPECT_EQ(ecran->BtnSave()->Hint(), u"Sauvegarder les options");
  EXPECT_EQ(ecran->MKbsSkinButton1()->Caption(), u"Supprimer sauvegarde");
  EXPECT_EQ(ecran->CmdValeurParDefaut()->Caption, u"Valeur par défaut");
  // Each wrapper's input service is the screen.
  for (TOptionsWrapper* wrapper : ecran->Wrappers())
    EXPECT_EQ(static_cast<void*>(wrapper->OptionSaisiesDiverses().get()),
              static_cast<void*>(static_cast<IOptionSaisiesDiverses*>(ecran)));
  // The columns from the program-wide widths, wider where their texts
  // are (AucunTexteCoupeAuxLargeursDeDepart), then widened by the grid's
  // spare width (ElargissementColonne's tests share it out): they fill the
  // grid's whole width, the vertical scroll bar not counted.
  TMKSkinListe& liste = *ecran->ListeParam();
  ASSERT_EQ(liste.ColCount(), 4);
  const Chaine titres[] = {u"Identifiant", u"Description", u"Type", u"Valeur"};
  const int32_t depart[] = {150, 250, 70, 120};
  EXPECT_GE(liste.LargeurColonnes(), liste.ClientWidth());
  for (int32_t c = 0; c < 4; ++c) {
    EXPECT_EQ(liste.TexteCellule(c, 0), titres[c]);
    EXPECT_GE(liste.ColWidths(c), depart[c]) << c;
  }
  EXPECT_EQ(liste.DefaultRowHeight(), 17);
  EXPECT_TRUE(liste.SelectionPlage);
  EXPECT_TRUE(liste.RedimensionColonnes);
  EXPECT_EQ(liste.PopupMenu, ecran->PopUpListe());
  // One row per option of the first wrapper, row 1 its option 0.
  TOptionsWrapper& viramel = *ecran->WrapperCourant();
  EXPECT_EQ(liste.RowCount(), viramel.GetNbOptions() + 1);
  EXPECT_EQ(liste.TexteCellule(0, 1), viramel.GetNomOptionNumero(0));
  EXPECT_EQ(liste.TexteCellule(1, 1), viramel.GetDescriptionOptionNumero(0));
  EXPECT_EQ(liste.TexteCellule(2, 1), u"Boolean");
  EXPECT_EQ(liste.TexteCellule(3, 1), viramel.GetValeurOptionNumero(0));
  Fermer(ecran);
}

TEST_F(FicheParametrageMorvaneEssai, UnBooleenChangeAussitotEtSaLigneEnGras) {
  TEcran* ecran = TEcran::AfficherOptions(LesHuit(), u"Options dynamiques", true, nullptr);
  ecran->ComboOptions()->SetItemIndex(5);
  ecran->ComboOptionsChange();
  TOptionsWrapper& http = *ecran->WrapperCourant();
  EXPECT_EQ(http.NomOptions(), u"Options CommunProduits .NET");
  TMKSkinListe& liste = *ecran->ListeParam();
  EXPECT_EQ(liste.RowCount(), 7);
  const int32_t ligne = Ligne(http, u"ServeurHttpEstClientCas");
  EXPECT_FALSE(Gras(*ecran, ligne));
  // A double click on the value: the record changes at once.
  liste.SetRow(ligne);
  S::DoubleCliquer(liste, liste.RectangleCellule(3, ligne).Left + 3, liste.RectangleCellule(3, ligne).Top + 3);
  EXPECT_FALSE(GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas);
  EXPECT_EQ(liste.TexteCellule(3, ligne), u"FALSE");
  EXPECT_TRUE(Gras(*ecran, ligne));
  EXPECT_FALSE(Gras(*ecran, Ligne(http, u"ActiverGenerationCertificat")));
  // The hint of a bold row's cell is bold too.
  const TRect cellule = liste.RectangleCellule(1, ligne);
  S::Deplacer(liste, cellule.Left + 5, cellule.Top + 5);
  EXPECT_EQ(liste.BulleCourante().Texte, u"Le serveur HTTP est client CAS");
  EXPECT_TRUE(liste.BulleCourante().Gras);
  // Back to the defaults: plain again.
  S::Cliquer(*ecran->BtnValeursParDefaut(), 3, 3);
  EXPECT_TRUE(GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas);
  EXPECT_FALSE(Gras(*ecran, ligne));
  // Enter edits too; the pop-up command restores the selected rows.
  liste.SetRow(ligne);
  S::Touche(liste, kToucheEntree);
  EXPECT_FALSE(GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas);
  liste.SelectionnerLignes(ligne - 1, ligne);
  ecran->CmdValeurParDefaut()->Click();
  EXPECT_TRUE(GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas);
  Fermer(ecran);
}

TEST_F(FicheParametrageMorvaneEssai, SauvegarderPuisSupprimerLaSauvegarde) {
  TEcran* ecran = TEcran::AfficherOptions({new TOptionsWrapperCommunProduitsServeurHttp()}, u"Options", false, nullptr);
  const std::string fichier = "Options CommunProduits .NET.xml";
  // Without a file: nothing changes, nothing fails.
  S::Cliquer(*ecran->MKbsSkinButton1(), 3, 3);
  EXPECT_FALSE(std::filesystem::exists(Programme.Chemin(fichier)));
  EXPECT_TRUE(GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas);
  EXPECT_EQ(ecran->ListeParam()->RowCount(), 7);
  ecran->EditerLigne(Ligne(*ecran->WrapperCourant(), u"ServeurHttpEstClientCas"));
  S::Cliquer(*ecran->BtnSave(), 3, 3);
  EXPECT_NE(Programme.Lire(fichier).find("<Boolean nom=\"ServeurHttpEstClientCas\" val=\"0\"/>"), std::string::npos);
  S::Cliquer(*ecran->MKbsSkinButton1(), 3, 3);
  EXPECT_FALSE(std::filesystem::exists(Programme.Chemin(fichier)));
  EXPECT_FALSE(GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas);
  Fermer(ecran);
}

// A wrapper that counts its ends.
class TWrapperCompte : public TOptionsWrapperLibrairies {
 public:
  ~TWrapperCompte() override { ++Detruits; }
  static inline int32_t Detruits = 0;
};

// Whichever option record is chosen, no identifier, type or value is cut:
// each column is at least as wide as its widest text, in bold on a bold
// row.
TEST_F(FicheParametrageMorvaneEssai, AucunTexteCoupeAuxLargeursDeDepart) {
  GOptionsLibrairies.database.coutVerificateurs = !cOptionsLibrairiesDefaut.database.coutVerificateurs;
  TEcran* ecran = TEcran::AfficherOptions(LesHuit(), u"Options dynamiques", true, nullptr);
  TMKSkinListe& liste = *ecran->ListeParam();
  TFont gras = liste.Font();
  gras.Style.Inclure(fsBold);
  int32_t lignesGras = 0;
  for (int32_t choix = 0; choix < static_cast<int32_t>(ecran->Wrappers().size()); ++choix) {
    ecran->ComboOptions()->SetItemIndex(choix);
    ecran->ComboOptionsChange();
    const TOptionsWrapper& wrapper = *ecran->WrapperCourant();
    for (int32_t ligne = 1; ligne < liste.RowCount(); ++ligne) {
      const bool enGras = Gras(*ecran, ligne);
      lignesGras += enGras ? 1 : 0;
      for (int32_t c = 0; c < 4; ++c) {
        const Chaine texte = liste.TexteCellule(c, ligne);
        const int32_t besoin = LargeurTexte(enGras ? gras : liste.Font(), texte) + TQeLStringList::cMargesTexteCellule;
        if (c == 1) {
          // Off-screen the display is narrower than the editor: no room to
          // grow for the descriptions (the screens' captures show them
          // whole, app/tests/captures-ecrans.sh).
          EXPECT_GE(liste.ColWidths(c), std::min(besoin, 250)) << VersUtf8(texte);
          continue;
        }
        EXPECT_LE(besoin, liste.ColWidths(c)) << VersUtf8(wrapper.NomOptions()) << " : " << VersUtf8(texte);
      }
    }
  }
  // The cost option's row, not at its default, is among them.
  EXPECT_GE(lignesGras, 1);
  Fermer(ecran);
}

TEST_F(FicheParametrageMorvaneEssai, UnSeulWrapperSansChoixEtLargeursDUnEcranALAutre) {
  TWrapperCompte::Detruits = 0;
  TEcran* premier = TEcran::AfficherOptions({new TWrapperCompte()}, u"Options", false, nullptr);
  EXPECT_FALSE(premier->PanelChoix()->Visible());
  EXPECT_FALSE(premier->BtnDemo()->Visible());
  EXPECT_EQ(premier->ListeParam()->RowCount(), 18);
  premier->ListeParam()->SetLargeurColonne(u"colDesc", 400);
  premier->ListeParam()->SetLargeurColonne(u"colVal", 60);
  const std::vector<int32_t> fermees = {premier->ListeParam()->LargeurColonne(u"colProp"), 400,
                                        premier->ListeParam()->LargeurColonne(u"colType"), 60};
  Fermer(premier);
  // Closed, the direct-mode screen freed itself and its wrapper.
  EXPECT_EQ(TWrapperCompte::Detruits, 1);
  EXPECT_EQ(P::LargeursColonnes(), fermees);
  // The next screen starts from them (widened only when there is room).
  TEcran second(nullptr, nullptr);
  EXPECT_EQ(second.ListeParam()->LargeurColonne(u"colDesc"), 400);
  EXPECT_EQ(second.ListeParam()->LargeurColonne(u"colVal"), 60);
}

TEST_F(FicheParametrageMorvaneEssai, LaFrappeVaALaPremiereOptionQuiNEstPasAvant) {
  // The keys count as typed together however late they come.
  KitEssai::THorlogeFrappeArretee horloge;
  TOptionsWrapperTest wrapper;
  wrapper.Initialiser();
  TEcran ecran(nullptr, nullptr);
  ecran.AjouterWrapper(&wrapper);
  ecran.Show();
  TMKSkinListe& liste = *ecran.ListeParam();
  S::Touche(liste, 'M', {}, u"m");
  S::Touche(liste, 'E', {}, u"e");
  S::Touche(liste, 'S', {}, u"s");
  EXPECT_EQ(liste.Row(), 1);
  // "mesz": every path of MesOptions is below it.
  S::Touche(liste, 'Z', {}, u"z");
  EXPECT_EQ(liste.Row(), 7);
  EXPECT_EQ(liste.TexteCellule(0, 7), u"NotreBool");
  // More than a second later, a new search: "t" goes past NotreInt.
  horloge.Avancer(std::chrono::milliseconds(1001));
  S::Touche(liste, 'T', {}, u"t");
  EXPECT_EQ(liste.TexteCellule(0, liste.Row()), u"TesOptions.TonSetOfNonType");
  ecran.Hide();
}

TEST_F(FicheParametrageMorvaneEssai, LaFenetreRevientOuElleAEteFermee) {
  const TRegistreEssai registre;
  const Chaine cle = ObjRegistre::RacineApplication() + u"Windows";
  // Nothing kept: centred on the work area.
  TEcran* ecran = TEcran::AfficherOptions(LesHuit(), u"Options dynamiques", true, nullptr);
  const TRect centree = ecran->BoundsRect();
  ecran->SetBounds(40, 50, 700, 400);
  Fermer(ecran);
  // Kept under the class's name: maximised or not, top, left, bottom, right.
  EXPECT_EQ(ObjRegistre::Registre()->LireUserClef(cle, u"TMKFicheParametrageMorvane"), u"0;50;40;450;740");
  ecran = TEcran::AfficherOptions(LesHuit(), u"Options dynamiques", true, nullptr);
  EXPECT_EQ(ecran->BoundsRect(), (TRect{40, 50, 740, 450}));
  ecran->SetBounds(60, 20, 650, 380);
  Fermer(ecran);
  // The example screen, of the same class, opens there as well.
  TOptionsWrapperTest wrapper;
  wrapper.Initialiser();
  static TRect exemple;
  // Looked at once it is on the screen, placed.
  TEcran::ApresAffichage = [](TEcran* AEcran) {
    PosterSurThreadPrincipal([AEcran] {
      exemple = AEcran->BoundsRect();
      S::Cliquer(*AEcran->BtnAnnuler(), 3, 3);
    });
  };
  EXPECT_EQ(TEcran::EditerOptionsTest(wrapper, u"Jeux de tests", nullptr, false), mrCancel);
  EXPECT_EQ(exemple, (TRect{60, 20, 710, 400}));
  TEcran::ApresAffichage = nullptr;
  // A placement off the desktop is not taken: centred again.
  ObjRegistre::Registre()->EcrireUserClef(cle, u"TMKFicheParametrageMorvane", u"0;-5000;-5000;-4600;-4300");
  ecran = TEcran::AfficherOptions(LesHuit(), u"Options dynamiques", true, nullptr);
  EXPECT_EQ(ecran->BoundsRect(), centree);
  Fermer(ecran);
}

TEST_F(FicheParametrageMorvaneEssai, ExempleModalSurLesOptionsDeTest) {
  TEcran* ecran = TEcran::AfficherOptions(LesHuit(), u"Options dynamiques", true, nullptr);
  struct Vu {
    Chaine Caption;
    bool Modal = false;
    bool Demo = true;
    bool Choix = true;
    std::vector<Chaine> Noms;
    std::vector<Chaine> Valeurs;
    Chaine Fermer;
    bool Annuler = false;
  };
  static std::vector<Vu> vus;
  static int32_t reponse;
  vus.clear();
  TEcran::ApresAffichage = [](TEcran* AEcran) {
    if (!AEcran->EstModale()) return;
    Vu vu;
    vu.Caption = AEcran->Caption();
    vu.Modal = true;
    vu.Demo = AEcran->BtnDemo()->Visible();
    vu.Choix = AEcran->PanelChoix()->Visible();
    vu.Fermer = AEcran->BtnFermer()->Caption();
    vu.Annuler = AEcran->BtnAnnuler()->Visible();
    for (int32_t r = 1; r < AEcran->ListeParam()->RowCount(); ++r) {
      vu.Noms.push_back(AEcran->ListeParam()->TexteCellule(0, r));
      vu.Valeurs.push_back(AEcran->ListeParam()->TexteCellule(3, r));
    }
    // NotreBool toggled, then the answer.
    AEcran->EditerLigne(7);
    vus.push_back(vu);
    if (reponse == mrOk)
      S::Cliquer(*AEcran->BtnFermer(), 3, 3);
    else
      S::Cliquer(*AEcran->BtnAnnuler(), 3, 3);
  };
  for (const int32_t r : {mrCancel, mrOk}) {
    reponse = r;
    GOptionsTest = cOptionsTestDefaut;
    S::Cliquer(*ecran->BtnDemo(), 3, 3);
    EXPECT_EQ(bool(GOptionsTest.NotreBool), r == mrOk) << r;
  }
  ASSERT_EQ(vus.size(), 2u);
  const Vu& vu = vus[0];
  EXPECT_EQ(vu.Caption, u"Jeux de tests");
  EXPECT_FALSE(vu.Demo);
  EXPECT_FALSE(vu.Choix);
  EXPECT_EQ(vu.Fermer, u"Ok");
  EXPECT_TRUE(vu.Annuler);
  EXPECT_EQ(vu.Noms, (std::vector<Chaine>{u"MesOptions.MaChaine", u"MesOptions.MesSemaines", u"MesOptions.MonEnum",
                                          u"MesOptions.UnCardinal", u"MesOptions.UnExtended", u"MesOptions.UnInt64",
                                          u"NotreBool", u"NotreInt", u"TesOptions.TonSetOfNonType",
                                          u"TesOptions.TonSetOfType", u"TesOptions.UneDate"}));
  EXPECT_EQ(vu.Valeurs, (std::vector<Chaine>{u"Yep", u"[1..52]", u"Deux", u"1500", u"3,14159265358979", u"99999999999",
                                             u"FALSE", u"3", u"[1..3,8..9]", u"[Un, Quatre]", u"05/11/2001"}));
  // The example owned nothing: the screen's wrappers are still there.
  EXPECT_EQ(ecran->Wrappers().size(), 8u);
  Fermer(ecran);
}

// The other kinds through the value dialog, titled after the option: an
// integer typed is taken at once in direct mode; "abc" is refused and the
// old value kept.
TEST_F(FicheParametrageMorvaneEssai, UneValeurParLeDialogueEtUneSaisieRefusee) {
  TEcran* ecran = TEcran::AfficherOptions({new TOptionsWrapperCommunProduitsServeurHttp()}, u"Options", false, nullptr);
  static Chaine texte;
  static Chaine titre;
  FrameSaisieDiverse::ApresCreationBoite = [](TMKCustomBoiteDeDialogue* ABoite) {
    ABoite->OnShow = [ABoite] {
      titre = ABoite->Caption();
      dynamic_cast<TFrameDeSaisieDiverse*>(ABoite->Cadre())->EditNumerique()->SetText(texte);
      S::Cliquer(*ABoite->Bouton(MKBOK), 3, 3);
    };
  };
  struct FinDuCrochet {
    ~FinDuCrochet() { FrameSaisieDiverse::ApresCreationBoite = nullptr; }
  } fin;
  const int32_t ligne = Ligne(*ecran->WrapperCourant(), u"TempsExpirationSessionEnSecondes");
  texte = u"60";
  ecran->EditerLigne(ligne);
  EXPECT_EQ(titre, u"Modification de TempsExpirationSessionEnSecondes (Integer)");
  EXPECT_EQ(GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes, 60);
  EXPECT_EQ(ecran->ListeParam()->TexteCellule(3, ligne), u"60");
  EXPECT_TRUE(Gras(*ecran, ligne));
  texte = u"abc";
  ecran->EditerLigne(ligne);
  EXPECT_EQ(GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes, 60);
  EXPECT_EQ(ecran->ListeParam()->TexteCellule(3, ligne), u"60");
  Fermer(ecran);
}

}  // namespace

}  // namespace FicheParametrageMorvaneTest
