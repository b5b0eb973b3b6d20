// GalerieKit --skin <0|1>: one of each control of the kit on the kit's
// skinned rounded form "Galerie du kit", made by the skin manager in skin 0
// ("Fraise", the main windows') or 1 ("Souris", the dialogs'), for the window
// tests that drive it under a display (app/tests/galerie-kit.sh). The form
// holds, in two columns above a bottom row: bullet titles; check boxes (one
// checked, one grayed, one disabled); two groups of radio buttons in a group
// box; the group box titled by a check box; the text, password, numeric and
// date fields and the drop-down list; the memo with its scroll bar; the
// skinned panel, the rounded panel and the splitter between them; push
// buttons. Everything is fixed (texts, the date, the focus order), so that
// each state looks the same at every run. Escape closes the form and the
// program ends with 0; it prints "PRET" once the form is shown. Without a
// display it prints "SANS AFFICHAGE <reason>" and ends with 77.
//
// GalerieKit --montrer menu: the owner-drawn menu bar with the main
// window's settings on the form "Menu du kit" (at 100, 100, 360 x 200),
// its menu "Affichage" open at once, in the window "Menu
// Affichage": a title, a command with its key combination, a disabled
// one, a separator, a sub-menu, a checked item. "Fichier" holds "Quitter",
// which ends the program with 0, as Escape on the form does.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "platform/ApplicationPlateforme.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "ui/kit/BoutonRadio.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/GroupBox.h"
#include "ui/kit/GroupBoxCheckBox.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/kit/MKMainMenu.h"
#include "ui/kit/MKMenuItem.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinMemo.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinPanelArrondi.h"
#include "ui/kit/SkinPuceTitre.h"
#include "ui/kit/SkinScrollBar.h"
#include "ui/kit/SkinSplitter.h"

namespace {

// The client area: two columns of 264 pixels, 8 from the edges and 16
// apart, above a bottom row as wide as both.
constexpr int32_t cLargeurClient = 560;
constexpr int32_t cHauteurClient = 387;
constexpr int32_t cMarge = 8;
constexpr int32_t cColonne = 264;
constexpr int32_t cGauche = cMarge;
constexpr int32_t cDroite = cMarge + cColonne + 16;

template <class TClasse>
TClasse* Placer(TClasse* AControle, TWinControl* AParent, int32_t ALeft, int32_t ATop, int32_t AWidth,
                int32_t AHeight) {
  AControle->SetParent(AParent);
  AControle->SetBounds(ALeft, ATop, AWidth, AHeight);
  return AControle;
}

// The gallery: its controls are built with the form, before the skin
// manager gives it its skin data, so that they all take it from the form
// as the program's designed forms do. Tab goes through them in the order
// they are built.
class TFicheGalerie : public TMKSkinFormArrondie {
 public:
  explicit TFicheGalerie(TComponent* AOwner) : TMKSkinFormArrondie(AOwner) {
    SetCaption(u"Galerie du kit");
    Position = TPosition::poDesigned;
    SetBounds(100, 100, 600, 460);
    SetClientWidth(cLargeurClient);
    SetClientHeight(cHauteurClient);
    DisableAlign();
    ColonneGauche();
    ColonneDroite();
    RangeeDuBas();
    EnableAlign();
  }
  static TComponent* Creer(TComponent* AOwner) { return new TFicheGalerie(AOwner); }

 private:
  TMKSkinPuceTitre* Titre(TWinControl* AParent, int32_t ALeft, int32_t ATop, int32_t AWidth, const Chaine& ATexte) {
    auto* titre = Placer(new TMKSkinPuceTitre(this), AParent, ALeft, ATop, AWidth, 0);
    titre->SetCaption(ATexte);
    return titre;
  }
  TMKSkinCheckBox* Case(TWinControl* AParent, int32_t ALeft, int32_t ATop, const Chaine& ATexte) {
    auto* boite = Placer(new TMKSkinCheckBox(this), AParent, ALeft, ATop, 200, 17);
    boite->SetCaption(ATexte);
    boite->SetAutoSize(true);
    return boite;
  }
  TMKSkinRadioButton* Radio(TWinControl* AParent, int32_t ALeft, int32_t ATop, int32_t AGroupe, const Chaine& ATexte) {
    auto* bouton = Placer(new TMKSkinRadioButton(this), AParent, ALeft, ATop, 100, 17);
    bouton->GroupeIndex = AGroupe;
    bouton->SetCaption(ATexte);
    bouton->SetAutoSize(true);
    return bouton;
  }

