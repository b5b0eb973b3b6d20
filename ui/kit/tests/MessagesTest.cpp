#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "link/MessagesAvecDelai.h"
#include "platform/BoucleMessages.h"
#include "platform/Environnement.h"
#include "shell/ApplicationMorvane.h"
#include "ui/kit/CadreNCheckBox.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/Messages.h"
#include "ui/kit/MessagesNCheckBox.h"
#include "ui/kit/PanelTitre.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinScrollBar.h"
#include "ui/kit/TraitementImage.h"
#include "ui/kit/tests/KitEssai.h"

namespace MessagesTest {

namespace S = SimulationSaisie;
namespace M = MKMessagesAvecDelai;

// A text of about ACaracteres characters in words of ten.
Chaine TexteLong(size_t ACaracteres) {
  Chaine texte;
  while (texte.size() < ACaracteres) texte += u"abcdefghi ";
  return texte;
}

// ---- the frame

using CadreNCheckBox = KitEssai::TEssaiFenetres;

TEST_F(CadreNCheckBox, VideIlGardeSaHauteurMinimale) {
  TFrameNCheckBox cadre(nullptr);
  EXPECT_EQ(cadre.Width(), 418);
  EXPECT_EQ(cadre.Height(), 118);
  EXPECT_EQ(cadre.Largeur(), 418);
  EXPECT_EQ(cadre.HauteurMin(), 118);
  EXPECT_EQ(cadre.HauteurMax(), 418);
  for (TControl* label : {cadre.LabelTitreMessage(), cadre.LabelMessage(), cadre.LabelTitreQuestion(),
                          cadre.LabelMessageQuestion()}) {
    EXPECT_FALSE(label->Visible());
    EXPECT_EQ(label->Left(), 15);
    EXPECT_EQ(label->Width(), 418 - 30);
  }
  EXPECT_EQ(cadre.LabelTitreMessage()->Font().Size, 9);
  EXPECT_TRUE(cadre.LabelTitreMessage()->Font().Style.Contient(fsBold));
  EXPECT_FALSE(cadre.LabelMessage()->Font().Style.Contient(fsBold));
  EXPECT_FALSE(cadre.CheckBoxBas()->Visible());
  EXPECT_FALSE(cadre.PanelCheckBox()->Visible());
  EXPECT_FALSE(cadre.ScrollBar()->Visible());
  EXPECT_FALSE(cadre.ListePresente());
  EXPECT_EQ(cadre.NbCheckBox(), 0);
  EXPECT_EQ(cadre.NomCheckBox(1), u"");
}

TEST_F(CadreNCheckBox, LesTextesSEmpilentEtLaCaseDuBasResteEnBas) {
  TFrameNCheckBox cadre(nullptr);
  cadre.SetTexteMessage(u"Une ligne");
  EXPECT_TRUE(cadre.LabelMessage()->Visible());
  EXPECT_EQ(cadre.LabelMessage()->Top(), 0);
  EXPECT_GT(cadre.LabelMessage()->Height(), 0);
  EXPECT_EQ(cadre.Height(), 118);
  cadre.SetTexteCheckBoxBas(u"Ne plus afficher");
  EXPECT_TRUE(cadre.CheckBoxBas()->Visible());
  EXPECT_EQ(cadre.CheckBoxBas()->Font().Size, 9);
  EXPECT_EQ(cadre.CheckBoxBas()->Left(), 7);
  EXPECT_EQ(cadre.CheckBoxBas()->Top(), 118 - cadre.CheckBoxBas()->Height() - 4);
  // Title above, 15 pixels between the labels.
  cadre.SetTitreMessage(u"Titre");
  EXPECT_EQ(cadre.LabelTitreMessage()->Top(), 0);
  EXPECT_EQ(cadre.LabelMessage()->Top(), cadre.LabelTitreMessage()->Height() + 15);
  cadre.SetTitreQuestion(u"Question");
  cadre.SetTexteQuestion(u"Voulez-vous continuer ?");
  EXPECT_EQ(cadre.LabelTitreQuestion()->Top(), cadre.LabelMessage()->Top() + cadre.LabelMessage()->Height() + 15);
  EXPECT_EQ(cadre.LabelMessageQuestion()->Top(),
            cadre.LabelTitreQuestion()->Top() + cadre.LabelTitreQuestion()->Height() + 15);
  // An emptied text hides its label again.
  cadre.SetTitreQuestion(u"");
  EXPECT_FALSE(cadre.LabelTitreQuestion()->Visible());
}

TEST_F(CadreNCheckBox, UnTexteTropLongDefileDansLaHauteurMaximale) {
  TFrameNCheckBox cadre(nullptr);
  cadre.SetTexteMessage(TexteLong(100000));
  EXPECT_EQ(cadre.Height(), 418);
  ASSERT_TRUE(cadre.ScrollBar()->Visible());
  EXPECT_EQ(cadre.ScrollBar()->Left(), 418 - 18);
  EXPECT_EQ(cadre.ScrollBar()->Top(), 0);
  EXPECT_EQ(cadre.ScrollBar()->Height(), 418);
  const int32_t y = cadre.PanelMessages()->Height();
  EXPECT_GT(y, 418);
  EXPECT_EQ(cadre.ScrollBar()->Min(), 0);
  EXPECT_EQ(cadre.ScrollBar()->Max(), y - 418);
  EXPECT_EQ(cadre.ScrollBar()->Position(), 0);
  // The labels narrow by the bar's width plus 2.
  EXPECT_EQ(cadre.LabelMessage()->Width(), 418 - 30 - cadre.ScrollBar()->Width() - 2);
  EXPECT_EQ(cadre.PanelMessages()->Width(), 418 - cadre.ScrollBar()->Width() - 2);
  cadre.ScrollBar()->SetPosition(120);
  EXPECT_EQ(cadre.PanelMessages()->Top(), -120);
  // A short text again: no bar, full widths.
  cadre.SetTexteMessage(u"Court");
  EXPECT_FALSE(cadre.ScrollBar()->Visible());
  EXPECT_EQ(cadre.LabelMessage()->Width(), 418 - 30);
  EXPECT_EQ(cadre.Height(), 118);
}

TEST_F(CadreNCheckBox, LeMemeTexteDeuxFoisNeDisposeQuUneFois) {
  TFrameNCheckBox cadre(nullptr);
  const int32_t avant = cadre.NombreDispositions();
  cadre.SetTexteMessage(u"Texte");
  cadre.SetTexteMessage(u"Texte");
  EXPECT_EQ(cadre.NombreDispositions(), avant + 1);
  cadre.SetHauteurMin(118);
  cadre.SetLargeur(418);
  EXPECT_EQ(cadre.NombreDispositions(), avant + 1);
  cadre.SetLargeur(500);
  EXPECT_EQ(cadre.NombreDispositions(), avant + 2);
  EXPECT_EQ(cadre.Width(), 500);
  EXPECT_EQ(cadre.LabelMessage()->Width(), 470);
  cadre.SetHauteurMin(150);
  EXPECT_EQ(cadre.Height(), 150);
}

TEST_F(CadreNCheckBox, LesControlesAjoutesSontRangesNommesEtRetires) {
  TFrameNCheckBox cadre(nullptr);
  int32_t clics = 0;
  cadre.AjouterUneCheckBox(u"Deuxième", 1, u"B", -1, false, [&] { ++clics; });
  cadre.AjouterUnRadioButton(u"Premier", 0, u"", 0, true, nullptr);
  cadre.AjouterUnBouton(u"Bouton", u"C", 99, nullptr);
  ASSERT_EQ(cadre.NombreControles(), 3);
  EXPECT_TRUE(cadre.PanelCheckBox()->Visible());
  EXPECT_EQ(cadre.PanelCheckBox()->Left(), 30);
  EXPECT_EQ(cadre.NbCheckBox(), 3);
  // In the list's order: the one added at position 0 first, under its
  // caption.
  EXPECT_EQ(cadre.NomCheckBox(1), u"Premier");
  EXPECT_EQ(cadre.NomCheckBox(2), u"B");
  EXPECT_EQ(cadre.NomCheckBox(3), u"C");
  EXPECT_EQ(cadre.NomCheckBox(4), u"");
  TControl* premier = cadre.Controle(u"Premier");
  TControl* b = cadre.Controle(u"B");
  TControl* c = cadre.Controle(u"C");
  EXPECT_EQ(premier->Top(), 0);
  EXPECT_EQ(b->Top(), premier->Height() + 4);
  EXPECT_EQ(c->Top(), b->Top() + b->Height() + 4);
  EXPECT_EQ(cadre.PanelCheckBox()->Height(), c->Top() + c->Height() + 4 - 2);
  EXPECT_EQ(b->Left(), 8);
  EXPECT_EQ(b->Width(), cadre.PanelCheckBox()->Width() - 8);
  EXPECT_EQ(cadre.PanelCheckBox()->Width(), 418 - 30 - 15);
  // No text above: the panel starts at the top.
  EXPECT_EQ(cadre.PanelCheckBox()->Top(), 0);
  // Setting the checked state at creation did not click.
  EXPECT_EQ(clics, 0);
  // A hidden control is not counted.
  b->SetVisible(false);
  EXPECT_EQ(cadre.NbCheckBox(), 2);
  EXPECT_EQ(cadre.NomCheckBox(2), u"C");
  b->SetVisible(true);
  // Removing: by caption; an unknown name changes nothing.
  cadre.Supprimer(u"Inconnu");
  EXPECT_EQ(cadre.NombreControles(), 3);
  cadre.Supprimer(u"Premier");
  EXPECT_EQ(cadre.NombreControles(), 2);
  EXPECT_EQ(cadre.Controle(u"Premier"), nullptr);
  cadre.Supprimer(u"B");
  cadre.Supprimer(u"C");
  EXPECT_FALSE(cadre.ListePresente());
  EXPECT_FALSE(cadre.PanelCheckBox()->Visible());
}

TEST_F(CadreNCheckBox, LeDriverDUneBoiteSuitSonCadre) {
  TMKInformationNCheckBox boite(nullptr, nullptr);
  INCheckBoxable& n = boite.NCheckBox();
  n.SetTexteMessage(u"Texte");
  EXPECT_EQ(n.GetTexteMessage(), u"Texte");
  EXPECT_EQ(boite.ClientWidth(), boite.Cadre()->Width());
  EXPECT_EQ(boite.ClientHeight(), boite.Cadre()->Height());
  n.AjouterUneCheckBox(u"Option", 0, u"opt", -1, false, nullptr);
  n.AjouterUnRadioButton(u"Radio", 0, u"rad", -1, false, nullptr);
  EXPECT_EQ(n.GetNbCheckBox(), 2);
  EXPECT_EQ(boite.ClientHeight(), boite.Cadre()->Height());
  n.SetCheckBoxChecked(u"opt", true);
  EXPECT_TRUE(n.GetCheckBoxChecked(u"opt"));
  n.SetCheckBoxEnabled(u"opt", false);
  EXPECT_FALSE(n.GetCheckBoxEnabled(u"opt"));
  n.SetRadioButtonGroupe(u"rad", 3);
  EXPECT_EQ(n.GetRadioButtonGroupe(u"rad"), 3);
  EXPECT_EQ(n.GetRadioButtonGroupe(u"opt"), 0);
  int32_t clics = 0;
  n.SetCheckBoxOnClick(u"opt", [&] { ++clics; });
  ASSERT_TRUE(n.GetCheckBoxOnClick(u"opt"));
  n.GetCheckBoxOnClick(u"opt")();
  EXPECT_EQ(clics, 1);
  // Unknown names read nothing and write nothing.
  EXPECT_FALSE(n.GetCheckBoxChecked(u"x"));
  EXPECT_FALSE(n.GetCheckBoxEnabled(u"x"));
  EXPECT_EQ(n.GetRadioButtonGroupe(u"x"), 0);
  EXPECT_FALSE(n.GetCheckBoxOnClick(u"x"));
  n.SetCheckBoxChecked(u"x", true);
  n.SetCheckBoxBasChecked(true);
  EXPECT_TRUE(n.GetCheckBoxBasChecked());
  n.SupprimerUnRadioButton(u"opt");
  EXPECT_EQ(n.GetNbCheckBox(), 1);
  EXPECT_EQ(n.GetNomCheckBox(1), u"rad");
  // A box whose frame is another one: reads empty, writes nothing.
  TMKInformation autre(nullptr, nullptr, &ClasseMKFrame);
  TMKCustomNCheckBox pilote(&autre);
  pilote.SetTexteMessage(u"Rien");
  EXPECT_EQ(pilote.GetTexteMessage(), u"");
  EXPECT_EQ(pilote.GetLargeur(), 0);
  EXPECT_EQ(pilote.GetNbCheckBox(), 0);
}

// ---- the boxes

class Messages : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    Action = nullptr;
    Creees.clear();
    M::ApresCreationBoite = &Creee;
  }
  void TearDown() override {
    M::ApresCreationBoite = nullptr;
    Action = nullptr;
    KitEssai::TEssaiFenetres::TearDown();
  }
  // What each box made by the routines does once shown (after its own
  // steps), and the boxes made.
  static inline std::function<void(TMKCustomBoiteDeDialogue&)> Action;
  static inline std::vector<TMKCustomBoiteDeDialogue*> Creees;
  static void Creee(TMKCustomBoiteDeDialogue* ABoite) {
    Creees.push_back(ABoite);
    std::function<void()> propre = ABoite->OnShow;
    ABoite->OnShow = [ABoite, propre] {
      if (propre) propre();
      if (Action) Action(*ABoite);
    };
  }
  static void Echap(TMKCustomBoiteDeDialogue& ABoite) { S::Touche(ABoite, kToucheEchap); }
  static void Presser(TMKCustomBoiteDeDialogue& ABoite, TMKBDBouton ABouton) {
    TMKbsSkinButton* bouton = ABoite.Bouton(ABouton);
    ASSERT_NE(bouton, nullptr);
    S::Cliquer(*bouton, 3, 3);
  }
  KitEssai::ProgrammeKit Programme;
};

