// The program's file dialogs and the windowed file-management service, on
// Qt's off-screen platform: the folder chooser (its action button, the
// folder it gives, the current directory), the check-box dialog's boxes and
// panel, the zip save dialog (its browse, the zip it proposes, the in-place
// edit of its source), and the service's boxes, names, choices and the wait
// shown while a base is saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "datacore/NetFichier.h"
#include "datacore/tests/NetBaseEssai.h"
#include "datacore/Progression.h"
#include "foundation/BaseCourante.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionNet.h"
#include "foundation/Resultat.h"
#include "link/GestionnaireFichier.h"
#include "link/TransfertFlux.h"
#include "link/MessagesAvecDelai.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/DialoguesFichier.h"
#include "ui/kit/EditionEnPlace.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/IHMGestionFichierAppGraphique.h"
#include "ui/kit/MKFichePatience.h"
#include "ui/kit/MKbsColorCtrls.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/MessagesNCheckBox.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/VclDlgs.h"
#include "ui/kit/tests/KitEssai.h"

namespace DialoguesFichierTest {

namespace fs = std::filesystem;
namespace M = MKMessagesAvecDelai;
namespace S = SimulationSaisie;

Chaine C(const std::string& ATexte) { return DepuisUtf8(ATexte); }

// A folder of the test's own, with sub-folders and files of fixed names.
class TDossier {
 public:
  TDossier() {
    std::string modele = (fs::temp_directory_path() / "mk_dialogues_XXXXXX").string();
    FChemin = ::mkdtemp(modele.data());
  }
  ~TDossier() {
    std::error_code erreur;
    fs::permissions(FChemin, fs::perms::owner_all, erreur);
    fs::remove_all(FChemin, erreur);
  }
  void Dossier(const std::string& ANom) const { fs::create_directories(FChemin / ANom); }
  void Fichier(const std::string& ANom) const { std::ofstream(FChemin / ANom) << "x"; }
  // With its final "/".
  Chaine Chemin() const { return C(FChemin.string()) + u"/"; }
  const fs::path& Natif() const { return FChemin; }

 private:
  fs::path FChemin;
};

class DialoguesFichier : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    TOpenDialog::ApresAffichage = nullptr;
  }
  void TearDown() override {
    TOpenDialog::ApresAffichage = nullptr;
    KitEssai::TEssaiFenetres::TearDown();
  }
  KitEssai::ProgrammeKit Programme;
};

// ---- the folder chooser

TEST_F(DialoguesFichier, ChoixRepertoireDonneLeDossierOuLeSousDossierChoisi) {
  struct Cas {
    const char* Choix;  // empty: nothing selected
    bool ActualiseCurrentDir;
    const char16_t* Libelle;
    const char* Attendu;  // after the folder's path
    const char16_t* Caption;
  };
  const Cas cas[] = {
      {"", true, u"", "", u"&Ouvrir"},
      {"Sous", true, u"&Choisir", "Sous", u"&Choisir"},
      {"Sous", false, u"", "Sous", u"&Ouvrir"},
  };
  for (const Cas& c : cas) {
    TDossier dossier;
    dossier.Dossier("Sous");
    dossier.Dossier("Autre");
    dossier.Fichier("Notes.txt");
    const fs::path avant = fs::current_path();
    TChoixRepertoireDialog dialogue(nullptr);
    dialogue.InitialDir = dossier.Chemin();
    dialogue.LabelToButtonAction = c.Libelle;
    dialogue.ActualiseCurrentDir = c.ActualiseCurrentDir;
    bool vu = false;
    TOpenDialog::ApresAffichage = [&](TOpenDialog& ADialogue) {
      ASSERT_EQ(&ADialogue, &dialogue);
      vu = true;
      EXPECT_EQ(dialogue.FullPath, dossier.Chemin());
      EXPECT_EQ(dialogue.ButtonAction()->Caption(), c.Caption);
      EXPECT_TRUE(dialogue.ButtonAction()->Showing());
      EXPECT_TRUE(dialogue.ButtonAction()->Default());
      // The folder shown exists: the button confirms it.
      EXPECT_TRUE(dialogue.ButtonAction()->Enabled());
      if (*c.Choix != 0) {
        ASSERT_TRUE(dialogue.ChoisirEntree(C(c.Choix)));
        EXPECT_EQ(dialogue.NomSelectionne(), C(c.Choix));
        EXPECT_TRUE(dialogue.ButtonAction()->Enabled());
      }
      // Only folders are listed (the list is read once a folder is found).
      ASSERT_TRUE(dialogue.ChoisirEntree(u"Autre"));
      EXPECT_FALSE(dialogue.ChoisirEntree(u"Notes.txt", 200));
      if (*c.Choix != 0) ASSERT_TRUE(dialogue.ChoisirEntree(C(c.Choix)));
      else dialogue.ViderSelection();
      S::Cliquer(*dialogue.ButtonAction(), 5, 5);
    };
    ASSERT_TRUE(dialogue.Execute()) << c.Choix;
    EXPECT_TRUE(vu);
    EXPECT_EQ(dialogue.FullPath, dossier.Chemin() + C(c.Attendu)) << c.Choix;
    const fs::path apres = fs::current_path();
    fs::current_path(avant);
    if (c.ActualiseCurrentDir)
      EXPECT_EQ(fs::canonical(apres), fs::canonical(VersUtf8(dialogue.FullPath)));
    else
      EXPECT_EQ(apres, avant);
  }
}