  void ColonneGauche() {
    Titre(this, cGauche, 8, cColonne, u"Cases à cocher");
    // The first control: it has the focus once the window is focused.
    Case(this, cGauche + 8, 30, u"Envoyer le bulletin")->SetChecked(true);
    auto* grisee = Case(this, cGauche + 8, 50, u"Joindre les absences");
    grisee->AllowGrayed = true;
    grisee->SetState(cbGrayed);
    Case(this, cGauche + 8, 70, u"Archiver l'envoi")->SetEnabled(false);

    Titre(this, cGauche, 96, cColonne, u"Boutons radio");
    // Two groups in one parent, told apart by their index.
    auto* groupe = Placer(new TMKSkinGroupBox(this), this, cGauche, 118, cColonne, 68);
    groupe->SetCaption(u"Période et contenu");
    groupe->SetBorderWidth(4);
    Radio(groupe, 4, 2, 1, u"Trimestre")->SetChecked(true);
    Radio(groupe, 92, 2, 1, u"Semestre");
    Radio(groupe, 180, 2, 1, u"Année");
    Radio(groupe, 4, 24, 2, u"Notes");
    Radio(groupe, 92, 24, 2, u"Appréciations")->SetChecked(true);

    auto* publier = Placer(new TMKSkinCheckBoxGroupBox(this), this, cGauche, 194, cColonne, 68);
    publier->SetCaption(u"Publier sur l'espace");
    publier->SetBorderWidth(4);
    publier->SetCBChecked(true);
    Case(publier, 4, 2, u"Prévenir les familles")->SetChecked(true);
    Case(publier, 4, 22, u"Copie au professeur principal");
  }

  void ColonneDroite() {
    Titre(this, cDroite, 8, cColonne, u"Champs de saisie");
    constexpr int32_t demi = (cColonne - 8) / 2;
    Placer(new TMKbsSkinEdit(this), this, cDroite, 30, demi, 21)->SetText(u"Jeanne Martin");
    Placer(new TMKbsSkinPasswordEdit(this), this, cDroite + demi + 8, 30, demi, 21)->SetText(u"motdepasse");
    auto* nombre = Placer(new TMKbsSkinNumericEdit(this), this, cDroite, 58, demi, 21);
    nombre->SetValueType(TValueType::vtFloat);
    nombre->SetDecimal(2);
    nombre->SetBornes(0, 20);
    nombre->SetValue(15.5);
    // A fixed date, never today's.
    Placer(new TMKbsSkinDateEdit(this), this, cDroite + demi + 8, 58, demi, 21)->SetDate(EncodeDate(2026, 9, 14));
    auto* liste = Placer(new TMKbsSkinComboBox(this), this, cDroite, 86, cColonne, 21);
    liste->SetStyle(TComboBoxStyle::csDropDownList);
    liste->SetItems({u"Sixième A", u"Cinquième B", u"Quatrième C", u"Troisième D"});
    liste->SetItemIndex(1);

    Titre(this, cDroite, 114, cColonne, u"Mémo et barre de défilement");
    constexpr int32_t largeurBarre = 17;
    // Nine whole lines high.
    auto* memo = new TMKSkinMemo(this);
    const int32_t hauteurMemo = HauteurTexte(memo->Font(), u"Wq") * 9 + 2;
    Placer(memo, this, cDroite, 136, cColonne - largeurBarre, hauteurMemo);
    // Vertical before it is sized (a change of kind swaps width and height).
    auto* barre = new TMKbsSkinScrollBar(this);
    barre->SetKind(TScrollBarKind::sbVertical);
    Placer(barre, this, cDroite + cColonne - largeurBarre, 136, largeurBarre, hauteurMemo);
    memo->SetVScrollBar(barre);
    // More lines than the memo shows: its bar is there.
    memo->SetText(
        u"Conseil de classe du premier trimestre.\n"
        u"Élèves présents : vingt-huit.\n"
        u"Moyenne de la classe : 13,2.\n"
        u"Félicitations : quatre élèves.\n"
        u"Encouragements : six élèves.\n"
        u"Avertissements : aucun.\n"
        u"Prochaine réunion en mars.\n"
        u"Bulletins publiés sur l'espace.\n"
        u"Rencontres parents-professeurs en janvier.\n"
        u"Voyage de fin d'année à préparer.\n"
        u"Délégués : deux élèves élus.\n"
        u"Fin du compte rendu.");
  }