TEST_F(Messages, AffichageCoupeLaReponseDuGenreSansRienMontrer) {
  const struct {
    uint8_t Genre;
    int32_t Reponse;
  } cas[] = {{0, 6}, {1, 6}, {2, 6}, {3, 1}, {4, 1}, {5, 6}, {9, 6}};
  for (const auto& c : cas) {
    EXPECT_EQ(M::AfficherMessageNCheckBox(false, u"Texte", u"Titre", static_cast<TypeGenreBoiteMessage>(c.Genre), 8),
              c.Reponse)
        << int(c.Genre);
  }
  EXPECT_TRUE(Creees.empty());
  // The windows installed the boxes.
  EXPECT_EQ(M::RoutineAfficherMessageNCheckBox, &M::AfficherMessageNCheckBoxParDefaut);
  EXPECT_EQ(M::RoutineAfficherMessageAvecDelai, &M::AfficherMessageAvecDelaiParDefaut);
}

TEST_F(Messages, OctetDesBoutons) {
  const struct {
    uint8_t Octet;
    TMKBDBoutons Boutons;
  } cas[] = {{12, {MKBCancel, MKBOK}},
             {8, {MKBFermer}},
             {3, {MKBYes, MKBNo}},
             {7, {MKBYes, MKBNo, MKBCancel}},
             {8 | 4 | 1, {MKBYes, MKBCancel, MKBFermer}},
             {16 | 32 | 64 | 128, {MKBRetry, MKBYesToAll, MKBNoToAll}}};
  for (const auto& c : cas) EXPECT_TRUE(M::BoutonsDialogue(c.Octet) == c.Boutons) << int(c.Octet);
  // The captions the boxes show.
  TMKSkinBoiteDeDialogueNCheckBox douze(nullptr, nullptr, u"", M::BoutonsDialogue(12));
  EXPECT_EQ(douze.Bouton(MKBCancel)->Caption(), u"&Annuler");
  EXPECT_EQ(douze.Bouton(MKBOK)->Caption(), u"&Valider");
  TMKSkinBoiteDeDialogueNCheckBox huit(nullptr, nullptr, u"", M::BoutonsDialogue(8));
  EXPECT_EQ(huit.Bouton(MKBFermer)->Caption(), u"&Fermer");
}

