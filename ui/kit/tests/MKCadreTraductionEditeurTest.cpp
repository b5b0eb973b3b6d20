#include <gtest/gtest.h>

#include <string>

#include "foundation/DictionnaireExtensions.h"
#include "platform/Format.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/kit/ImplMonsieurFiche.h"
#include "ui/kit/MKCadreTraductionEditeur.h"
#include "ui/kit/MKMrFicheEditeur.h"
#include "ui/kit/Messages.h"
#include "ui/kit/PanelTitre.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/tests/KitEssai.h"

namespace MKCadreTraductionEditeurTest {

namespace S = SimulationSaisie;

// An information box's description, as the box editor stores it (a test
// resource: the program carries none).
const char* const kDescriptionInformation =
    "object MFichePortPris: TMKTraductionEditeur\r\n"
    "  Left = 0\r\n"
    "  Top = 0\r\n"
    "  Header.PageWidth = 5400\r\n"
    "  Header.PageHeight = 1800\r\n"
    "  TexteRiche = \r\n"
    "    '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Le port est {\\b d\\''e9j\\''e0 pris} par un ' +\r\n"
    "    'autre programme.\\par Choisissez-en un autre.\\par}'\r\n"
    "  Titre = 'Port d'#233'j'#224' pris'\r\n"
    "  Information.Possible = True\r\n"
    "  Aide.Possible = False\r\n"
    "  TypeCourant = MKInformation\r\n"
    "end\r\n";

class TraductionEditeur : public KitEssai::TEssaiFenetres {
 protected:
  KitEssai::ProgrammeKit Programme;
};

TEST_F(TraductionEditeur, UnNouveauComposantEstLaBoiteDeLAssistant) {
  TMKTraductionEditeur composant(nullptr, true, nullptr);
  EXPECT_EQ(composant.TypeCourant(), MKAide);
  ASSERT_NE(dynamic_cast<TMKMrFicheEditeur*>(composant.Boite()), nullptr);
  EXPECT_EQ(composant.Boite()->Name, u"BoiteDialogue");
  EXPECT_EQ(composant.CadreCourant()->TypeEditeur(), MKAide);
  EXPECT_EQ(composant.CadreCourant()->Mode(), MKMVisualisation);
  const struct {
    int32_t Index;
    bool Possible;
    TMKBDBoutons Boutons;
  } defauts[] = {{MKAucun, false, {}},
                 {MKBoite, false, {MKBFermer}},
                 {MKInformation, false, {MKBFermer}},
                 {MKConfirmation, false, {MKBCancel, MKBOK}},
                 {MKAide, true, {MKBFermer}}};
  for (const auto& d : defauts) {
    ASSERT_NE(composant.EditeurPossible(d.Index), nullptr);
    EXPECT_EQ(composant.EditeurPossible(d.Index)->Possible, d.Possible) << d.Index;
    EXPECT_TRUE(composant.EditeurPossible(d.Index)->Boutons == d.Boutons) << d.Index;
  }
  EXPECT_EQ(composant.EditeurPossible(5), nullptr);
  EXPECT_EQ(composant.EditeurPossible(-1), nullptr);
  composant.SetEditeurPossible(7, {true, {}});
}

TEST_F(TraductionEditeur, UnGenreImpossibleCedeLaPlaceAuPremierPossible) {
  TMKTraductionEditeur composant(nullptr, true, nullptr);
  composant.SetTitre(u"Aide");
  composant.SetRTF("{\\rtf1 Texte}");
  // Information possible, the assistant no longer: the information box,
  // the text carried over.
  composant.SetEditeurPossible(MKInformation, {true, {MKBFermer}});
  composant.SetEditeurPossible(MKAide, {false, {MKBFermer}});
  EXPECT_EQ(composant.TypeCourant(), MKInformation);
  EXPECT_NE(dynamic_cast<TMKInformation*>(composant.Boite()), nullptr);
  EXPECT_EQ(composant.CadreCourant()->TexteAffiche(), u"Texte");
  // No kind possible: the bare frame.
  composant.SetEditeurPossible(MKInformation, {false, {MKBFermer}});
  EXPECT_EQ(composant.TypeCourant(), MKAucun);
  EXPECT_EQ(composant.Boite(), nullptr);
  ASSERT_NE(composant.CadreCourant(), nullptr);
  EXPECT_EQ(composant.Presentation(), composant.CadreCourant());
  EXPECT_TRUE(composant.CadreCourant()->ExcluDuFlux);
  EXPECT_EQ(composant.CadreCourant()->TexteAffiche(), u"Texte");
  // Back to the assistant: its caption is the title kept.
  composant.SetEditeurPossible(MKAide, {true, {MKBFermer}});
  composant.SetTypeCourant(MKAide);
  auto* mrFiche = dynamic_cast<TMKMrFicheEditeur*>(composant.Boite());
  ASSERT_NE(mrFiche, nullptr);
  EXPECT_EQ(mrFiche->Caption(), u"Aide");
}

TEST_F(TraductionEditeur, UnGenreImpossibleNeChangeRien) {
  TMKTraductionEditeur composant(nullptr, true, nullptr);
  TWinControl* avant = composant.Presentation();
  for (TMKTypeEditeur type : {MKBoite, MKInformation, MKConfirmation}) {
    composant.SetTypeCourant(type);
    EXPECT_EQ(composant.TypeCourant(), MKAide) << int(type);
    EXPECT_EQ(composant.Presentation(), avant) << int(type);
  }
  // The same kind again: the same box.
  composant.SetTypeCourant(MKAide);
  EXPECT_EQ(composant.Presentation(), avant);
}

TEST_F(TraductionEditeur, LesBoutonsDeLaConfirmationAfficheeSuiventSonEditeur) {
  TMKTraductionEditeur composant(nullptr, true, nullptr);
  composant.SetEditeurPossible(MKConfirmation, {true, {MKBCancel, MKBOK}});
  composant.SetTypeCourant(MKConfirmation);
  TMKCustomBoiteDeDialogue* boite = composant.Boite();
  ASSERT_NE(dynamic_cast<TMKConfirmation*>(boite), nullptr);
  EXPECT_NE(boite->Bouton(MKBOK), nullptr);
  boite->SetVisible(true);
  composant.SetEditeurPossible(MKConfirmation, {true, {MKBYes, MKBNo}});
  EXPECT_EQ(composant.Boite(), boite);
  EXPECT_TRUE(boite->Boutons() == (TMKBDBoutons{MKBYes, MKBNo}));
  EXPECT_NE(boite->Bouton(MKBYes), nullptr);
  EXPECT_EQ(boite->Bouton(MKBOK), nullptr);
  boite->SetVisible(false);
  // A general box takes its title as caption.
  composant.SetEditeurPossible(MKBoite, {true, {MKBFermer}});
  composant.SetTitre(u"Titre général");
  composant.SetTypeCourant(MKBoite);
  ASSERT_NE(composant.Boite(), nullptr);
  EXPECT_EQ(composant.Boite()->Caption(), u"Titre général");
}

TEST_F(TraductionEditeur, EmbarqueLaPresentationRemplitLeComposant) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 700, 500);
  auto* composant = new TMKTraductionEditeur(&fiche);
  composant->SetParent(&fiche);
  composant->SetEditeurPossible(MKAucun, {true, {}});
  composant->SetTypeCourant(MKAucun);
  TMKEnTetePage entete = composant->Header();
  entete.PageWidth = 4500;
  entete.PageHeight = 3000;
  composant->SetHeader(entete);
  EXPECT_EQ(composant->Width(), 300);
  EXPECT_EQ(composant->Height(), 200);
  EXPECT_EQ(composant->Presentation()->Parent(), composant);
  EXPECT_EQ(composant->LargeurEditeur(), 300);
  composant->SetLargeurEditeur(250);
  EXPECT_EQ(composant->Width(), 250);
  EXPECT_EQ(composant->Presentation()->Width(), 250);
}

