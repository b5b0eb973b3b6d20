#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/Cadres.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/PanelArrondi.h"
#include "ui/kit/PanelTitre.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/TraitementImage.h"
#include "ui/kit/tests/KitEssai.h"

namespace BoiteDeDialogueTest {

namespace S = SimulationSaisie;

// A skinned content frame of 200 x 80 that counts its ends and keeps the
// skin data it was made with.
class TCadreEssai : public TMKSkinFrame {
 public:
  static inline int32_t Liberes = 0;
  static inline int32_t Crees = 0;

  static TMKCustomFrame* Classe(TComponent* AOwner, TMKbsSkinData* ASkinData) {
    return TMKSkinFrame::Creer(&Nouveau, AOwner, ASkinData);
  }
  ~TCadreEssai() override { ++Liberes; }

 protected:
  void MKSkinFrameCreate() override { ++Crees; }

 private:
  explicit TCadreEssai(TComponent* AOwner) : TMKSkinFrame(AOwner) { SetBounds(0, 0, 200, 80); }
  static TMKSkinFrame* Nouveau(TComponent* AOwner) { return new TCadreEssai(AOwner); }
};

class BoiteDialogue : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    TCadreEssai::Liberes = 0;
    TCadreEssai::Crees = 0;
  }
  // The band's room in the window (its height + 4) and the form's frame.
  static int32_t Bande(const TMKCustomBoiteDeDialogue& ABoite) { return ABoite.BarreDeTitre()->Height() + 4; }
  static int32_t Cadre(const TMKCustomBoiteDeDialogue& ABoite) { return 2 * ABoite.BorderWidth(); }
};

TEST_F(BoiteDialogue, UneBoiteNeuve) {
  TMKCustomBoiteDeDialogue boite(nullptr, {}, nullptr, nullptr, nullptr, u"Essai");
  EXPECT_EQ(boite.Caption(), u"Essai");
  EXPECT_EQ(boite.BarreDeTitre()->Caption(), u"Essai");
  EXPECT_TRUE(boite.BarreDeTitre()->BoutonFermer());
  EXPECT_FALSE(boite.BarreDeTitre()->BoutonAide());
  EXPECT_FALSE(boite.BarreDeTitre()->BoutonConfiguration());
  EXPECT_EQ(boite.BarreDeTitre()->Image(), nullptr);
  EXPECT_TRUE(boite.KeyPreview);
  EXPECT_EQ(boite.Position, TPosition::poScreenCenter);
  EXPECT_EQ(boite.GetRayonCourbure(), 8);
  EXPECT_TRUE(boite.GetBordure());
  EXPECT_EQ(boite.GetLargeurBordure(), 2);
  EXPECT_EQ(boite.Cadre(), nullptr);
  EXPECT_EQ(boite.GetMKSkinData(), nullptr);
  EXPECT_EQ(boite.BoutonPresse(), MKBAucun);
  ASSERT_NE(boite.PanelClient(), nullptr);
  EXPECT_EQ(boite.PanelClient()->Parent(), &boite);
  EXPECT_FALSE(boite.RangeeBoutons()->Visible());
  for (int32_t k = MKBAucun; k <= MKBExporter; ++k) EXPECT_EQ(boite.Bouton(static_cast<TMKBDBouton>(k)), nullptr);
}