TEST_F(Messages, EchapEtClicsRepondentCommeLesBoutons) {
  const struct {
    const char* Nom;
    uint8_t Genre;
    uint8_t Octet;
    TMKBDBouton Presse;  // MKBAucun: Escape
    int32_t Reponse;
  } cas[] = {
      {"confirmation, Echap", 1, 3, MKBAucun, 7},      {"confirmation, Oui", 1, 3, MKBYes, 6},
      {"confirmation, Non", 1, 3, MKBNo, 7},           {"confirmation 7, Annuler", 1, 7, MKBCancel, 2},
      {"confirmation 7, Echap", 1, 7, MKBAucun, 2},    {"information, Echap", 3, 8, MKBAucun, 1},
      {"alerte, Fermer", 0, 8, MKBFermer, 1},          {"assistant, Fermer", 4, 8, MKBFermer, 1},
      {"générale 12, Valider", 2, 12, MKBOK, 1},       {"générale 12, Echap", 2, 12, MKBAucun, 2},
      {"générale, Réessayer", 5, 16 | 4, MKBRetry, 4}, {"générale, Oui pour tous", 9, 64, MKBYesToAll, 10},
      {"générale, Non pour tous", 9, 128 | 1, MKBNoToAll, 9},
  };
  for (const auto& c : cas) {
    Action = [&c](TMKCustomBoiteDeDialogue& ABoite) {
      if (c.Presse == MKBAucun)
        Echap(ABoite);
      else
        Presser(ABoite, c.Presse);
    };
    EXPECT_EQ(M::AfficherMessageNCheckBox(true, u"Texte", u"Titre", static_cast<TypeGenreBoiteMessage>(c.Genre),
                                          c.Octet),
              c.Reponse)
        << c.Nom;
  }
  EXPECT_FALSE(MKMessages::MessageAffiche());
}