// The button confirms only a folder that exists; Cancel leaves FullPath.
TEST_F(DialoguesFichier, ChoixRepertoireBoutonSelonLExistenceEtAnnulation) {
  TDossier dossier;
  dossier.Dossier("Base/Sous");
  const Chaine base = dossier.Chemin() + u"Base/";
  TChoixRepertoireDialog dialogue(nullptr);
  dialogue.InitialDir = base;
  EXPECT_EQ(dialogue.FileName(), u"NE PAS TOUCHER");
  EXPECT_EQ(dialogue.Filter(), u"NE PAS TOUCHER");
  dialogue.SetFileName(u"Autre.txt");
  dialogue.SetFilter(u"Tout|*.*");
  EXPECT_EQ(dialogue.FileName(), u"NE PAS TOUCHER");
  TOpenDialog::ApresAffichage = [&](TOpenDialog&) {
    ASSERT_TRUE(dialogue.ChoisirEntree(u"Sous"));
    EXPECT_TRUE(dialogue.ButtonAction()->Enabled());
    // The folder shown goes: without a selection nothing can be confirmed.
    fs::remove_all(dossier.Natif() / "Base");
    dialogue.ViderSelection();
    EXPECT_FALSE(dialogue.ButtonAction()->Enabled());
    dialogue.CliquerAnnuler();
  };
  EXPECT_FALSE(dialogue.Execute());
  EXPECT_EQ(dialogue.FullPath, base);
}

// ---- the platform dialogs' options

TEST_F(DialoguesFichier, LesFichiersEnLectureSeuleCachesAvecLOption) {
  TDossier dossier;
  dossier.Dossier("Sous");
  dossier.Fichier("Ecrit.not");
  dossier.Fichier("Fige.not");
  // Read-only as the system has it: no write permission for anyone.
  fs::permissions(dossier.Natif() / "Fige.not",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const bool cacher : {false, true, false}) {
    TOpenDialog dialogue(nullptr);
    dialogue.InitialDir = dossier.Chemin();
    dialogue.SetFilter(u"Bases|*.not");
    dialogue.Options = cacher ? TOpenOptions{ofHideReadOnly, ofNoChangeDir} : TOpenOptions{ofNoChangeDir};
    std::vector<Chaine> affichees;
    TOpenDialog::ApresAffichage = [&](TOpenDialog&) {
      EXPECT_TRUE(dialogue.EntreeLue(u"Ecrit.not"));
      EXPECT_TRUE(dialogue.EntreeLue(u"Fige.not"));
      EXPECT_TRUE(dialogue.EntreeLue(u"Sous"));
      affichees = dialogue.EntreesAffichees();
      // The list's selection is still followed.
      EXPECT_TRUE(dialogue.ChoisirEntree(u"Ecrit.not"));
      EXPECT_EQ(dialogue.NomsSelectionnes(), std::vector<Chaine>{u"Ecrit.not"});
      dialogue.CliquerOK();
    };
    ASSERT_TRUE(dialogue.Execute()) << cacher;
    std::sort(affichees.begin(), affichees.end());
    EXPECT_EQ(affichees, cacher ? (std::vector<Chaine>{u"Ecrit.not", u"Sous"})
                                : (std::vector<Chaine>{u"Ecrit.not", u"Fige.not", u"Sous"}))
        << cacher;
    EXPECT_EQ(dialogue.FileName(), dossier.Chemin() + u"Ecrit.not");
  }
}

TEST_F(DialoguesFichier, LeDossierCourantSuitLeChoixSaufAvecLOption) {
  TDossier dossier;
  dossier.Fichier("Base.not");
  const fs::path avant = fs::current_path();
  for (const bool garder : {true, false}) {
    TOpenDialog dialogue(nullptr);
    dialogue.InitialDir = dossier.Chemin();
    dialogue.Options = garder ? TOpenOptions{ofNoChangeDir, ofEnableSizing} : TOpenOptions{ofEnableSizing};
    TOpenDialog::ApresAffichage = [&](TOpenDialog&) {
      EXPECT_TRUE(dialogue.ChoisirEntree(u"Base.not"));
      dialogue.CliquerOK();
    };
    ASSERT_TRUE(dialogue.Execute());
    const fs::path apres = fs::current_path();
    fs::current_path(avant);
    if (garder)
      EXPECT_EQ(apres, avant);
    else
      EXPECT_EQ(fs::canonical(apres), fs::canonical(dossier.Natif()));
  }
  // Cancelled: nothing moves.
  TOpenDialog dialogue(nullptr);
  dialogue.InitialDir = dossier.Chemin();
  TOpenDialog::ApresAffichage = [&](TOpenDialog&) { dialogue.CliquerAnnuler(); };
  EXPECT_FALSE(dialogue.Execute());
  EXPECT_EQ(fs::current_path(), avant);
}

std::vector<Chaine> GQuestions;
int32_t GReponseQuestion = 6;