TEST_F(BoiteDialogue, TaillesDeLaBoite) {
  struct TCas {
    const char* Nom;
    TMKBDBoutons Boutons;
    TClasseCadre Classe;
    int32_t Largeur, Hauteur;
  };
  const std::vector<TCas> cas = {
      {"nue", {}, nullptr, 300, 100},
      {"boutons", {MKBYes, MKBNo}, nullptr, 300, 100},
      {"cadre", {}, &TCadreEssai::Classe, 200, 80},
      {"cadre et boutons", {MKBOK, MKBCancel}, &TCadreEssai::Classe, 200, 80},
      {"cadre simple", {MKBFermer}, &ClasseMKFrame, 320, 240},
  };
  for (const TCas& c : cas) {
    TMKCustomBoiteDeDialogue boite(nullptr, c.Boutons, nullptr, nullptr, c.Classe, u"");
    const int32_t rangee = c.Boutons.EstVide() ? 0 : 30 + 4;
    // The client panel's border of 1 on both sides.
    EXPECT_EQ(boite.ClientWidth(), c.Largeur) << c.Nom;
    EXPECT_EQ(boite.ClientHeight(), c.Hauteur) << c.Nom;
    EXPECT_EQ(boite.Width(), c.Largeur + 2 + Cadre(boite)) << c.Nom;
    EXPECT_EQ(boite.Height(), c.Hauteur + 2 + rangee + Bande(boite) + Cadre(boite)) << c.Nom;
    const TRect panel = boite.PanelClient()->BoundsRect();
    EXPECT_EQ(panel, (TRect{0, 0, c.Largeur + 2, c.Hauteur + 2})) << c.Nom;
    if (c.Classe != nullptr) {
      ASSERT_NE(boite.Cadre(), nullptr) << c.Nom;
      EXPECT_EQ(boite.Cadre()->Parent(), boite.PanelClient()) << c.Nom;
      EXPECT_EQ(boite.Cadre()->BoundsRect(), (TRect{1, 1, c.Largeur + 1, c.Hauteur + 1})) << c.Nom;
    }
    if (rangee > 0) {
      // The row under the panel, at the right.
      const TRect r = boite.RangeeBoutons()->BoundsRect();
      EXPECT_TRUE(boite.RangeeBoutons()->Visible()) << c.Nom;
      EXPECT_EQ(r.Top, panel.Bottom + 4) << c.Nom;
      EXPECT_EQ(r.Height(), 30) << c.Nom;
      EXPECT_EQ(r.Right, panel.Right - 4) << c.Nom;
    }
  }
}

TEST_F(BoiteDialogue, TailleClienteEcriteEtBordDuPanel) {
  TMKCustomBoiteDeDialogue boite(nullptr, {MKBOK}, nullptr, nullptr, &TCadreEssai::Classe, u"");
  boite.SetClientWidth(250);
  boite.SetClientHeight(150);
  EXPECT_EQ(boite.ClientWidth(), 250);
  EXPECT_EQ(boite.ClientHeight(), 150);
  EXPECT_EQ(boite.Width(), 250 + 2 + Cadre(boite));
  EXPECT_EQ(boite.Height(), 150 + 2 + 34 + Bande(boite) + Cadre(boite));
  EXPECT_EQ(boite.Cadre()->Width(), 250);
  EXPECT_EQ(boite.Cadre()->Height(), 150);
  // A wider border of the panel counts twice; without rounded corners, not.
  boite.PanelClient()->SetLargeurBordure(6);
  EXPECT_EQ(boite.ClientWidth(), 250 + 2 - 12);
  boite.AjusterAuCadre();
  EXPECT_EQ(boite.ClientWidth(), 250);
  EXPECT_EQ(boite.Width(), 250 + 12 + Cadre(boite));
  EXPECT_EQ(boite.Cadre()->BoundsRect(), (TRect{6, 6, 256, 156}));
  boite.PanelClient()->SetCoinsArrondis({});
  EXPECT_EQ(boite.ClientWidth(), 250 + 12);
  EXPECT_EQ(boite.ClientHeight(), 150 + 12);
  // Without the band the client height stays.
  const int32_t hauteur = boite.Height();
  boite.SetAvecTitre(false);
  EXPECT_EQ(boite.ClientHeight(), 150 + 12);
  EXPECT_EQ(boite.Height(), hauteur - Bande(boite));
}