TEST_F(Messages, LeFocusVaAOuiOuAFermer) {
  bool ouiFocalise = false;
  Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
    S::Activer(&ABoite);
    ouiFocalise = ABoite.Bouton(MKBYes)->Focused();
    Echap(ABoite);
  };
  M::AfficherMessageNCheckBox(true, u"Texte", u"", GBM_Confirmation, 3);
  EXPECT_TRUE(ouiFocalise);
  bool fermerFocalise = false;
  Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
    S::Activer(&ABoite);
    fermerFocalise = ABoite.Bouton(MKBFermer)->Focused();
    Echap(ABoite);
  };
  M::AfficherMessageNCheckBox(true, u"Texte", u"", GBM_Information, 8);
  EXPECT_TRUE(fermerFocalise);
}

TEST_F(Messages, LeGenreChoisitLaBoite) {
  const struct {
    uint8_t Genre;
    const char16_t* Classe;
    bool LigneTitre;
  } cas[] = {{0, u"TMKInformationNCheckBox", true},         {1, u"TMKConfirmationNCheckBox", true},
             {2, u"TMKSkinBoiteDeDialogueNCheckBox", false}, {3, u"TMKInformationNCheckBox", true},
             {4, u"TMKMrFicheNCheckBox", false},             {5, u"TMKSkinBoiteDeDialogueNCheckBox", false},
             {9, u"TMKSkinBoiteDeDialogueNCheckBox", false}};
  for (const auto& c : cas) {
    Chaine classe;
    Chaine caption;
    bool ligneTitre = false;
    Chaine texte;
    Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
      classe = ABoite.ClassName();
      caption = ABoite.Caption();
      auto* cadre = dynamic_cast<TFrameNCheckBox*>(ABoite.Cadre());
      ASSERT_NE(cadre, nullptr);
      ligneTitre = cadre->LabelTitreMessage()->Visible();
      texte = cadre->TexteMessage();
      Echap(ABoite);
    };
    M::AfficherMessageNCheckBox(true, u"Le texte", u"Le titre", static_cast<TypeGenreBoiteMessage>(c.Genre), 8);
    EXPECT_EQ(classe, c.Classe) << int(c.Genre);
    EXPECT_EQ(ligneTitre, c.LigneTitre) << int(c.Genre);
    EXPECT_EQ(texte, u"Le texte");
    // The general and assistant boxes take the title as caption.
    if (!c.LigneTitre) EXPECT_EQ(caption, u"Le titre") << int(c.Genre);
  }
  // An empty title leaves the title line hidden on an information box.
  bool ligneTitre = true;
  Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
    ligneTitre = dynamic_cast<TFrameNCheckBox*>(ABoite.Cadre())->LabelTitreMessage()->Visible();
    Echap(ABoite);
  };
  M::AfficherMessageNCheckBox(true, u"Le texte", u"", GBM_Information, 8);
  EXPECT_FALSE(ligneTitre);
}