int32_t QuestionEnregistree(bool, const Chaine& AMessage, const Chaine& ATitre, TypeGenreBoiteMessage AGenre,
                            TypeBoutonsBoiteMessage ABoutons, TControl*, int32_t, int32_t, int32_t, bool, bool) {
  EXPECT_EQ(AGenre, GBM_Confirmation);
  EXPECT_EQ(ABoutons, BM_Oui | BM_Non);
  GQuestions.push_back(ATitre + u"|" + AMessage);
  return GReponseQuestion;
}

TEST_F(DialoguesFichier, UnFichierAbsentEstConfirmeAvantDEtrePrisAvecLOption) {
  TDossier dossier;
  dossier.Fichier("Ancienne.not");
  const M::TRoutineAfficherMessageNCheckBox routine = M::RoutineAfficherMessageNCheckBox;
  M::RoutineAfficherMessageNCheckBox = &QuestionEnregistree;
  struct TCas {
    bool Option;
    const char16_t* Tape;
    std::vector<int32_t> Reponses;  // to the questions, in turn
    bool Confirme;
    size_t Questions;
  };
  const std::vector<TCas> cas = {
      {true, u"Nouvelle.not", {7, 6}, true, 2},   // No: still open; Yes: taken
      {true, u"Nouvelle.not", {7}, false, 1},     // No, then cancelled
      {true, u"Ancienne.not", {}, true, 0},       // a file that exists
      {false, u"Nouvelle.not", {}, true, 0},      // no option, no question
  };
  for (const TCas& c : cas) {
    GQuestions.clear();
    const fs::path avant = fs::current_path();
    TSaveDialog dialogue(nullptr);
    dialogue.Title = u"Enregistrer la base";
    dialogue.InitialDir = dossier.Chemin();
    dialogue.Options = c.Option ? TOpenOptions{ofCreatePrompt, ofNoChangeDir} : TOpenOptions{ofNoChangeDir};
    TOpenDialog::ApresAffichage = [&](TOpenDialog&) {
      dialogue.TaperNom(c.Tape);
      for (const int32_t reponse : c.Reponses) {
        GReponseQuestion = reponse;
        dialogue.CliquerOK();
        // No keeps the dialog open, its name typed.
        if (reponse != 6) {
          EXPECT_TRUE(dialogue.Affiche());
          EXPECT_EQ(dialogue.NomTape(), c.Tape);
        }
      }
      if (c.Reponses.empty())
        dialogue.CliquerOK();
      else if (c.Reponses.back() != 6)
        dialogue.CliquerAnnuler();
    };
    EXPECT_EQ(dialogue.Execute(), c.Confirme) << VersUtf8(c.Tape);
    if (c.Confirme) EXPECT_EQ(dialogue.FileName(), dossier.Chemin() + c.Tape);
    ASSERT_EQ(GQuestions.size(), c.Questions) << VersUtf8(c.Tape);
    for (const Chaine& question : GQuestions)
      EXPECT_EQ(question, u"Enregistrer la base|" + dossier.Chemin() + c.Tape +
                              u"\r\nCe fichier n'existe pas.\r\nVoulez-vous le créer ?");
    EXPECT_EQ(fs::current_path(), avant);
  }
  M::RoutineAfficherMessageNCheckBox = routine;
}

// ---- the check-box dialogs

TEST_F(DialoguesFichier, NombreDeParametreBorneA10) {
  TCustomCheckBoxOpenDialog dialogue(nullptr);
  EXPECT_EQ(dialogue.NombreDeParametre(), 4);
  const struct {
    int32_t Ecrit, Lu;
  } cas[] = {{25, 10}, {10, 10}, {3, 3}, {0, 0}, {-2, 0}};
  for (const auto& c : cas) {
    dialogue.SetNombreDeParametre(c.Ecrit);
    EXPECT_EQ(dialogue.NombreDeParametre(), c.Lu) << c.Ecrit;
  }
  EXPECT_EQ(dialogue.Parametre(0), nullptr);
  EXPECT_EQ(dialogue.Parametre(11), nullptr);
  EXPECT_EQ(dialogue.GroupBoxParametre()->Name, u"GroupBoxParametres");
  EXPECT_EQ(dialogue.GroupBoxParametre()->Caption(), u"Paramètres");
  EXPECT_TRUE(dialogue.GroupBoxParametre()->Font().Style.Contient(fsBold));
  for (int32_t i = 1; i <= 10; ++i) {
    TDlgCheckBox* parametre = dialogue.Parametre(i);
    EXPECT_EQ(parametre->Caption(), u"Parametre " + IntToStr(i));
    EXPECT_EQ(parametre->Name, (i < 10 ? u"Parametre0" : u"Parametre") + IntToStr(i));
    EXPECT_EQ(parametre->Left(), 10);
    EXPECT_FALSE(parametre->Font().Style.Contient(fsBold));
  }
  EXPECT_EQ(dialogue.Parametre10(), dialogue.Parametre(10));
}