TEST_F(TraductionEditeur, UneDescriptionLueDonneSesProprietes) {
  TMKTraductionEditeur composant(nullptr, true, nullptr);
  ASSERT_TRUE(composant.ChargerDepuisTexte(kDescriptionInformation, u"essai"));
  EXPECT_EQ(composant.Name, u"MFichePortPris");
  EXPECT_EQ(composant.TypeCourant(), MKInformation);
  EXPECT_EQ(composant.Titre(), u"Port déjà pris");
  ASSERT_NE(dynamic_cast<TMKInformation*>(composant.Boite()), nullptr);
  EXPECT_EQ(composant.CadreCourant()->TexteGrasAffiche(), u"déjà pris");
  EXPECT_EQ(composant.Boite()->ClientWidth(), 360);
  EXPECT_EQ(composant.Boite()->ClientHeight(), 120);
  EXPECT_EQ(composant.TexteRiche().substr(0, 6), u"{\\rtf1");
  EXPECT_TRUE(Programme.Journaux.Evenements().empty());
}

TEST_F(TraductionEditeur, UneDescriptionIllisibleNeChangeRienEtSeJournalise) {
  const std::string complet = kDescriptionInformation;
  const struct {
    const char* Nom;
    std::string Texte;
    Chaine Raison;
  } cas[] = {
      {"coupée", complet.substr(0, 200), LoadResString(rsDescriptionTronquee)},
      {"autre classe", "object A: TAutre\r\nend\r\n", Format(LoadResString(rsDescriptionClasse), {Chaine(u"TAutre")})},
      {"propriété inconnue", "object A: TMKTraductionEditeur\r\n  Titre = 'x'\r\n  Couleur = 3\r\nend\r\n",
       Format(LoadResString(rsDescriptionPropriete), {Chaine(u"Couleur")})},
      {"genre inconnu", "object A: TMKTraductionEditeur\r\n  TypeCourant = MKAutre\r\nend\r\n",
       Format(LoadResString(rsDescriptionPropriete), {Chaine(u"TypeCourant")})},
  };
  for (const auto& c : cas) {
    TMKTraductionEditeur composant(nullptr, true, nullptr);
    TWinControl* avant = composant.Presentation();
    const size_t lignes = Programme.Journaux.Evenements().size();
    EXPECT_FALSE(composant.ChargerDepuisTexte(c.Texte, u"essai")) << c.Nom;
    EXPECT_EQ(composant.Presentation(), avant) << c.Nom;
    EXPECT_EQ(composant.Titre(), u"") << c.Nom;
    EXPECT_EQ(composant.Name, u"") << c.Nom;
    ASSERT_EQ(Programme.Journaux.Evenements().size(), lignes + 1) << c.Nom;
    EXPECT_NE(Programme.Journaux.Evenements().back().Description.find(c.Raison), Chaine::npos) << c.Nom;
  }
}