TEST_F(Messages, AspectDesGenres) {
  // Our pictures, drawn in "Olive" as the program's are: a 16 x 16 icon,
  // and a strip of four 18 x 18 pictures whose fourth alone is in its
  // light shade.
  const TJeuxCouleurs& olive = JeuxCouleurs::JeuDeNumero(cJeuCouleursReference);
  TBitmap icone;
  icone.SetSize(16, 16);
  Programme.Bitmap("MessageInformationIcone", icone);
  Programme.Bitmap("MessageConfirmationIcone", icone);
  TBitmap planche;
  planche.SetSize(72, 18);
  for (int32_t x = 0; x < 72; ++x)
    for (int32_t y = 0; y < 18; ++y)
      planche.SetPixel(x, y, KitEssai::Pixel(x < 54 ? olive.CouleurSombre : olive.CouleurClaire));
  Programme.Bitmap("MonsieurFiche", planche);
  const Chaine application = NomExecutableSansExtension();
  const TJeuxCouleurs& jeu = JeuxCouleurs::JeuCourant();

  TMKInformation information(nullptr);
  EXPECT_EQ(information.Caption(), u"Information - " + application);
  EXPECT_EQ(information.BarreDeTitre()->Color(), 0x99CC99);
  EXPECT_TRUE(information.BarreDeTitre()->BoutonFermer());
  EXPECT_TRUE(information.Differable);
  ASSERT_NE(information.Image(), nullptr);
  EXPECT_EQ(information.Image()->Width(), 16);
  EXPECT_TRUE(information.Boutons() == TMKBDBoutons{MKBFermer});
  EXPECT_EQ(information.Color(), jeu.CouleurLight);
  EXPECT_EQ(information.GetCouleurBordure().CouleurActive(), jeu.CouleurFoncee);
  EXPECT_EQ(information.GetLargeurBordure(), 3);
  EXPECT_EQ(information.BarreDeTitre()->Font().Size, 9);
  EXPECT_TRUE(information.BarreDeTitre()->Font().Style.Contient(fsBold));
  EXPECT_EQ(information.PanelClient()->Color(), 0xFFFFFF);
  EXPECT_EQ(information.PanelClient()->GetLargeurBordure(), 6);

  TMKConfirmation confirmation(nullptr);
  EXPECT_EQ(confirmation.Caption(), u"Confirmation - " + application);
  EXPECT_EQ(confirmation.BarreDeTitre()->Color(), 0x9999CC);
  EXPECT_FALSE(confirmation.BarreDeTitre()->BoutonFermer());
  EXPECT_FALSE(confirmation.Differable);
  EXPECT_TRUE(confirmation.Boutons() == (TMKBDBoutons{MKBYes, MKBNo}));

  TMKMrFiche assistant(nullptr, nullptr, nullptr, u"Conseil");
  EXPECT_EQ(assistant.Caption(), u"Conseil");
  EXPECT_EQ(assistant.BarreDeTitre()->Color(), 0x77E4FC);
  EXPECT_TRUE(assistant.BarreDeTitre()->BoutonFermer());
  ASSERT_NE(assistant.Image(), nullptr);
  EXPECT_EQ(assistant.Image()->Width(), 18);
  EXPECT_EQ(assistant.Image()->Height(), 18);
  // The fourth picture, in the box's shades.
  EXPECT_EQ(assistant.Image()->Image().GetPixel(0, 0), KitEssai::Pixel(jeu.CouleurClaire));
  EXPECT_EQ(assistant.Image()->Image().GetPixel(17, 17), KitEssai::Pixel(jeu.CouleurClaire));

  // The check-box boxes: without the application-information service, the
  // resource text alone; no close button on the information box.
  TMKInformationNCheckBox informationN(nullptr, nullptr);
  EXPECT_EQ(informationN.Caption(), u"Information");
  EXPECT_FALSE(informationN.BarreDeTitre()->BoutonFermer());
  TMKConfirmationNCheckBox confirmationN(nullptr);
  EXPECT_EQ(confirmationN.Caption(), u"Confirmation");
  EXPECT_TRUE(confirmationN.Boutons() == (TMKBDBoutons{MKBYes, MKBNo}));
}