TEST_F(DialoguesFichier, DialogueCasesMontreLesNPremieresCases) {
  TDossier dossier;
  for (int32_t n : {3, 10, 0}) {
    TCustomCheckBoxOpenDialog dialogue(nullptr);
    dialogue.InitialDir = dossier.Chemin();
    dialogue.SetNombreDeParametre(n);
    // Both panels are told of each change of the dialog's size.
    int32_t haut = 0, milieu = 0;
    dialogue.OnConteneurHautRetaille = [&](TCustomConteneursOpenDialog&) { ++haut; };
    dialogue.OnConteneurMilieuRetaille = [&](TCustomConteneursOpenDialog&) { ++milieu; };
    TOpenDialog::ApresAffichage = [&](TOpenDialog&) {
      S::TraiterEvenements();
      EXPECT_GT(haut, 0);
      EXPECT_EQ(milieu, haut);
      EXPECT_FALSE(dialogue.MonConteneurHaut()->Showing());
      EXPECT_TRUE(dialogue.MonConteneurMilieu()->Showing());
      EXPECT_EQ(dialogue.MonConteneurMilieu()->Height(), 20 * n + 30) << n;
      EXPECT_EQ(dialogue.MonConteneurMilieu()->Name, u"MonConteneurMilieu");
      for (int32_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(dialogue.Parametre(i)->Showing(), i <= n) << n << " " << i;
        EXPECT_EQ(dialogue.Parametre(i)->Top(), 20 * i);
      }
      dialogue.Parametre(1)->SetChecked(true);
      dialogue.CliquerAnnuler();
    };
    EXPECT_FALSE(dialogue.Execute());
    EXPECT_TRUE(dialogue.Parametre01()->Checked());
  }
}

// ---- the zip save dialog

TEST_F(DialoguesFichier, NomZipProposePourLaBase) {
  const struct {
    const char16_t* Base;
    const char16_t* Zip;
  } cas[] = {
      {u"/ecole/Ecole.not", u"/ecole/Ecole(not).zip"},
      {u"/ecole/Ecole.vlm", u"/ecole/Ecole(vlm).zip"},
      // Whatever the extension's length, the name keeps what precedes it.
      {u"/ecole/Ecole.hvlm", u"/ecole/Ecole(hvlm).zip"},
      {u"/ecole.2025/Ecole", u"/ecole.2025/Ecole.zip"},
  };
  for (const auto& c : cas) EXPECT_EQ(TParametreZipSaveDialog::NomZip(c.Base), c.Zip) << VersUtf8(c.Base);
}

TEST_F(DialoguesFichier, DialogueZipParcourirEtEditionDeLaSource) {
  TDossier dossier;
  dossier.Dossier("Bases");
  dossier.Fichier("Bases/Ecole.not");
  const Chaine bases = dossier.Chemin() + u"Bases/";
  TParametreZipSaveDialog dialogue(nullptr);
  dialogue.InitialDir = dossier.Chemin();
  dialogue.ParcourirOpenDialog()->InitialDir = bases;
  EXPECT_EQ(dialogue.Parametre01()->Caption(), u"Avec les photos");
  EXPECT_EQ(dialogue.Parametre02()->Caption(), u"Avec les lettres types");
  EXPECT_EQ(dialogue.Parametre03()->Caption(), u"Avec les courriers archivés");
  EXPECT_EQ(dialogue.Parametre04()->Caption(), u"Avec les documents joints");
  EXPECT_EQ(dialogue.LabelSource()->Caption(), u"Base à compacter");
  EXPECT_EQ(dialogue.BoutonParcourir()->Caption(), u"Parcourir");
  bool parcouru = false;
  TOpenDialog::ApresAffichage = [&](TOpenDialog& AAffiche) {
    if (&AAffiche == dialogue.ParcourirOpenDialog()) {
      parcouru = true;
      ASSERT_TRUE(AAffiche.ChoisirEntree(u"Ecole.not"));
      AAffiche.CliquerOK();
      return;
    }
    S::TraiterEvenements();
    EXPECT_TRUE(dialogue.MonConteneurHaut()->Showing());
    EXPECT_EQ(dialogue.MonConteneurHaut()->Height(), 25);
    EXPECT_EQ(dialogue.MonConteneurMilieu()->Height(), 20 * 4 + 30);
    EXPECT_EQ(dialogue.GroupBoxParametre()->Caption(), u"Options de compactage");
    EXPECT_EQ(dialogue.LabelSource()->Top(), 5);
    EXPECT_EQ(dialogue.BoutonParcourir()->Left(), 10);
    EXPECT_EQ(dialogue.BoutonParcourir()->Width(), 80);
    EXPECT_EQ(dialogue.BoutonParcourir()->Height(), 25);
    EXPECT_EQ(dialogue.EditSource()->Height(), 25);
    for (int32_t i = 1; i <= 10; ++i) EXPECT_EQ(dialogue.Parametre(i)->Showing(), i <= 4);
    S::Cliquer(*dialogue.BoutonParcourir(), 5, 5);
    EXPECT_TRUE(parcouru);
    EXPECT_EQ(dialogue.EditSource()->Caption(), u" " + bases + u"Ecole.not");
    EXPECT_EQ(dialogue.FileName(), bases + u"Ecole(not).zip");
    EXPECT_EQ(dialogue.Dossier(), bases);
    EXPECT_EQ(dialogue.NomTape(), u"Ecole(not).zip");
    // A double click edits the source in place, Escape leaves it, Enter
    // writes it, at most 255 characters.
    const struct {
      std::u16string Tape;
      int32_t Touche;
      std::u16string Attendu;
    } editions[] = {
        {u"Rien", kToucheEchap, u" " + bases + u"Ecole.not"},
        {u"/autre/Base.not", kToucheEntree, u"/autre/Base.not"},
        {std::u16string(300, u'a'), kToucheEntree, std::u16string(255, u'a')},
    };
    for (const auto& e : editions) {
      S::DoubleCliquer(*dialogue.EditSource(), 20, 10);
      TMKbsSkinEdit* edition = EditionEnPlace::EditionEnCours(*dialogue.EditSource());
      ASSERT_NE(edition, nullptr);
      EXPECT_EQ(edition->MaxLength(), 255);
      EXPECT_EQ(edition->BoundsRect(), dialogue.EditSource()->ClientRect());
      edition->SetText(e.Tape);
      S::Touche(*edition, e.Touche);
      S::TraiterEvenements();
      EXPECT_EQ(EditionEnPlace::EditionEnCours(*dialogue.EditSource()), nullptr);
      EXPECT_EQ(dialogue.EditSource()->Caption(), e.Attendu);
    }
    dialogue.Parametre02()->SetChecked(true);
    dialogue.CliquerOK();
  };
  ASSERT_TRUE(dialogue.Execute());
  EXPECT_EQ(dialogue.FileName(), bases + u"Ecole(not).zip");
  EXPECT_FALSE(dialogue.Parametre01()->Checked());
  EXPECT_TRUE(dialogue.Parametre02()->Checked());
}

