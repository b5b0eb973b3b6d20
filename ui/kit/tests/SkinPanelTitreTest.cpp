#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/Cadres.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinBoiteDeDialogue.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinPanelTitre.h"
#include "ui/kit/TraitementImage.h"
#include "ui/kit/tests/KitEssai.h"

namespace SkinPanelTitreTest {

namespace S = SimulationSaisie;

const TJeuxCouleurs& Fraise() { return JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise); }

// A picture of that width, 3 high, to know it again.
std::unique_ptr<TGraphic> ImageDeLargeur(int32_t ALargeur) {
  auto image = TTraitementImage::Creer(ClassesGraphiques::Bitmap());
  image->SetSize(ALargeur, 3);
  return image;
}

class BandeSkin : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    Skin.SetSkinJeuxCouleurs(Fraise());
  }
  TMKbsSkinData Skin;
};

TEST_F(BandeSkin, LesBoutonsPrennentLesImagesDuSkin) {
  TCustomForm fiche(nullptr);
  auto* bande = new TMKSkinPanelTitre(&fiche);
  bande->SetParent(&fiche);
  EXPECT_FALSE(bande->GetParentRayonCourbure());
  EXPECT_FALSE(bande->GetParentCoinsArrondis());
  bande->SetBoutonAide(true);
  bande->SetBoutonConfiguration(true);
  bande->SetBoutonMaximiser(true);
  // The added buttons that take a picture, by their names.
  const std::vector<std::pair<Chaine, Chaine>> ajoutes = {
      {u"BoutonPleinEcran", u"PleinEcranPourBandeauTitre"}, {u"BoutonContact", u"ContactPourBandeauTitre"},
      {u"BoutonPhoto", u"PhotoPourBandeauTitre"},           {u"BoutonPunaise", u"PunaisePourBandeauTitre"},
      {u"BoutonAssistant", u"AssistantSaisieAppreciation"}};
  for (const auto& [nom, image] : ajoutes) bande->AjouterBouton(-1, nom);
  TMKFlatBoutonImage* autre = bande->AjouterBouton(-1, u"Autre");
  const int32_t maximiser = bande->BoutonMaximiserControle()->Picture()->Width();
  const int32_t fermer = bande->BoutonFermerControle()->Picture()->Width();
  // Pictures of widths 5, 6, ... in the skin data, but none for the close
  // button: it keeps its own.
  int32_t largeur = 5;
  std::vector<std::pair<TMKFlatBoutonImage*, int32_t>> attendus;
  auto ajouter = [&](TMKFlatBoutonImage* ABouton, const Chaine& ANom) {
    Skin.AjouterImage(ANom, ImageDeLargeur(largeur));
    attendus.emplace_back(ABouton, largeur++);
  };
  ajouter(bande->BoutonAideControle(), u"MonsieurFiche");
  ajouter(bande->BoutonConfigurationControle(), u"OutilsPourBandeauTitre");
  for (const auto& [nom, image] : ajoutes) ajouter(bande->Bouton(nom), image);
  Skin.AjouterImage(u"MaximiserPourBandeauTitre", ImageDeLargeur(30));
  EXPECT_EQ(bande->BoutonPleinEcran(), bande->Bouton(u"BoutonPleinEcran"));
  // Before the skin the band's own pictures stay.
  for (const auto& [bouton, attendue] : attendus)
    EXPECT_TRUE(bouton->Picture() == nullptr || bouton->Picture()->Width() != attendue) << attendue;
  fiche.Show();
  S::TraiterEvenements();
  EXPECT_FALSE(bande->IsInitialized());
  bande->SetMKSkinData(&Skin);
  for (const auto& [bouton, attendue] : attendus) EXPECT_EQ(bouton->Picture()->Width(), attendue);
  EXPECT_EQ(bande->BoutonFermerControle()->Picture()->Width(), fermer);
  EXPECT_EQ(bande->BoutonMaximiserControle()->Picture()->Width(), maximiser);
  EXPECT_EQ(autre->Picture(), nullptr);
}

// The skin's "MonsieurFiche" is the assistant's strip: the help button
// takes its fourth picture, recoloured as the skin's pictures are.
TEST_F(BandeSkin, LeBoutonDAidePrendLImage3DuSkin) {
  TCustomForm fiche(nullptr);
  auto* bande = new TMKSkinPanelTitre(&fiche);
  bande->SetParent(&fiche);
  bande->SetBoutonAide(true);
  auto planche = TTraitementImage::Creer(ClassesGraphiques::Bitmap());
  planche->SetSize(72, 18);
  for (int32_t x = 54; x < 72; ++x)
    for (int32_t y = 0; y < 18; ++y) planche->Image().SetPixel(x, y, KitEssai::Pixel(0x00FF00));
  Skin.AjouterImage(u"MonsieurFiche", std::move(planche));
  bande->SetMKSkinData(&Skin);
  const TGraphic* image = bande->BoutonAideControle()->Picture();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Width(), 18);
  EXPECT_EQ(image->Height(), 18);
  EXPECT_EQ(image->Image().GetPixel(9, 9), Skin.GetImage(u"MonsieurFiche")->Image().GetPixel(63, 9));
}