// The icons are drawn in "Olive", as every picture of the program: each box
// shows them in its own shades, and again in a skin's that comes later.
TEST_F(Messages, LesIconesPrennentLesTeintesDeLaBoite) {
  const TJeuxCouleurs& olive = JeuxCouleurs::JeuDeNumero(cJeuCouleursReference);
  const TJeuxCouleurs& fraise = JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise);
  const TJeuxCouleurs& defaut = JeuxCouleurs::JeuCourant();
  // A dark disc with a white and a fuchsia pixel, which stay as they are.
  const TBitmap icone = KitEssai::Rangee({olive.CouleurFoncee, olive.CouleurLegere, 0xFFFFFF, 0xFF00FF});
  Programme.Bitmap("MessageInformationIcone", icone);
  Programme.Bitmap("MessageConfirmationIcone", icone);
  TBitmap planche;
  planche.SetSize(72, 18);
  for (int32_t x = 0; x < 72; ++x)
    for (int32_t y = 0; y < 18; ++y) planche.SetPixel(x, y, KitEssai::Pixel(olive.CouleurMoyen2));
  Programme.Bitmap("MonsieurFiche", planche);
  const auto pixels = [](const TMKCustomBoiteDeDialogue& ABoite) {
    std::vector<uint32_t> lus;
    const TGraphic* image = ABoite.Image();
    if (image == nullptr) return lus;
    for (int32_t x = 0; x < std::min(4, image->Width()); ++x) lus.push_back(image->Image().GetPixel(x, 0));
    return lus;
  };
  const auto attendus = [](const TJeuxCouleurs& AJeu) {
    return std::vector<uint32_t>{KitEssai::Pixel(AJeu.CouleurFoncee), KitEssai::Pixel(AJeu.CouleurLegere),
                                 KitEssai::Pixel(0xFFFFFF), KitEssai::Pixel(0xFF00FF)};
  };
  const auto assistant = [](const TJeuxCouleurs& AJeu) {
    return std::vector<uint32_t>(4, KitEssai::Pixel(AJeu.CouleurMoyen2));
  };
  TMKbsSkinData skin;
  skin.SetSkinJeuxCouleurs(fraise);
  // With skin data: the skin's set.
  TMKInformation information(nullptr, &skin, nullptr);
  EXPECT_EQ(pixels(information), attendus(fraise));
  TMKConfirmation confirmation(nullptr, &skin, nullptr, {MKBYes, MKBNo});
  EXPECT_EQ(pixels(confirmation), attendus(fraise));
  TMKMrFiche mrFiche(nullptr, &skin, nullptr, u"Conseil");
  EXPECT_EQ(pixels(mrFiche), assistant(fraise));
  // Without: the kit's default set; the skin data coming later: theirs.
  TMKInformation sans(nullptr);
  EXPECT_EQ(pixels(sans), attendus(defaut));
  sans.SetMKSkinData(&skin);
  EXPECT_EQ(pixels(sans), attendus(fraise));
  TMKMrFiche mrFicheSans(nullptr);
  EXPECT_EQ(pixels(mrFicheSans), assistant(defaut));
}

TEST_F(Messages, LesCouleursDuSkin) {
  TMKbsSkinData skin;
  const TJeuxCouleurs& fraise = JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise);
  skin.SetSkinJeuxCouleurs(fraise);
  // Made with skin data: the skin's set.
  TMKConfirmation avec(nullptr, &skin, nullptr, {MKBYes, MKBNo});
  EXPECT_EQ(avec.Color(), fraise.CouleurLight);
  EXPECT_EQ(avec.GetCouleurBordure().CouleurActive(), fraise.CouleurFoncee);
  EXPECT_EQ(avec.GetCouleurBordure().CouleurInactive(), fraise.CouleurFoncee);
  EXPECT_EQ(avec.BarreDeTitre()->Color(), 0x9999CC);
  // Skin data coming later: the form takes the skin's light shade, the
  // outline the default set's dark one, the band keeps its colour.
  TMKInformation sans(nullptr);
  sans.SetMKSkinData(&skin);
  EXPECT_EQ(sans.Color(), fraise.CouleurLight);
  EXPECT_EQ(sans.GetCouleurBordure().CouleurActive(), JeuxCouleurs::JeuCourant().CouleurFoncee);
  EXPECT_EQ(sans.BarreDeTitre()->Color(), 0x99CC99);
}

