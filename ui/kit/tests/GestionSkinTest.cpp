#include <gtest/gtest.h>

#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/ExceptionsKit.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/UtilitairesCouleur.h"
#include "ui/kit/tests/KitEssai.h"

namespace GestionSkinTest {

using KitEssai::Pixel;

// The program's manager, on a program folder whose resources hold a
// "crayon" drawn in "Olive".
class GestionSkin : public ::testing::Test {
 protected:
  GestionSkin() {
    Programme.Bitmap("crayon", KitEssai::Rangee({0x66CCC9, 0xFF00FF}));
    Gestion = IPtr<TGestionSkinServeurHttp>(new TGestionSkinServeurHttp(u"ViramelSkin2011.skn", nullptr));
  }
  KitEssai::ProgrammeKit Programme;
  IPtr<TGestionSkinServeurHttp> Gestion;
};

TEST_F(GestionSkin, ListeDesJeuxParNomsEnFrancais) {
  ASSERT_EQ(Gestion->GetNombreJeuxCouleurs(), 21);
  const char16_t* ordre[] = {u"Amande",   u"Ardoise",  u"Azur",    u"Banquise", u"Bleuet",   u"Bonbon",  u"Caramel",
                             u"Chamois",  u"Chocolat", u"Fraise",  u"Givré",    u"Iris",     u"Mandarine", u"Mauve",
                             u"Menthe",   u"Noisette", u"Olive",   u"Prairie",  u"Souris",   u"Tomette", u"Violette"};
  for (int32_t i = 0; i < 21; ++i) {
    Chaine nom;
    Gestion->GetNomJeuCouleurs(i, nom);
    EXPECT_EQ(nom, ordre[i]) << i;
  }
  Chaine nom = u"x";
  Gestion->GetNomJeuCouleurs(21, nom);
  EXPECT_EQ(nom, u"");
  TJeuxCouleurs jeu;
  Gestion->GetJeuCouleursParPosition(21, jeu);
  EXPECT_EQ(jeu.Nom, u"Souris");
  EXPECT_EQ(jeu.CouleurFoncee, 0x737373);
  Gestion->GetJeuCouleursParPosition(9, jeu);
  EXPECT_EQ(jeu, JeuxCouleurs::JeuDeNumero(18));
  EXPECT_THROW(Gestion->GetJeuCouleursParPosition(-1, jeu), EArgumentOutOfRangeException);
  EXPECT_THROW(Gestion->GetNomJeuCouleurs(-1, nom), EArgumentOutOfRangeException);
}

TEST_F(GestionSkin, RechercheParNomSansCasse) {
  struct Cas {
    const char16_t* Nom;
    bool Trouve;
    int32_t Numero;
  } cas[] = {{u"fraise", true, 18}, {u"GIVRÉ", true, 8}, {u"Souris", true, 1}, {u"Framboise", false, 0}};
  for (const Cas& c : cas) {
    TJeuxCouleurs jeu = JeuxCouleurs::JeuDeNumero(3);
    EXPECT_EQ(Gestion->ChercherJeuCouleurs(c.Nom, jeu), c.Trouve) << VersUtf8(c.Nom);
    EXPECT_EQ(jeu, c.Trouve ? JeuxCouleurs::JeuDeNumero(c.Numero) : TJeuxCouleurs()) << VersUtf8(c.Nom);
  }
}

TEST_F(GestionSkin, JeuxEnregistresEtNumerosDeSkin) {
  // Built without a skin file: no path, nothing shown.
  EXPECT_EQ(Gestion->CheminFichierSkin(), u"");
  EXPECT_EQ(Gestion->NombreSkinsData(), 2);
  TJeuxCouleurs jeu;
  Gestion->GetJeuCouleursSkin(0, jeu);
  EXPECT_EQ(jeu.Nom, u"Olive");
  EXPECT_THROW(Gestion->GetJeuCouleursEnregistre(0, jeu), EListError);
  Gestion->SetJeuCouleurs(0, JeuxCouleurs::JeuDeNumero(18));
  Gestion->GetJeuCouleursEnregistre(0, jeu);
  EXPECT_EQ(jeu.Nom, u"Fraise");
  try {
    Gestion->GetJeuCouleursEnregistre(5, jeu);
    ADD_FAILURE() << "skin 5";
  } catch (const EListError& E) {
    EXPECT_EQ(E.Message(), u"Elément introuvable");
  }
  try {
    Gestion->GetSkinData(2);
    ADD_FAILURE() << "skin 2";
  } catch (const EArgumentOutOfRangeException& E) {
    EXPECT_EQ(E.Message(), u"Argument hors limites");
  }
  for (int32_t skin : {-1, 2})
    EXPECT_THROW(Gestion->SetJeuCouleurs(skin, JeuxCouleurs::JeuDeNumero(1)), EArgumentOutOfRangeException) << skin;
  EXPECT_EQ(Gestion->GetSkinDataDialogue(), Gestion->GetSkinData(1));
  std::unique_ptr<TMKbsSkinData> nouvelle = Gestion->CreerSkinData();
  EXPECT_TRUE(nouvelle->SkinEmpty());
  EXPECT_FALSE(nouvelle->SkinEffects);
  EXPECT_FALSE(nouvelle->PorteJeuCouleurs());
}

TEST_F(GestionSkin, ImagesDesSkins) {
  TGraphic* crayon = Gestion->GetImage(u"crayon", 0);
  ASSERT_NE(crayon, nullptr);
  EXPECT_EQ(Gestion->GetImage(u"crayon", 0), crayon);
  EXPECT_EQ(crayon->Image().GetPixel(0, 0), Pixel(0x66CCC9));
  std::unique_ptr<TGraphic> a = Gestion->GetImageRecoloree(u"crayon", 0, 0);
  std::unique_ptr<TGraphic> b = Gestion->GetImageRecoloree(u"crayon", 0, 0);
  EXPECT_NE(a.get(), b.get());
  EXPECT_NE(a.get(), crayon);
  EXPECT_EQ(Gestion->GetImage(u"SystemeListe", 1), nullptr);
  EXPECT_NE(Gestion->GetImage(u"SystemeListe", 0), nullptr);
  EXPECT_EQ(Gestion->GetImage(u"AgrandissementFicheCours", 0), nullptr);
  EXPECT_NE(Gestion->GetImage(u"AgrandissementFicheCours", 1), nullptr);
  // The common images are in both.
  for (int32_t skin : {0, 1}) EXPECT_NE(Gestion->GetImage(u"CroixPourFermetureFenetre", skin), nullptr) << skin;
  // A picture the resources lack: the placeholder.
  TGraphic* absente = Gestion->GetImage(u"TriCurseur", 0);
  ASSERT_NE(absente, nullptr);
  EXPECT_EQ(absente->Width(), 2);
  EXPECT_EQ(absente->Height(), 2);
  // A set given to skin 0 recolours its own images in place.
  Gestion->SetJeuCouleurs(0, JeuxCouleurs::JeuDeNumero(18));
  EXPECT_EQ(Gestion->GetImage(u"crayon", 0), crayon);
  EXPECT_EQ(crayon->Image().GetPixel(0, 0), Pixel(0x9999FA));
  EXPECT_EQ(crayon->Image().GetPixel(1, 0), Pixel(0xFF00FF));
  EXPECT_EQ(Gestion->GetImage(u"crayon", 1)->Image().GetPixel(0, 0), Pixel(0x66CCC9));
  std::unique_ptr<TGraphic> recoloree = Gestion->GetImageRecoloree(u"crayon", 0, 0);
  EXPECT_EQ(recoloree->Image().GetPixel(0, 0), Pixel(0x9999FA));
  // Read again: from "Olive" to the set worn.
  crayon->Image().SetPixel(0, 0, 0xFF000000u);
  Gestion->RechargerImages();
  EXPECT_EQ(crayon->Image().GetPixel(0, 0), Pixel(0x9999FA));
}

TEST_F(GestionSkin, CouleursDesMenus) {
  Gestion->SetJeuCouleurs(0, JeuxCouleurs::JeuDeNumero(18));
  const TJeuxCouleurs& fraise = JeuxCouleurs::JeuDeNumero(18);
  TMKPopupMenu menu(nullptr);
  menu.Degrade = true;
  Gestion->AppliquerCouleursMenu(&menu, 0);
  EXPECT_FALSE(menu.Degrade);
  EXPECT_EQ(menu.BarColor, fraise.CouleurMoyen1);
  EXPECT_EQ(menu.Color, fraise.CouleurMoyen1);
  EXPECT_EQ(menu.SelectedColor, fraise.CouleurFoncee);
  EXPECT_EQ(menu.SelectedBorderColor, fraise.CouleurMoyen1);
  EXPECT_EQ(menu.SeparatorColor, fraise.CouleurFoncee);
  Gestion->AppliquerCouleursMenuDegrade(&menu, 0);
  EXPECT_TRUE(menu.Degrade);
  EXPECT_EQ(menu.BarWidth, 10);
  EXPECT_EQ(menu.BarColor, fraise.CouleurMoyen1);
  EXPECT_NE(menu.BarColor, menu.Color);
  // The start colour: CouleurLight (0, 97 %, 100 %) less 0.3 of saturation
  // and 0.07 of luminance, in percent; the end colour: CouleurMoyen1 more.
  EXPECT_EQ(menu.Color, TUtilitairesCouleur::HSLtoRGB(0, 99.7, 96.93));
  int32_t h = 0, l = 0, s = 0;
  TUtilitairesCouleur::RGBtoHSL(fraise.CouleurMoyen1, h, l, s);
  EXPECT_EQ(menu.EndGradientColor, TUtilitairesCouleur::HSLtoRGB(h, s + 0.3, l + 0.07));
  EXPECT_EQ(menu.SelectedColor, fraise.CouleurFoncee);
  EXPECT_THROW(Gestion->AppliquerCouleursMenu(&menu, 2), EArgumentOutOfRangeException);
}

// A class whose constructor makes a component that is no form.
TComponent* CreerComposant(TComponent* AOwner) { return new TComponent(AOwner); }

TEST_F(GestionSkin, UneClasseSansFicheEstRefusee) {
  TComponent proprietaire(nullptr);
  EXPECT_THROW(Gestion->CreerFiche(&CreerComposant, &proprietaire, 0), EInvalidCast);
  // What was made stays with its owner.
  EXPECT_EQ(proprietaire.ComponentCount(), 1);
  TCustomForm* fiche = nullptr;
  EXPECT_THROW(Gestion->CreerFicheApplication(&CreerComposant, fiche), EInvalidCast);
  EXPECT_EQ(fiche, nullptr);
  EXPECT_EQ(Fenetrage::FichesApplication().ComponentCount(), 1);
  // The application's forms go when the windows close.
  Fenetrage::Fermer();
  EXPECT_EQ(Fenetrage::FichesApplication().ComponentCount(), 0);
}

TEST_F(GestionSkin, EnregistreSousSonInterface) {
  EXPECT_EQ(I_GestionSkin::GestionSkin().get(), nullptr);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, IPtr<IInterface>(Gestion->CommeInterface()));
  EXPECT_EQ(I_GestionSkin::GestionSkin().get(), static_cast<IGestionSkin*>(Gestion.get()));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  EXPECT_EQ(I_GestionSkin::GestionSkin().get(), nullptr);
}

TEST_F(GestionSkin, LesFenetresDonnentLeurJeuAuxDialogues) {
  TMulticastEventsManager evenements;
  IPtr<TGestionSkinServeurHttp> gestion(new TGestionSkinServeurHttp(u"ViramelSkin2011.skn", &evenements));
  evenements.Event<TJeuCouleursFenetreChangeEvent>().Invoke()(JeuxCouleurs::JeuDeNumero(7));
  TJeuxCouleurs jeu;
  gestion->GetJeuCouleursSkin(1, jeu);
  EXPECT_EQ(jeu.Nom, u"Menthe");
  gestion->GetJeuCouleursSkin(0, jeu);
  EXPECT_EQ(jeu.Nom, u"Olive");
  // Not a recorded set.
  EXPECT_THROW(gestion->GetJeuCouleursEnregistre(1, jeu), EListError);
  gestion.reset();
  EXPECT_EQ(evenements.Event<TJeuCouleursFenetreChangeEvent>().Count(), 0);
}

}  // namespace GestionSkinTest