TEST_F(BoiteDialogue, LaRangeeDeBoutons) {
  TMKCustomBoiteDeDialogue boite(nullptr, {MKBCancel, MKBYes, MKBNo}, nullptr, nullptr, nullptr, u"");
  const std::vector<std::pair<TMKBDBouton, Chaine>> attendus = {
      {MKBYes, u"&Oui"}, {MKBNo, u"&Non"}, {MKBCancel, u"&Annuler"}};
  int32_t gauche = -1;
  for (const auto& [genre, libelle] : attendus) {
    TMKbsSkinButton* bouton = boite.Bouton(genre);
    ASSERT_NE(bouton, nullptr) << libelle.size();
    EXPECT_EQ(bouton->Caption(), libelle);
    EXPECT_EQ(bouton->Parent(), boite.RangeeBoutons());
    // Left to right in the kinds' order.
    EXPECT_GT(bouton->Left(), gauche);
    gauche = bouton->Left();
  }
  EXPECT_EQ(boite.Bouton(MKBOK), nullptr);
  const int32_t largeur = boite.RangeeBoutons()->Width();
  EXPECT_EQ(largeur, 3 * 75 + 2 * 6);
  EXPECT_EQ(boite.Bouton(MKBCancel)->BoundsRect().Right, largeur);
  EXPECT_EQ(boite.LargeurMinimale(), largeur + 16);
  // Another set: the row is built again, the minimum width follows.
  boite.SetBoutons({MKBOK});
  EXPECT_EQ(boite.Boutons(), TMKBDBoutons{MKBOK});
  EXPECT_EQ(boite.Bouton(MKBYes), nullptr);
  ASSERT_NE(boite.Bouton(MKBOK), nullptr);
  EXPECT_EQ(boite.Bouton(MKBOK)->Caption(), u"&Valider");
  EXPECT_EQ(boite.LargeurMinimale(), 75 + 16);
  // No buttons: no row, its room goes to the client.
  const int32_t client = boite.ClientHeight();
  boite.SetBoutons({});
  EXPECT_FALSE(boite.RangeeBoutons()->Visible());
  EXPECT_EQ(boite.ClientHeight(), client + 34);
  // A narrow box keeps its row's width.
  boite.SetBoutons({MKBYes, MKBYesToAll, MKBNo, MKBNoToAll, MKBCancel});
  boite.SetWidth(100);
  EXPECT_EQ(boite.Width(), 5 * 75 + 4 * 6 + 16);
}

TEST_F(BoiteDialogue, LeBoutonPresseDonneLaReponse) {
  const TMKBDBoutons tous = {MKBYes, MKBYesToAll, MKBNo, MKBNoToAll, MKBCancel, MKBOK,
                             MKBRetry, MKBFermer, MKBCreer, MKBInterrompre, MKBExporter};
  const std::vector<std::pair<TMKBDBouton, int32_t>> reponses = {
      {MKBYes, 6}, {MKBYesToAll, 10}, {MKBNo, 7},       {MKBNoToAll, 9},      {MKBCancel, 2},  {MKBOK, 1},
      {MKBRetry, 4}, {MKBFermer, 1},  {MKBCreer, 0},    {MKBInterrompre, 0}, {MKBExporter, 1}};
  for (const auto& [genre, reponse] : reponses) {
    TMKCustomBoiteDeDialogue boite(nullptr, tous, nullptr, nullptr, nullptr, u"");
    int32_t fermetures = 0;
    boite.OnClose = [&] { ++fermetures; };
    TMKBDBouton g = genre;
    boite.OnShow = [&boite, g] { S::Cliquer(*boite.Bouton(g), 10, 10); };
    EXPECT_EQ(boite.AfficherModal(), reponse) << static_cast<int>(genre);
    EXPECT_EQ(boite.BoutonPresse(), genre);
    EXPECT_EQ(boite.ModalResult(), reponse);
    EXPECT_EQ(fermetures, 1);
    EXPECT_FALSE(boite.Visible());
  }
}

TEST_F(BoiteDialogue, FermetureSansBouton) {
  struct TCas {
    TMKBDBoutons Boutons;
    TMKBDBouton Presse;
    int32_t Reponse;
  };
  const std::vector<TCas> cas = {
      {{MKBYes, MKBNo}, MKBNo, 7},
      {{MKBOK, MKBCancel}, MKBCancel, 2},
      {{MKBYes, MKBNoToAll, MKBNo}, MKBNoToAll, 9},
      {{MKBYes, MKBNoToAll, MKBNo, MKBCancel}, MKBCancel, 2},
      {{MKBOK}, MKBFermer, 1},
      {{}, MKBFermer, 1},
  };
  for (const TCas& c : cas) {
    // By Escape.
    {
      TMKCustomBoiteDeDialogue boite(nullptr, c.Boutons, nullptr, nullptr, nullptr, u"");
      boite.OnShow = [&boite] { S::Touche(boite, kToucheEchap); };
      EXPECT_EQ(boite.AfficherModal(), c.Reponse) << static_cast<int>(c.Presse);
      EXPECT_EQ(boite.BoutonPresse(), c.Presse);
    }
    // By the band's close button.
    {
      TMKCustomBoiteDeDialogue boite(nullptr, c.Boutons, nullptr, nullptr, nullptr, u"");
      boite.OnShow = [&boite] {
        TMKFlatBoutonImage* fermer = boite.BarreDeTitre()->BoutonFermerControle();
        const TRect bande = boite.BarreDeTitre()->BoundsRect();
        S::Cliquer(boite, bande.Left + fermer->Left() + 3, bande.Top + fermer->Top() + 3);
      };
      EXPECT_EQ(boite.AfficherModal(), c.Reponse) << static_cast<int>(c.Presse);
      EXPECT_EQ(boite.BoutonPresse(), c.Presse);
    }
  }
}