// ---- the assistant's help service

class MonsieurFiche : public TraductionEditeur {
 protected:
  void SetUp() override {
    TraductionEditeur::SetUp();
    Skins = IPtr<TGestionSkinServeurHttp>(new TGestionSkinServeurHttp(u"ViramelSkin2011.skn", nullptr));
  }
  void TearDown() override {
    TMonsieurFiche::ApresLecture = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
    Skins = nullptr;
    TraductionEditeur::TearDown();
  }
  void EnregistrerSkins() {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, IPtr<IInterface>(Skins->CommeInterface()));
  }
  IPtr<TGestionSkinServeurHttp> Skins;
  IPtr<TMonsieurFiche> Service{new TMonsieurFiche()};
};

TEST_F(MonsieurFiche, LeTitreSeLitDansLaDescription) {
  const struct {
    const char* Nom;
    const char* Description;
    Chaine Titre;
  } cas[] = {
      {"un run", "object A: TMKTraductionEditeur\r\n  Titre = 'Port pris'\r\nend\r\n", u"Port pris"},
      {"run, #233, run", "object A: TMKTraductionEditeur\r\n  Titre = 'D'#233'j'#224' pris'\r\nend\r\n", u"Déjà pris"},
      {"quote doublée", "object A: TMKTraductionEditeur\r\n  Titre = 'L''aide'\r\nend\r\n", u""},
      {"octets 1252", "object A: TMKTraductionEditeur\r\n  Titre = '\xe9t\xe9'\r\nend\r\n", u"été"},
  };
  for (const auto& c : cas) {
    Programme.Ressource("DFM", "MFicheEssai", c.Description);
    Chaine titre = u"avant";
    Service->GetTitre(u"MFicheEssai", titre);
    EXPECT_EQ(titre, c.Titre) << c.Nom;
    Service->GetTitreAide(u"MFicheEssai", titre);
    EXPECT_EQ(titre, c.Titre) << c.Nom;
  }
  Chaine titre = u"avant";
  Service->GetTitre(u"MFicheAbsente", titre);
  EXPECT_EQ(titre, u"");
}

TEST_F(MonsieurFiche, SansDescriptionRienNeSAffiche) {
  EnregistrerSkins();
  int32_t lectures = 0;
  static int32_t* compteur = nullptr;
  compteur = &lectures;
  TMonsieurFiche::ApresLecture = [](TMKTraductionEditeur&) { ++*compteur; };
  EXPECT_EQ(Service->Afficher(u""), 0);
  EXPECT_EQ(Service->Afficher(u"MFicheTestPagesNet"), 0);
  EXPECT_EQ(Service->AfficherAide(u"MFichePortPris"), 0);
  EXPECT_EQ(lectures, 0);
  // A missing description is no fault: nothing in the journal.
  EXPECT_TRUE(Programme.Journaux.Evenements().empty());
  // Without the skin manager, nothing either.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  Programme.Ressource("DFM", "MFichePortPris", kDescriptionInformation);
  EXPECT_EQ(Service->Afficher(u"MFichePortPris"), 0);
  EXPECT_EQ(lectures, 0);
}