// ---- dialogs whose OK button caption their handler writes

TEST_F(DialoguesFichier, DialoguesPersonnalisesEcriventLeurBoutonOK) {
  TDossier dossier;
  const Chaine caption = u"&Importer";
  TCustomizeOpenDialog ouverture(nullptr, [&](TOpenDialog& ADialogue) {
    ADialogue.EcrireCaptionBoutonOK(static_cast<TCustomizeOpenDialog&>(ADialogue).CaptionOK());
  }, caption);
  TCustomizeSaveDialog enregistrement(nullptr, {}, caption);
  EXPECT_FALSE(enregistrement.OnShow);
  for (TOpenDialog* dialogue : {static_cast<TOpenDialog*>(&ouverture), static_cast<TOpenDialog*>(&enregistrement)}) {
    dialogue->InitialDir = dossier.Chemin();
    Chaine lu;
    TOpenDialog::ApresAffichage = [&](TOpenDialog& ADialogue) {
      lu = ADialogue.CaptionBoutonOK();
      ADialogue.CliquerAnnuler();
    };
    EXPECT_FALSE(dialogue->Execute());
    EXPECT_EQ(lu, dialogue == &ouverture ? caption : Chaine(u"&Enregistrer"));
  }
}

TEST_F(DialoguesFichier, DialogueCouleurOublieSaSkinDataQuandElleDisparait) {
  TMKbsSkinColorDialog dialogue(nullptr);
  EXPECT_EQ(dialogue.Color, 0);
  ASSERT_EQ(dialogue.CustomColors.size(), 12u);
  for (TColor couleur : dialogue.CustomColors) EXPECT_EQ(couleur, 0xFFFFFF);
  auto* skin = new TMKbsSkinData(nullptr);
  dialogue.SetSkinData(skin);
  EXPECT_EQ(dialogue.SkinData(), skin);
  delete skin;
  EXPECT_EQ(dialogue.SkinData(), nullptr);
  // Another one, then the dialog goes first: the skin data loses nothing.
  TMKbsSkinData autre(nullptr);
  const int32_t composants = autre.ComponentCount();
  {
    TMKbsSkinColorDialog second(nullptr);
    second.SetSkinData(&autre);
    EXPECT_EQ(autre.ComponentCount(), composants + 1);
  }
  EXPECT_EQ(autre.ComponentCount(), composants);
}

// ---- the windowed file-management service

// Real boxes: what each one made by the entry routines does once shown.
class GestionFichierGraphique : public DialoguesFichier {
 protected:
  void SetUp() override {
    DialoguesFichier::SetUp();
    Action = nullptr;
    Boites.clear();
    M::ApresCreationBoite = &Creee;
  }
  void TearDown() override {
    M::ApresCreationBoite = nullptr;
    Action = nullptr;
    Stockage::ChangerBaseCourante(0);
    DialoguesFichier::TearDown();
  }
  static inline std::function<void(TMKCustomBoiteDeDialogue&)> Action;
  static inline std::vector<TMKCustomBoiteDeDialogue*> Boites;
  static void Creee(TMKCustomBoiteDeDialogue* ABoite) {
    Boites.push_back(ABoite);
    std::function<void()> propre = ABoite->OnShow;
    ABoite->OnShow = [ABoite, propre] {
      if (propre) propre();
      if (Action) Action(*ABoite);
    };
  }
  static Chaine Texte(TMKCustomBoiteDeDialogue& ABoite) {
    auto* avec = dynamic_cast<TAvecNCheckBox*>(&ABoite);
    return avec != nullptr ? avec->NCheckBox().GetTexteMessage() : Chaine();
  }
  static void Presser(TMKCustomBoiteDeDialogue& ABoite, TMKBDBouton ABouton) {
    TMKbsSkinButton* bouton = ABoite.Bouton(ABouton);
    ASSERT_NE(bouton, nullptr);
    S::Cliquer(*bouton, 3, 3);
  }
  static TIHMGestionFichierAppGraphique* Installee() {
    const IPtr<IIHMGestionFichier> ihm = IHMGestionFichier::ParDefaut();
    return dynamic_cast<TIHMGestionFichierAppGraphique*>(ihm.get());
  }
};