TEST_F(BandeSkin, UneBandePlaceeAvantLeSkinLePrendDeSaFenetre) {
  TMKSkinBoiteDeDialogue boite(nullptr, nullptr, nullptr, u"", {MKBOK});
  auto* bande = new TMKSkinPanelTitre(&boite);
  bande->SetParent(&boite);
  boite.SetMKSkinData(&Skin);
  EXPECT_EQ(bande->GetMKSkinData(), &Skin);
  // A band placed after: at its first painting.
  auto* tard = new TMKSkinPanelTitre(&boite);
  tard->SetParent(boite.PanelClient());
  EXPECT_FALSE(tard->IsInitialized());
  boite.Show();
  S::TraiterEvenements();
  EXPECT_EQ(tard->GetMKSkinData(), &Skin);
  EXPECT_EQ(tard->Color(), Fraise().CouleurFoncee);
}

TEST_F(BandeSkin, TypeDeTitre) {
  Skin.Police(3).Name = u"Liberation Serif";
  Skin.Police(3).Size = 11;
  Skin.Police(5).Size = 7;
  TCustomForm fiche(nullptr);
  auto* bande = new TMKSkinPanelTitre(&fiche);
  bande->SetParent(&fiche);
  EXPECT_EQ(bande->TypeTitre(), TT_Principal);
  const TColor couleur = bande->Color();
  const TFont police = bande->Font();
  // Before any skin: nothing changes.
  bande->SetTypeTitre(TT_Secondaire);
  EXPECT_EQ(bande->Color(), couleur);
  EXPECT_EQ(bande->Font(), police);
  struct TCas {
    EnumTypeTitre Type;
    TColor Couleur, Debut, Fin;
    TFont Police;
  };
  const std::vector<TCas> cas = {
      {TT_Secondaire, Fraise().CouleurMoyen1, Fraise().CouleurMoyen1, Fraise().CouleurMoyen1, Skin.Police(5)},
      {TT_Principal, Fraise().CouleurFoncee, Fraise().CouleurFoncee, Fraise().CouleurMoyen1, Skin.Police(3)},
      {TT_Secondaire, Fraise().CouleurMoyen1, Fraise().CouleurMoyen1, Fraise().CouleurMoyen1, Skin.Police(5)},
  };
  // The skin arrives: the type written before applies; each change after
  // applies at once.
  bande->SetMKSkinData(&Skin);
  for (size_t i = 0; i < cas.size(); ++i) {
    const TCas& c = cas[i];
    if (i > 0) bande->SetTypeTitre(c.Type);
    EXPECT_EQ(bande->Color(), c.Couleur) << i;
    EXPECT_EQ(bande->CouleurDebutDegrade(), c.Debut) << i;
    EXPECT_EQ(bande->CouleurFinDegrade(), c.Fin) << i;
    EXPECT_EQ(bande->Font(), c.Police) << i;
  }
}

TEST_F(BandeSkin, BandeDeDialogueActiveOuNon) {
  Skin.Police(3).Size = 10;
  Skin.Police(6).Name = u"Liberation Mono";
  Skin.Police(6).Size = 7;
  TCustomForm fiche(nullptr);
  auto* bande = new TMKSkinPanelTitreDlg(&fiche);
  bande->SetParent(&fiche);
  EXPECT_TRUE(bande->Active());
  EXPECT_FALSE(bande->Degrade());
  bande->SetMKSkinData(&Skin);
  EXPECT_EQ(bande->Color(), Fraise().CouleurFoncee);
  EXPECT_EQ(bande->Font(), Skin.Police(3));
  EXPECT_EQ(bande->CouleurDebutDegrade(), Fraise().CouleurFoncee);
  EXPECT_EQ(bande->CouleurFinDegrade(), Fraise().CouleurFoncee);
  bande->SetActive(false);
  EXPECT_EQ(bande->Color(), Fraise().CouleurMoyen1);
  EXPECT_EQ(bande->CouleurDebutDegrade(), Fraise().CouleurMoyen1);
  EXPECT_EQ(bande->CouleurFinDegrade(), Fraise().CouleurMoyen1);
  EXPECT_EQ(bande->Font().Name, u"Liberation Mono");
  EXPECT_EQ(bande->Font().Size, 7);
  EXPECT_EQ(bande->Font().Style, Skin.Police(6).Style);
  // Font 3's white text becomes the light colour.
  EXPECT_EQ(bande->Font().Color, Fraise().CouleurLight);
  // A text already in font 6's colour keeps it.
  TFont police = bande->Font();
  police.Color = Skin.Police(6).Color;
  bande->SetFont(police);
  bande->SetActive(false);
  EXPECT_EQ(bande->Font().Color, Skin.Police(6).Color);
  bande->SetActive(true);
  EXPECT_EQ(bande->Color(), Fraise().CouleurFoncee);
  EXPECT_EQ(bande->Font(), Skin.Police(3));
}