TEST_F(Messages, UneInformationDemandeePendantUneConfirmationVientApres) {
  std::vector<std::string> trace;
  Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
    const bool affiche = MKMessages::MessageAffiche();
    if (dynamic_cast<TMKConfirmationNCheckBox*>(&ABoite) != nullptr) {
      trace.push_back(affiche ? "confirmation affichée" : "confirmation non listée");
      TMKCustomBoiteDeDialogue* confirmation = &ABoite;
      // Two notices asked while the confirmation is up, then its answer.
      PosterSurThreadPrincipal([&trace] {
        trace.push_back("demande 1");
        M::AfficherMessageNCheckBox(true, u"Un", u"", GBM_Information, 8);
        trace.push_back("retour 1");
      });
      PosterSurThreadPrincipal([&trace] {
        trace.push_back("demande 2");
        M::AfficherMessageNCheckBox(true, u"Deux", u"", GBM_Information, 8);
        trace.push_back("retour 2");
      });
      PosterSurThreadPrincipal([confirmation, &trace] {
        trace.push_back("oui");
        Presser(*confirmation, MKBYes);
      });
      return;
    }
    const Chaine texte = dynamic_cast<TFrameNCheckBox*>(ABoite.Cadre())->TexteMessage();
    trace.push_back(VersUtf8(texte) + (affiche ? " affichée" : " non listée"));
    Echap(ABoite);
  };
  EXPECT_EQ(M::AfficherMessageNCheckBox(true, u"Sûr ?", u"", GBM_Confirmation, 3), 6);
  const std::vector<std::string> attendu = {"confirmation affichée", "demande 1", "demande 2", "oui",
                                            "Un affichée", "Deux affichée", "retour 2", "retour 1"};
  EXPECT_EQ(trace, attendu);
  EXPECT_FALSE(MKMessages::MessageAffiche());
  EXPECT_TRUE(MKMessages::FileMessagesDifferes().empty());
}

// A box whose display fails.
class TInformationEnPanne : public TMKInformation {
 public:
  explicit TInformationEnPanne(TComponent* AOwner) : TMKInformation(AOwner) { Differable = false; }

 protected:
  void MontrerModal() override { throw std::runtime_error("panne"); }
};

TEST_F(Messages, UneBoiteEnPanneQuitteLaListeDesBoitesAffichees) {
  TInformationEnPanne boite(nullptr);
  EXPECT_THROW(boite.Afficher(true), std::runtime_error);
  EXPECT_TRUE(MKMessages::ListeMessagesAffiches().empty());
  EXPECT_FALSE(MKMessages::MessageAffiche());
}

TEST_F(Messages, UneBoiteAvecDelaiSeFermeSeule) {
  const struct {
    uint8_t Genre;
    uint8_t Octet;
  } cas[] = {{3, 8}, {1, 3}, {4, 8}, {2, 12}};
  for (const auto& c : cas) {
    int32_t resultat = -1;
    Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
      TMKCustomBoiteDeDialogue* boite = &ABoite;
      ABoite.OnClose = [boite, &resultat] { resultat = boite->ModalResult(); };
    };
    const auto debut = std::chrono::steady_clock::now();
    M::AfficherMessageAvecDelai(u"Patience", u"Titre", 60, static_cast<TypeGenreBoiteMessage>(c.Genre), c.Octet);
    EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(50)) << int(c.Genre);
    EXPECT_EQ(resultat, 1) << int(c.Genre);
  }
  // The delay runs from when it is set, the answer stays 1 even on a box
  // whose closing without a button means No.
  TMKConfirmationNCheckBoxAvecDelai boite(nullptr);
  EXPECT_EQ(boite.Delai().GetDelai(), 0);
  boite.Delai().SetDelai(40);
  EXPECT_EQ(boite.Delai().GetDelai(), 40);
  boite.Afficher(true);
  EXPECT_EQ(boite.ModalResult(), 1);
  boite.Delai().SetDelai(0);
  EXPECT_EQ(boite.Delai().GetDelai(), 0);
  // Without delay, the user's answer.
  Action = [](TMKCustomBoiteDeDialogue& ABoite) { Echap(ABoite); };
  M::AfficherMessageAvecDelai(u"Sans délai", u"", 0, GBM_Information, 8);
  EXPECT_EQ(Creees.size(), 5u);
}