class TResultatEssai : public TResultat {
 public:
  Chaine Texte;
  Chaine GetMessage() override { return Texte; }
};

TEST_F(GestionFichierGraphique, InstalleeAvecLesFenetres) {
  TIHMGestionFichierAppGraphique* ihm = Installee();
  ASSERT_NE(ihm, nullptr);
  EXPECT_EQ(IIHMGestionFichier::IID, TGUID("{C03747A9-F350-479C-AA13-7C97AA4358B4}"_guid));
  Fenetrage::Fermer();
  EXPECT_EQ(Installee(), nullptr);
  const IPtr<IIHMGestionFichier> journal = IHMGestionFichier::ParDefaut();
  EXPECT_NE(dynamic_cast<TIHMGestionFichierJournal*>(journal.get()), nullptr);
  Fenetrage::OuvrirHorsEcran();
  EXPECT_NE(Installee(), nullptr);
}

TEST_F(GestionFichierGraphique, MessagesDansUneBoiteSurLaBasePubliee) {
  IPtr<IIHMGestionFichier> ihm = IHMGestionFichier::ParDefaut();
  Stockage::ChangerBaseCourante(3);
  ihm->AfficherMessage(u"", u"Titre");
  EXPECT_TRUE(Boites.empty());
  int32_t rangPendant = -1;
  Chaine texte;
  Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
    rangPendant = Stockage::BaseCourante;
    texte = Texte(ABoite);
    ASSERT_NE(ABoite.Bouton(MKBFermer), nullptr);
    EXPECT_EQ(ABoite.Bouton(MKBFermer)->Caption(), u"&Fermer");
    Presser(ABoite, MKBFermer);
  };
  ihm->AfficherMessage(u"La base est enregistrée.", u"Enregistrement");
  EXPECT_EQ(Boites.size(), 1u);
  EXPECT_EQ(rangPendant, 0);
  EXPECT_EQ(texte, u"La base est enregistrée.");
  EXPECT_EQ(Stockage::BaseCourante, 3);
  // A network exception shows its result's text; any other its message.
  auto* resultat = new TResultatEssai;
  resultat->Texte = u"Avant";
  EExceptionNet reseau{IPtr<IResultat>(resultat)};
  resultat->Texte = u"Le serveur principal ne répond pas";
  EXPECT_TRUE(ihm->TraiterException(reseau));
  EXPECT_EQ(texte, u"Le serveur principal ne répond pas");
  EXPECT_TRUE(ihm->TraiterException(Exception(u"Disque plein")));
  EXPECT_EQ(texte, u"Disque plein");
  EXPECT_EQ(Stockage::BaseCourante, 3);
}

// A box routine that fails, after noting what it was asked.
struct TRoutineEnEchec {
  static int32_t Echec(bool, const Chaine& AMessage, const Chaine&, TypeGenreBoiteMessage AGenre,
                       TypeBoutonsBoiteMessage ABoutons, TControl*, int32_t, int32_t, int32_t, bool, bool) {
    Vus.push_back(VersUtf8(AMessage) + "|" + std::to_string(AGenre) + "|" + std::to_string(ABoutons) + "|" +
                  std::to_string(Stockage::BaseCourante));
    throw Exception(u"Boîte impossible");
  }
  static inline std::vector<std::string> Vus;
};

// The rank before the box comes back even when the box fails.
TEST_F(GestionFichierGraphique, RangRestaureQuandLaBoiteEchoue) {
  using TRoutine = TRoutineEnEchec;
  const M::TRoutineAfficherMessageNCheckBox avant = M::RoutineAfficherMessageNCheckBox;
  M::RoutineAfficherMessageNCheckBox = &TRoutine::Echec;
  Stockage::ChangerBaseCourante(2);
  IPtr<IIHMGestionFichier> ihm = IHMGestionFichier::ParDefaut();
  EXPECT_THROW(ihm->AfficherMessage(u"Texte", u"Titre"), Exception);
  M::RoutineAfficherMessageNCheckBox = avant;
  ASSERT_EQ(TRoutine::Vus.size(), 1u);
  EXPECT_EQ(TRoutine::Vus[0], "Texte|0|8|0");
  EXPECT_EQ(Stockage::BaseCourante, 2);
}

TEST_F(GestionFichierGraphique, QuestionsVraiesSeulementSurOui) {
  IPtr<IIHMGestionFichier> ihm = IHMGestionFichier::ParDefaut();
  const struct {
    TMKBDBouton Presse;  // MKBAucun: Escape
    bool Reponse;
  } cas[] = {{MKBYes, true}, {MKBNo, false}, {MKBAucun, false}};
  for (const auto& c : cas) {
    for (bool remplacement : {true, false}) {
      Chaine texte;
      Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
        texte = Texte(ABoite);
        EXPECT_EQ(ABoite.Bouton(MKBYes)->Caption(), u"&Oui");
        EXPECT_NE(ABoite.Bouton(MKBNo), nullptr);
        EXPECT_EQ(ABoite.Bouton(MKBCancel), nullptr);
        if (c.Presse == MKBAucun)
          S::Touche(ABoite, kToucheEchap);
        else
          Presser(ABoite, c.Presse);
      };
      const bool reponse = remplacement ? ihm->ConfirmerRemplacement()
                                        : ihm->Confirmer(u"Fermer la base ?", u"Fermeture");
      EXPECT_EQ(reponse, c.Reponse) << int(c.Presse);
      EXPECT_EQ(texte, remplacement ? Chaine(u"Le fichier existe déjà, voulez-vous le remplacer ?")
                                    : Chaine(u"Fermer la base ?"));
    }
  }
}