class BoiteSkin : public BandeSkin {};

TEST_F(BoiteSkin, LaBoiteGeneraleSkinnee) {
  TMKSkinBoiteDeDialogue boite(nullptr, &Skin, &ClasseMKFrame, u"Essai", {MKBOK, MKBCancel});
  TMKSkinPanelTitreDlg* bande = boite.BarreDeTitreDlg();
  ASSERT_NE(bande, nullptr);
  EXPECT_EQ(boite.BarreDeTitre(), bande);
  EXPECT_EQ(bande->Caption(), u"Essai");
  EXPECT_EQ(bande->Image(), nullptr);
  EXPECT_TRUE(bande->BoutonFermer());
  EXPECT_FALSE(bande->BoutonAide());
  EXPECT_FALSE(bande->BoutonConfiguration());
  EXPECT_TRUE(bande->VertAutoSize());
  EXPECT_FALSE(bande->Degrade());
  EXPECT_FALSE(bande->BasculeCours);
  EXPECT_EQ(bande->GetMKSkinData(), &Skin);
  EXPECT_EQ(boite.ClassOfCadre(), &ClasseMKFrame);
  EXPECT_EQ(boite.ClientWidth(), 320);
  // The skin's colours: the form, its outline, the band.
  EXPECT_EQ(boite.Color(), Fraise().CouleurLight);
  EXPECT_EQ(boite.GetCouleurBordure().CouleurActive(), Fraise().CouleurFoncee);
  EXPECT_EQ(bande->Color(), Fraise().CouleurFoncee);
  EXPECT_EQ(boite.Bouton(MKBOK)->GetMKSkinData(), &Skin);
  // Skin data given later recolour it the same way.
  TMKbsSkinData autre;
  autre.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(cJeuCouleursReference));
  TMKSkinBoiteDeDialogue nue(nullptr, nullptr, nullptr, u"", {MKBOK});
  EXPECT_EQ(nue.ClientWidth(), 300);
  EXPECT_EQ(nue.BarreDeTitreDlg()->Font().Size, 9);
  nue.SetMKSkinData(&autre);
  EXPECT_EQ(nue.Color(), autre.SkinJeuxCouleurs().CouleurLight);
  EXPECT_EQ(nue.GetCouleurBordure().CouleurActive(), autre.SkinJeuxCouleurs().CouleurFoncee);
  EXPECT_EQ(nue.BarreDeTitreDlg()->Color(), autre.SkinJeuxCouleurs().CouleurFoncee);
}

TEST_F(BoiteSkin, LaBandeSuitLActivationDeLaFenetre) {
  TMKSkinBoiteDeDialogue boite(nullptr, &Skin, nullptr, u"Essai", {MKBOK});
  TCustomForm autre(nullptr);
  autre.SetBounds(0, 0, 100, 100);
  TMKSkinPanelTitreDlg* bande = boite.BarreDeTitreDlg();
  boite.Show();
  autre.Show();
  S::TraiterEvenements();
  // A point of the band away from its caption and its button.
  auto pixel = [&] { return S::Pixel(*bande, bande->Width() / 2, 2); };
  struct TEtape {
    const char* Nom;
    TControl* Active;
    bool BandeActive;
    TColor Couleur;
  };
  const std::vector<TEtape> etapes = {
      {"la boîte", &boite, true, Fraise().CouleurFoncee},
      {"une autre application", nullptr, false, Fraise().CouleurMoyen1},
      {"la boîte encore", &boite, true, Fraise().CouleurFoncee},
      {"une autre fenêtre", &autre, false, Fraise().CouleurMoyen1},
      {"la boîte enfin", &boite, true, Fraise().CouleurFoncee},
  };
  for (const TEtape& e : etapes) {
    S::Activer(e.Active);
    EXPECT_EQ(bande->Active(), e.BandeActive) << e.Nom;
    EXPECT_EQ(bande->Color(), e.Couleur) << e.Nom;
    EXPECT_EQ(pixel(), e.Couleur) << e.Nom;
  }
}

}  // namespace SkinPanelTitreTest