TEST_F(Messages, LaLargeurMesureeSuitLesLignesEtLeTitre) {
  TFont arial;
  arial.Name = u"Arial";
  arial.Size = 9;
  TFont gras = arial;
  gras.Style.Inclure(fsBold);
  EXPECT_EQ(M::LargeurMesuree(u"Court", u"Titre"), 300);
  const Chaine ligne(80, u'W');
  EXPECT_EQ(M::LargeurMesuree(u"a\r\n" + ligne + u"\nb", u""), LargeurTexte(arial, ligne) + 30);
  EXPECT_EQ(M::LargeurMesuree(u"a", ligne), LargeurTexte(gras, ligne) + 30);
  // The routine with the measure sets the frame's width.
  int32_t largeur = 0;
  Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
    largeur = dynamic_cast<TFrameNCheckBox*>(ABoite.Cadre())->Largeur();
    Echap(ABoite);
  };
  M::AfficherMessageNCheckBoxParDefaut(true, ligne, u"", GBM_Information, 8, nullptr, 0, 0, 0, true, true);
  EXPECT_EQ(largeur, LargeurTexte(arial, ligne) + 30);
  // Without, the frame keeps its width.
  M::AfficherMessageNCheckBox(true, ligne, u"", GBM_Information, 8);
  EXPECT_EQ(largeur, 418);
}

TEST_F(Messages, UnTexteImmenseDefileDansLaBoite) {
  int32_t hauteur = 0;
  bool barre = false;
  Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
    hauteur = ABoite.ClientHeight();
    barre = dynamic_cast<TFrameNCheckBox*>(ABoite.Cadre())->ScrollBar()->Visible();
    Echap(ABoite);
  };
  EXPECT_EQ(M::AfficherMessageNCheckBox(true, TexteLong(100000), u"Titre", GBM_Information, 8), 1);
  EXPECT_EQ(hauteur, 418);
  EXPECT_TRUE(barre);
}

TEST_F(Messages, UnControleDonneTouteLaBoitePuisRevient) {
  TWinControl parent(nullptr);
  parent.SetBounds(0, 0, 250, 300);
  auto* controle = new TWinControl(&parent);
  controle->SetParent(&parent);
  controle->SetBounds(0, 0, 250, 90);
  controle->SetAlign(TAlign::alTop);
  TWinControl* parentPendant = nullptr;
  TWinControl* cadrePendant = nullptr;
  int32_t largeur = 0;
  int32_t hauteur = 0;
  Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
    parentPendant = controle->Parent();
    cadrePendant = ABoite.Cadre();
    largeur = ABoite.ClientWidth();
    hauteur = ABoite.ClientHeight();
    Presser(ABoite, MKBNo);
  };
  EXPECT_EQ(M::AfficherMessageNCheckBox(true, u"", u"", GBM_Confirmation, 3, controle), 7);
  ASSERT_EQ(Creees.size(), 1u);
  EXPECT_EQ(parentPendant, cadrePendant);
  EXPECT_NE(parentPendant, nullptr);
  EXPECT_EQ(largeur, 250);
  EXPECT_EQ(hauteur, 90);
  EXPECT_EQ(controle->Parent(), &parent);
  EXPECT_EQ(controle->Align(), TAlign::alTop);
}

TEST_F(Messages, LesErreursEtMessagesDeLApplicationSontDesBoites) {
  TApplicationMorvane application;
  std::vector<std::string> vus;
  Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
    const auto* cadre = dynamic_cast<TFrameNCheckBox*>(ABoite.Cadre());
    vus.push_back(VersUtf8(ABoite.ClassName()) + " " + VersUtf8(cadre->TitreMessage()) + " " +
                  VersUtf8(cadre->TexteMessage()));
    Echap(ABoite);
  };
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  application.AfficherErreur(u"Erreur", u"Panne");
  application.AfficherMessage(u"", u"Fait");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("Panne"), std::string::npos);
  const std::vector<std::string> attendu = {"TMKInformationNCheckBox Erreur Panne", "TMKInformationNCheckBox  Fait"};
  EXPECT_EQ(vus, attendu);
}

TEST(MessagesSansFenetres, LaRoutineParDefautSansFenetresEstLeSubstitut) {
  ASSERT_FALSE(Fenetrage::Ouvert());
  const std::chrono::milliseconds pause = M::Pause();
  M::DefinirPause(std::chrono::milliseconds(0));
  testing::internal::CaptureStderr();
  EXPECT_EQ(M::AfficherMessageNCheckBoxParDefaut(true, u"Texte", u"", GBM_Information, 8, nullptr, 0, 0, 0, false,
                                                 true),
            1);
  M::AfficherMessageAvecDelaiParDefaut(u"Délai", u"", 5000, GBM_Alerte, 8, 0, true);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Texte\nDélai\n");
  M::DefinirPause(pause);
  EXPECT_FALSE(MKMessages::MessageAffiche());
}

}  // namespace MessagesTest