TEST_F(GestionFichierGraphique, NomDeLaNouvelleBase) {
  TDossier dossier;
  const struct {
    const char16_t* Tape;  // nullptr: cancelled
    const char16_t* Attendu;
  } cas[] = {{u"Copie", u"Copie.not"}, {u"Copie.bak", u"Copie.bak"}, {nullptr, u""}};
  IPtr<IIHMGestionFichier> ihm = IHMGestionFichier::ParDefaut();
  TSaveDialog& dialogue = Installee()->SaveDialogVLM();
  for (const auto& c : cas) {
    TOpenDialog::ApresAffichage = [&](TOpenDialog& AAffiche) {
      ASSERT_EQ(&AAffiche, &dialogue);
      EXPECT_EQ(dialogue.Title, u"Enregistrer la nouvelle base sous");
      EXPECT_EQ(dialogue.Filter(), u"(*.not)|*.not");
      EXPECT_EQ(dialogue.NomTape(), u"Sans_Nom");
      EXPECT_EQ(dialogue.Dossier(), dossier.Chemin());
      if (c.Tape == nullptr) {
        dialogue.CliquerAnnuler();
        return;
      }
      dialogue.TaperNom(c.Tape);
      dialogue.CliquerOK();
    };
    Chaine nom = u"Ancien.not";
    const bool confirme = ihm->DemanderNomNouvelleBase(nom, dossier.Chemin(), u".not");
    EXPECT_EQ(confirme, c.Tape != nullptr);
    EXPECT_EQ(nom, c.Tape != nullptr ? dossier.Chemin() + c.Attendu : Chaine()) << VersUtf8(c.Attendu);
  }
  // The copy's name: the caller's, the whole path back; kept on a cancel.
  TOpenDialog::ApresAffichage = [&](TOpenDialog&) {
    EXPECT_EQ(dialogue.Title, u"Créer une copie de la base");
    EXPECT_EQ(dialogue.NomTape(), u"Copie_Base.vlm");
    EXPECT_EQ(dialogue.Filter(), u"(*.vlm)|*.vlm");
    dialogue.CliquerOK();
  };
  Chaine nom = u"Copie_Base.vlm";
  EXPECT_TRUE(ihm->DemanderNomFichier(u"Créer une copie de la base", nom, dossier.Chemin(), u".vlm"));
  EXPECT_EQ(nom, dossier.Chemin() + u"Copie_Base.vlm");
  TOpenDialog::ApresAffichage = [&](TOpenDialog&) { dialogue.CliquerAnnuler(); };
  EXPECT_FALSE(ihm->DemanderNomFichier(u"Créer une copie de la base", nom, dossier.Chemin(), u".vlm"));
  EXPECT_EQ(nom, dossier.Chemin() + u"Copie_Base.vlm");
}

TEST_F(GestionFichierGraphique, ChoixEnregistrerSousUnSeulObjetEtFenetreDAttente) {
  IPtr<IIHMGestionFichier> ihm = IHMGestionFichier::ParDefaut();
  const TInfosFichierEnregistrerSous* premier = ihm->InfosEnregistrerSous(u"/bases/");
  ASSERT_NE(premier, nullptr);
  EXPECT_TRUE(premier->FChoixUtilisateur);
  EXPECT_EQ(premier->FInitialDir, u"/bases/");
  EXPECT_TRUE(premier->FNomFichierControle.empty());
  EXPECT_FALSE(premier->FSuppressionFichiersResiduels);
  const TInfosFichierEnregistrerSous* second = ihm->InfosEnregistrerSous(u"/autres/");
  EXPECT_EQ(second, premier);
  EXPECT_EQ(second->FInitialDir, u"/autres/");
  // The wait: a skinned progress window with the text and the style.
  IPtr<IProgression> attente = ihm->CreerProgression(u"Enregistrement en cours ...", 0x20);
  ASSERT_TRUE(attente);
  auto* fenetre = dynamic_cast<TMKSkinPatience*>(attente.get());
  ASSERT_NE(fenetre, nullptr);
  EXPECT_EQ(fenetre->Caption(), u"Enregistrement en cours ...");
  EXPECT_EQ(attente->GetOptions(), 0x20);
  EXPECT_FALSE(fenetre->Showing());
}