TEST_F(MonsieurFiche, UneDescriptionDInformationMontreSaBoiteEtRepondFermer) {
  EnregistrerSkins();
  Programme.Ressource("DFM", "MFichePortPris", kDescriptionInformation);
  static Chaine texte;
  static Chaine legende;
  texte.clear();
  TMonsieurFiche::ApresLecture = [](TMKTraductionEditeur& AComposant) {
    TMKCustomBoiteDeDialogue* boite = AComposant.Boite();
    boite->OnShow = [boite, propre = boite->OnShow, &AComposant] {
      if (propre) propre();
      texte = AComposant.CadreCourant()->TexteAffiche();
      legende = boite->Bouton(MKBFermer)->Caption();
      S::Cliquer(*boite->Bouton(MKBFermer), 3, 3);
    };
  };
  EXPECT_EQ(Service->Afficher(u"MFichePortPris"), 1);
  EXPECT_EQ(texte, u"Le port est déjà pris par un autre programme.\nChoisissez-en un autre.");
  EXPECT_EQ(legende, u"&Fermer");
  // An unreadable description: nothing shown, a line of the journal.
  Programme.Ressource("DFM", "MFicheCoupee", std::string(kDescriptionInformation).substr(0, 120));
  EXPECT_EQ(Service->Afficher(u"MFicheCoupee"), 0);
  EXPECT_EQ(Programme.Journaux.Evenements().size(), 1u);
}

TEST_F(MonsieurFiche, LeBoutonDAideDesFichesSuitLeService) {
  TMKSkinFormArrondie fiche(nullptr);
  fiche.SetAide(true);
  int32_t clics = 0;
  fiche.OnBoutonAideTitreClick = [&] { ++clics; };
  Programme.Ressource("DFM", "MFicheEssai", "object A: TMKTraductionEditeur\r\n  Titre = 'Essai'\r\nend\r\n");
  // Without the service: no hint, the form's own event.
  fiche.SetIdentifiantAide(u"MFicheEssai");
  EXPECT_EQ(fiche.BarreDeTitre()->HintBoutonAide(), u"");
  fiche.BarreDeTitre()->OnBoutonAideClick();
  EXPECT_EQ(clics, 1);
  // With it: its title as hint, the click its box (none here: nothing).
  EnregistrerSkins();
  TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID, IPtr<IInterface>(Service->CommeInterface()));
  fiche.SetIdentifiantAide(u"MFicheEssai");
  EXPECT_EQ(fiche.BarreDeTitre()->HintBoutonAide(), u"Essai");
  fiche.SetIdentifiantAide(u"MFicheTestPagesNet");
  EXPECT_EQ(fiche.BarreDeTitre()->HintBoutonAide(), u"");
  fiche.BarreDeTitre()->OnBoutonAideClick();
  EXPECT_EQ(clics, 1);
  fiche.SetIdentifiantAide(u"");
  fiche.BarreDeTitre()->OnBoutonAideClick();
  EXPECT_EQ(clics, 2);
}

TEST_F(TraductionEditeur, LaBoiteDeLAssistantEditeGardeLaLegendeTapee) {
  TMKMrFicheEditeur boite(nullptr, MKMVisualisation, nullptr, u"");
  EXPECT_EQ(boite.CadreEditeur()->TypeEditeur(), MKAide);
  EXPECT_TRUE(boite.Boutons() == TMKBDBoutons{MKBFermer});
  boite.SetCaption(u"Avant");
  EXPECT_EQ(boite.EditCaption(), nullptr);
  boite.SetMode(MKMConception);
  ASSERT_NE(boite.EditCaption(), nullptr);
  EXPECT_EQ(boite.CadreEditeur()->Mode(), MKMConception);
  EXPECT_EQ(boite.EditCaption()->Text(), u"Avant");
  EXPECT_EQ(boite.EditCaption()->Parent(), boite.BarreDeTitre());
  EXPECT_EQ(boite.EditCaption()->Left(), 24);
  EXPECT_EQ(boite.EditCaption()->Width(), boite.BarreDeTitre()->Width() - 32);
  boite.EditCaption()->SetText(u"Tapée");
  EXPECT_EQ(boite.Caption(), u"Tapée");
  boite.SetMode(MKMVisualisation);
  EXPECT_EQ(boite.EditCaption(), nullptr);
  EXPECT_EQ(boite.Caption(), u"Tapée");
  EXPECT_EQ(boite.BarreDeTitre()->Caption(), u"Tapée");
}

}  // namespace MKCadreTraductionEditeurTest