  void RangeeDuBas() {
    Titre(this, cGauche, 270, cLargeurClient - 2 * cMarge, u"Panneaux et séparateur");
    // The splitter shares the panel between the rounded panel on its left
    // and the skinned panel on its right.
    auto* cadre = Placer(new TMKSkinPanel(this), this, cGauche, 292, cLargeurClient - 2 * cMarge, 52);
    cadre->SetShowCaption(false);
    auto* arrondi = Placer(new TMKSkinPanelArrondi(this), cadre, 0, 0, 220, 52);
    arrondi->SetAlign(TAlign::alLeft);
    arrondi->SetBordure(true);
    arrondi->SetLargeurBordure(1);
    auto* apercu = Placer(new TMKbsSkinButton(this), arrondi, 72, 13, 75, 25);
    apercu->SetCaption(u"Aperçu");
    auto* separateur = Placer(new TMKSkinSplitter(this), cadre, 220, 0, 3, 52);
    separateur->SetAlign(TAlign::alLeft);
    auto* panneau = Placer(new TMKSkinPanel(this), cadre, 223, 0, 100, 52);
    panneau->SetAlign(TAlign::alClient);
    panneau->SetCouleurSkin(TCouleurSkin::tcsLegere);
    panneau->SetBevelOuter(TPanelBevel::bvLowered);
    panneau->SetCaption(u"Panneau du kit");

    auto* valider = Placer(new TMKbsSkinButton(this), this, cLargeurClient - cMarge - 2 * 75 - 6, 354, 75, 25);
    valider->SetCaption(u"Valider");
    valider->SetDefault(true);
    Placer(new TMKbsSkinButton(this), this, cLargeurClient - cMarge - 75, 354, 75, 25)->SetCaption(u"Annuler");
  }
};

int Galerie(TGestionSkinServeurHttp& ASkins, int32_t ASkin) {
  TComponent proprietaire(nullptr);
  auto& fiche = dynamic_cast<TFicheGalerie&>(*ASkins.CreerFiche(&TFicheGalerie::Creer, &proprietaire, ASkin));
  bool fini = false;
  fiche.OnClose = [&] { fini = true; };
  fiche.Show();
  std::printf("PRET\n");
  std::fflush(stdout);
  while (!fini) ApplicationPlateforme::HandleMessage();
  return 0;
}

// The menu bar of the main window, on a plain form.
int MontrerMenu() {
  TCustomForm fiche(nullptr);
  fiche.SetCaption(u"Menu du kit");
  fiche.SetColor(0xFFFFFF);
  TMKMainMenu& menu = *new TMKMainMenu(&fiche);
  menu.MenuItemHeight = 17;
  menu.SeparatorHeight = 10;
  menu.BarWidth = 18;
  menu.BarColor = 0xECECEC;
  menu.Color = 0xECECEC;
  menu.EndGradientColor = 0xCBCBCB;
  menu.SeparatorColor = 0x818181;
  menu.SelectedBorderColor = 0x818181;
  menu.SelectedColor = 0x818181;
  menu.SelectedFontColor = 0xFFFFFF;
  menu.FontColor = 0;
  menu.CheckedColor = 0xECECEC;
  menu.FlatMenu = true;
  menu.FontName = u"Arial";
  menu.FontSize = 9;
  menu.RayonCourbure = 8;
  menu.UseSystemFont = true;
  menu.FontMenuTitre = {u"Arial", 8, 0, TFontStyles{fsBold}};
  bool fini = false;
  auto item = [&](
                  TMenuItem& AParent, const Chaine& ACaption, std::function<void()> AClic = [] {}) {
    auto* i = new TMKMenuItem(&fiche);
    i->Caption = ACaption;
    i->OnClick = std::move(AClic);
    AParent.Add(i);
    return i;
  };
  TMenuItem* fichier = item(menu.Items(), u"Fichier", nullptr);
  item(*fichier, u"Enregistrer le service");
  item(*fichier, u"-");
  item(*fichier, u"&Quitter", [&] { fini = true; });
  TMenuItem* affichage = item(menu.Items(), u"Affichage", nullptr);
  item(*affichage, u"&Publication", nullptr);
  item(*affichage, u"&Démarrer la publication")->ShortCut = u"Ctrl+D";
  item(*affichage, u"Arrêter la publication")->Enabled = false;
  item(*affichage, u"-");
  TMenuItem* tests = item(*affichage, u"Tests hebergements", nullptr);
  item(*tests, u"Boucle infinie");
  item(*affichage, u"Activer / Désactiver vérificateur base")->Checked = true;
  TMenuItem* debug = item(menu.Items(), u"Debug", nullptr);
  item(*debug, u"OptionsDebug");
  menu.MettreAJour();
  fiche.SetBounds(100, 100, 360, 200);
  fiche.OnClose = [&] { fini = true; };
  fiche.OnKeyDown = [&](int32_t& AKey, TShiftState) {
    if (AKey == kToucheEchap) fiche.Close();
  };
  fiche.Show();
  menu.Ouvrir(*affichage);
  if (TCustomForm* popup = menu.Fenetre()) popup->SetCaption(u"Menu Affichage");
  std::printf("PRET\n");
  std::fflush(stdout);
  while (!fini) ApplicationPlateforme::HandleMessage();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool menu = OutilFenetre::NomMontre(argc, argv) == "menu";
  const std::string skin = argc == 3 && std::strcmp(argv[1], "--skin") == 0 ? argv[2] : "";
  if (!menu && skin != "0" && skin != "1") {
    std::fprintf(stderr, "usage: GalerieKit --skin <0|1> | --montrer menu\n");
    return 2;
  }
  // The gallery's skin manager is its own: its forms are made through it.
  if (menu) return OutilFenetre::AvecFenetres(&MontrerMenu);
  return OutilFenetre::AvecSkins([&](TGestionSkinServeurHttp& ASkins) { return Galerie(ASkins, skin == "0" ? 0 : 1); },
                                 false);
}