// Takes the upload of a saved base in the main server's place, noting the
// wait it is given as the upload runs.
class TTransfertAttente : public TObjetInterfacable, public IGestionnaireTransfertFluxClient {
 public:
  TTransfertAttente() : TObjetInterfacable(true) {}
  void RecupererFlux(TInfosFlux*, int32_t, int32_t, IProgression*, IPtr<IInterface>&,
                     std::vector<uint8_t>&) override {}
  void TransmettreFlux(TInfosFlux*, int32_t, int32_t, IProgression* AProgression, TStream* AFlux) override {
    Octets = AFlux->GetSize();
    auto* fenetre = dynamic_cast<TMKSkinPatience*>(AProgression);
    Fenetre = fenetre != nullptr;
    if (fenetre == nullptr) return;
    Visible = fenetre->Showing();
    Texte = fenetre->Caption();
  }
  int64_t Octets = 0;
  bool Fenetre = false;
  bool Visible = false;
  Chaine Texte;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TTransfertAttente, IGestionnaireTransfertFluxClient>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Saving the current base to the main server shows its wait, a skinned
// progress window, while the base goes up.
TEST_F(GestionFichierGraphique, EnregistrementMontreSaFenetreDAttente) {
  TDossier dossier;
  const TypeVersion version = Type_ProduitMorvaneKelsa::CreerVersion({2, 0, 0, 5});
  const Chaine base = dossier.Chemin() + u"Base.nbp";
  CreerBaseSurDisque(base, version, {u"6A", u"6B"});
  TContexteNB contexte(version);
  IPtr<IResultat> erreur;
  OuvrirNB(contexte.Base, base, erreur);
  ASSERT_FALSE(erreur);
  const IPtr<IInterface> avant = TSingletonDictionnaireExtensions::GetExtension(IGestionnaireTransfertFluxClient::IID);
  IPtr<TTransfertAttente> transfert(new TTransfertAttente());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxClient::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionnaireTransfertFluxClient::IID,
      IPtr<IInterface>(static_cast<IGestionnaireTransfertFluxClient*>(transfert.get())));
  TGestionnaireFichier gestionnaire(Chaine(), contexte.Base, nullptr);
  const bool enregistre = gestionnaire.EnregistrerLaBaseCourante();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxClient::IID);
  if (avant) TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFluxClient::IID, avant);
  EXPECT_TRUE(enregistre);
  EXPECT_TRUE(Boites.empty());
  EXPECT_GT(transfert->Octets, 0);
  ASSERT_TRUE(transfert->Fenetre);
  EXPECT_TRUE(transfert->Visible);
  EXPECT_EQ(transfert->Texte, u"Enregistrement en cours ...");
}

// Bad names: a copy into a folder where nothing can be written (the
// process's own /proc, refused even to the administrator) and a copy that
// fails over an existing file: each is told in a box, writes nothing and
// leaves the file there as it was.
TEST_F(GestionFichierGraphique, CopieImpossibleSignaleeSansRienEcrire) {
  TDossierEssai donnees;
  TRegistreEssai registre;
  TDossier dossier;
  const TypeVersion version = Type_ProduitMorvaneKelsa::CreerVersion({2, 0, 0, 5});
  const Chaine base = dossier.Chemin() + u"Base.nbp";
  CreerBaseSurDisque(base, version, {u"6A", u"6B"});
  TContexteNB contexte(version);
  IPtr<IResultat> erreur;
  OuvrirNB(contexte.Base, base, erreur);
  ASSERT_FALSE(erreur);
  ASSERT_FALSE(contexte.Base->Fichiers().empty());
  // Without an interface of its own, the manager takes the windows'.
  TGestionnaireFichier gestionnaire(Chaine(), contexte.Base, nullptr);
  dossier.Fichier("Existante.nbp");
  const struct {
    Chaine Nom;
    bool SourceAbsente;
  } cas[] = {{u"/proc/Copie.nbp", false}, {dossier.Chemin() + u"Existante.nbp", true}};
  for (const auto& c : cas) {
    if (c.SourceAbsente) fs::rename(VersUtf8(base), VersUtf8(base) + ".ailleurs");
    std::vector<std::string> entreesAvant;
    for (const auto& e : fs::directory_iterator(dossier.Natif())) entreesAvant.push_back(e.path().string());
    // The name comes from the save dialog, typed whole.
    Chaine nom = u"Copie_Base.nbp";
    TOpenDialog::ApresAffichage = [&](TOpenDialog& ADialogue) {
      ADialogue.TaperNom(c.Nom);
      ADialogue.CliquerOK();
    };
    IPtr<IIHMGestionFichier> ihm = IHMGestionFichier::ParDefaut();
    ASSERT_TRUE(ihm->DemanderNomFichier(u"Créer une copie de la base", nom, dossier.Chemin(), u".nbp"));
    EXPECT_EQ(nom, c.Nom);
    Chaine texte;
    Boites.clear();
    Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
      texte = Texte(ABoite);
      Presser(ABoite, MKBFermer);
    };
    Chaine message;
    EXPECT_FALSE(gestionnaire.CreerCopieDeLaBase(nom, u"Copie de la base", message)) << VersUtf8(c.Nom);
    EXPECT_EQ(Boites.size(), 1u);
    EXPECT_EQ(texte, message);
    EXPECT_NE(texte.find(u"Copie de la base impossible"), Chaine::npos) << VersUtf8(texte);
    std::vector<std::string> entreesApres;
    for (const auto& e : fs::directory_iterator(dossier.Natif())) entreesApres.push_back(e.path().string());
    std::sort(entreesAvant.begin(), entreesAvant.end());
    std::sort(entreesApres.begin(), entreesApres.end());
    EXPECT_EQ(entreesApres, entreesAvant);
    std::ifstream existante(dossier.Natif() / "Existante.nbp");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(existante), {}), "x");
  }
}

}  // namespace DialoguesFichierTest