TEST_F(BoiteDialogue, FocusEtTabulation) {
  TMKCustomBoiteDeDialogue boite(nullptr, {MKBCancel, MKBYes, MKBNo}, nullptr, nullptr, nullptr, u"");
  boite.Show();
  S::Activer(&boite);
  boite.FocusBouton(MKBNo);
  EXPECT_TRUE(boite.Bouton(MKBNo)->Focused());
  // Tab goes on in the kinds' order, though the buttons were made from the
  // right.
  boite.FocusBouton(MKBYes);
  S::Touche(*boite.Bouton(MKBYes), kToucheTab);
  EXPECT_TRUE(boite.Bouton(MKBNo)->Focused());
  S::Touche(*boite.Bouton(MKBNo), kToucheTab);
  EXPECT_TRUE(boite.Bouton(MKBCancel)->Focused());
  // An absent button: the row.
  boite.FocusBouton(MKBOK);
  EXPECT_TRUE(boite.RangeeBoutons()->Focused());
}

TEST_F(BoiteDialogue, CadreRemplaceEtSkinTransmis) {
  TMKbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise));
  TMKCustomBoiteDeDialogue boite(nullptr, {MKBOK}, &skin, nullptr, &TCadreEssai::Classe, u"");
  EXPECT_EQ(TCadreEssai::Crees, 1);
  EXPECT_EQ(boite.ClassOfCadre(), &TCadreEssai::Classe);
  // The skin data reach the frame, the buttons and the form.
  EXPECT_EQ(boite.GetMKSkinData(), &skin);
  EXPECT_EQ(dynamic_cast<TMKSkinFrame*>(boite.Cadre())->GetMKSkinData(), &skin);
  EXPECT_EQ(boite.Bouton(MKBOK)->GetMKSkinData(), &skin);
  EXPECT_EQ(boite.Color(), JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise).CouleurLight);
  // A frame of another class in place of the first, in the client panel.
  boite.SetClassOfCadre(&ClasseMKFrame);
  EXPECT_EQ(TCadreEssai::Liberes, 1);
  ASSERT_NE(boite.Cadre(), nullptr);
  EXPECT_EQ(dynamic_cast<TMKSkinFrame*>(boite.Cadre()), nullptr);
  EXPECT_EQ(boite.Cadre()->Parent(), boite.PanelClient());
  boite.AjusterAuCadre();
  EXPECT_EQ(boite.ClientWidth(), 320);
  EXPECT_EQ(boite.ClientHeight(), 240);
  // A new skinned frame takes the box's skin data at once.
  boite.SetClassOfCadre(&TCadreEssai::Classe);
  EXPECT_EQ(dynamic_cast<TMKSkinFrame*>(boite.Cadre())->GetMKSkinData(), &skin);
  boite.SetClassOfCadre(nullptr);
  EXPECT_EQ(boite.Cadre(), nullptr);
  EXPECT_EQ(TCadreEssai::Liberes, 2);
  boite.AjusterAuCadre();
  EXPECT_EQ(boite.ClientWidth(), 300);
  EXPECT_EQ(boite.ClientHeight(), 100);
}

TEST_F(BoiteDialogue, LaBoiteGeneraleEtSonImage) {
  auto image = TTraitementImage::Creer(ClassesGraphiques::Bitmap());
  image->SetSize(16, 16);
  TMKBoiteDeDialogueGenerale boite(nullptr, {MKBOK}, nullptr, image.get(), nullptr, u"Générale");
  ASSERT_NE(boite.BarreDeTitre()->Image(), nullptr);
  EXPECT_EQ(boite.BarreDeTitre()->Image()->Width(), 16);
  EXPECT_EQ(boite.Caption(), u"Générale");
  boite.SetCaption(u"Autre");
  EXPECT_EQ(boite.BarreDeTitre()->Caption(), u"Autre");
  EXPECT_EQ(boite.Caption(), u"Autre");
}

}  // namespace BoiteDeDialogueTest
