#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "link/MessagesAvecDelai.h"
#include "platform/Environnement.h"
#include "platform/Guid.h"
#include "storage/common/TraitementsExternesBase.h"
#include "ui/kit/CadreNCheckBox.h"
#include "ui/kit/DialoguesFichier.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/Messages.h"
#include "ui/kit/MessagesNCheckBox.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/tests/KitEssai.h"

namespace InterfaceUtilisateurKitTest {

namespace S = SimulationSaisie;
namespace M = MKMessagesAvecDelai;
namespace T = TraitementsExternesBase;

class InterfaceUtilisateurKit : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    Action = nullptr;
    M::ApresCreationBoite = &Creee;
  }
  void TearDown() override {
    M::ApresCreationBoite = nullptr;
    Action = nullptr;
    KitEssai::TEssaiFenetres::TearDown();
  }
  // What each box does once shown.
  static inline std::function<void(TMKCustomBoiteDeDialogue&)> Action;
  static void Creee(TMKCustomBoiteDeDialogue* ABoite) {
    std::function<void()> propre = ABoite->OnShow;
    ABoite->OnShow = [ABoite, propre] {
      if (propre) propre();
      if (Action) Action(*ABoite);
    };
  }
};

// Another interface, registered before the windows open.
class TAutreInterface : public TObjetInterfacable, public IInterfaceUtilisateurBase {
 public:
  TAutreInterface() : TObjetInterfacable(true) {}
  void AfficherMessage(const Chaine&, const Chaine&) override {}
  bool ChoisirFichierEnregistrement(const TypeDialogueEnregistrement&, Chaine&) override { return false; }
  TypeReponseQuestion Demander(const Chaine&) override { return TypeReponseQuestion::Oui; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TAutreInterface, IInterfaceUtilisateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

bool InterfaceDuKit() {
  const IPtr<IInterfaceUtilisateurBase> interface = GetExtensionTypee<IInterfaceUtilisateurBase>();
  return interface && dynamic_cast<TAutreInterface*>(interface.get()) == nullptr;
}

TEST_F(InterfaceUtilisateurKit, EnregistreeAvecLesFenetresRetireeAvecElles) {
  EXPECT_TRUE(InterfaceDuKit());
  Fenetrage::Fermer();
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IInterfaceUtilisateurBase::IID));
  // Without windows the base's stand-ins answer: nobody names a file, a
  // question gets "Non".
  Chaine nom = u"inchangé";
  EXPECT_FALSE(T::ChoisirFichierEnregistrement(TypeDialogueEnregistrement{}, nom));
  EXPECT_EQ(nom, u"inchangé");
  EXPECT_EQ(T::Demander(u"Remplacer ?"), TypeReponseQuestion::Non);
  // Another interface already there stays, and the closing leaves it.
  IPtr<TAutreInterface> autre(new TAutreInterface());
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInterfaceUtilisateurBase::IID, IPtr<IInterface>(static_cast<IInterfaceUtilisateurBase*>(autre.get())));
  Fenetrage::OuvrirHorsEcran();
  EXPECT_FALSE(InterfaceDuKit());
  EXPECT_EQ(T::Demander(u"Remplacer ?"), TypeReponseQuestion::Oui);
  Fenetrage::Fermer();
  EXPECT_FALSE(InterfaceDuKit());
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(IInterfaceUtilisateurBase::IID));
  TSingletonDictionnaireExtensions::SupprimerExtension(IInterfaceUtilisateurBase::IID);
  Fenetrage::OuvrirHorsEcran();
  EXPECT_TRUE(InterfaceDuKit());
}

TEST_F(InterfaceUtilisateurKit, LeMessageEstUneBoiteDInformation) {
  bool vue = false;
  Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
    vue = true;
    EXPECT_NE(dynamic_cast<TMKInformationNCheckBox*>(&ABoite), nullptr);
    EXPECT_TRUE(ABoite.Boutons() == TMKBDBoutons{MKBFermer});
    const auto* cadre = dynamic_cast<TFrameNCheckBox*>(ABoite.Cadre());
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(cadre->TitreMessage(), u"Conversion");
    EXPECT_EQ(cadre->TexteMessage(), u"La base a été convertie.");
    S::Cliquer(*ABoite.Bouton(MKBFermer), 3, 3);
  };
  T::AfficherMessage(u"Conversion", u"La base a été convertie.");
  EXPECT_TRUE(vue);
}

TEST_F(InterfaceUtilisateurKit, LaQuestionEstUneConfirmationOuiNonAnnuler) {
  const struct {
    const char* Nom;
    TMKBDBouton Presse;  // MKBAucun: Escape
    TypeReponseQuestion Reponse;
  } cas[] = {{"Oui", MKBYes, TypeReponseQuestion::Oui},
             {"Non", MKBNo, TypeReponseQuestion::Non},
             {"Annuler", MKBCancel, TypeReponseQuestion::Annuler},
             {"Echap", MKBAucun, TypeReponseQuestion::Annuler}};
  for (const auto& c : cas) {
    bool vue = false;
    Action = [&](TMKCustomBoiteDeDialogue& ABoite) {
      vue = true;
      EXPECT_NE(dynamic_cast<TMKConfirmationNCheckBox*>(&ABoite), nullptr) << c.Nom;
      EXPECT_TRUE(ABoite.Boutons() == (TMKBDBoutons{MKBYes, MKBNo, MKBCancel})) << c.Nom;
      const auto* cadre = dynamic_cast<TFrameNCheckBox*>(ABoite.Cadre());
      ASSERT_NE(cadre, nullptr);
      EXPECT_EQ(cadre->TexteMessage(), u"Le fichier existe déjà. Le remplacer ?") << c.Nom;
      EXPECT_EQ(cadre->TitreMessage(), u"") << c.Nom;
      if (c.Presse == MKBAucun)
        S::Touche(ABoite, kToucheEchap);
      else
        S::Cliquer(*ABoite.Bouton(c.Presse), 3, 3);
    };
    EXPECT_EQ(T::Demander(u"Le fichier existe déjà. Le remplacer ?"), c.Reponse) << c.Nom;
    EXPECT_TRUE(vue) << c.Nom;
  }
}

// The filters a base gives, as the kit's file dialogs take them: the part
// before the last parenthesis is what the list of types shows.
TEST(DialoguesFichierFiltres, FiltresDuDialogue) {
  const struct {
    const char16_t* Filtre;
    std::vector<Chaine> Filtres;
  } cas[] = {
      {u"(*.vlm)|*.vlm", {u"(*.vlm) (*.vlm)"}},
      {u"Bases|*.vlm", {u"Bases (*.vlm)"}},
      {u"Bases (*.vlm)|*.vlm|Tous|*.*", {u"Bases (*.vlm) (*.vlm)", u"Tous (*.*)"}},
      {u"Images|*.png; *.jpg", {u"Images (*.png *.jpg)"}},
      {u" Images | *.png ;; *.jpg ", {u"Images (*.png *.jpg)"}},
      {u"|*.txt", {u"*.txt (*.txt)"}},
      {u"", {}},
      {u"Sans motif", {}},
      {u"Vide||Bases|*.vlm", {u"Bases (*.vlm)"}},
  };
  for (const auto& c : cas) EXPECT_EQ(TOpenDialog::FiltresDialogue(c.Filtre), c.Filtres) << VersUtf8(c.Filtre);
}

// What the kit's save dialog shows, read once it is open.
struct TDescription {
  Chaine Titre;
  Chaine Repertoire;
  Chaine Fichier;
  std::vector<Chaine> Types;
  Chaine Suffixe;
  bool Enregistrement = false;
  bool Modal = false;
};

// The dialog answered as soon as it shows, from its own loop: the name
// typed in its file field then accepted, or cancelled when the answer is
// empty.
class DialogueEnregistrement : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    TOpenDialog::ApresAffichage = nullptr;
    FDossier = std::filesystem::path(VersUtf8(RepertoireTemporaireSysteme())) /
               ("essai-dialogue-" + VersUtf8(GUIDToString(NouveauGUID())));
    std::filesystem::create_directories(FDossier);
  }
  void TearDown() override {
    TOpenDialog::ApresAffichage = nullptr;
    std::filesystem::remove_all(FDossier);
    KitEssai::TEssaiFenetres::TearDown();
  }
  bool Choisir(const TypeDialogueEnregistrement& ADialogue, const Chaine& AReponse, Chaine& ANom,
               TDescription& ADescription) {
    bool repondu = false;
    TOpenDialog::ApresAffichage = [&](TOpenDialog& AAffiche) {
      repondu = true;
      ADescription.Titre = AAffiche.Title;
      ADescription.Repertoire = AAffiche.Dossier();
      ADescription.Fichier = AAffiche.NomTape();
      ADescription.Types = AAffiche.TypesAffiches();
      ADescription.Suffixe = AAffiche.DefaultExt;
      ADescription.Enregistrement = dynamic_cast<TSaveDialog*>(&AAffiche) != nullptr;
      ADescription.Modal = AAffiche.Modal();
      if (AReponse.empty()) {
        AAffiche.CliquerAnnuler();
        return;
      }
      AAffiche.TaperNom(AReponse);
      AAffiche.CliquerOK();
    };
    const bool choisi = T::ChoisirFichierEnregistrement(ADialogue, ANom);
    TOpenDialog::ApresAffichage = nullptr;
    EXPECT_TRUE(repondu);
    return choisi;
  }
  std::filesystem::path FDossier;
};

TEST_F(DialogueEnregistrement, DialogueDuKitEnEnregistrementAvecCeQueLaBaseDonne) {
  TypeDialogueEnregistrement dialogue;
  dialogue.Titre = u"Enregistrer sous";
  dialogue.NomFichier = u"College.vlm";
  dialogue.RepertoireInitial = DepuisUtf8(FDossier.string());
  dialogue.Filtre = u"(*.vlm)|*.vlm";
  dialogue.Extension = u".vlm";
  const Chaine dossier = DepuisUtf8(std::filesystem::weakly_canonical(FDossier).string());
  Chaine nom;
  TDescription vu;
  ASSERT_TRUE(Choisir(dialogue, u"Copie", nom, vu));
  EXPECT_EQ(vu.Titre, u"Enregistrer sous");
  EXPECT_EQ(vu.Repertoire, dossier + u"/");
  EXPECT_EQ(vu.Fichier, u"College.vlm");
  EXPECT_EQ(vu.Types, std::vector<Chaine>{u"(*.vlm)"});
  EXPECT_EQ(vu.Suffixe, u"vlm");
  EXPECT_TRUE(vu.Enregistrement);
  EXPECT_TRUE(vu.Modal);
  // The name typed without extension gets the base's.
  EXPECT_EQ(nom, dossier + u"/Copie.vlm");

  // An existing file is chosen without a question of the dialog's own.
  std::filesystem::path existant = FDossier / "Existant.vlm";
  {
    std::FILE* f = std::fopen(existant.c_str(), "w");
    std::fclose(f);
  }
  ASSERT_TRUE(Choisir(dialogue, u"Existant.vlm", nom, vu));
  EXPECT_EQ(nom, DepuisUtf8(std::filesystem::weakly_canonical(existant).string()));

  // Several filters: each description shown, the patterns alone for none.
  dialogue.Filtre = u"Bases|*.vlm; *.hvlm|Tous|*.*||*.txt|Vide|";
  ASSERT_TRUE(Choisir(dialogue, u"Copie", nom, vu));
  EXPECT_EQ(vu.Types, (std::vector<Chaine>{u"Bases", u"Tous", u"*.txt"}));

  // Cancelled: false, the name untouched.
  nom = u"avant";
  EXPECT_FALSE(Choisir(dialogue, u"", nom, vu));
  EXPECT_EQ(nom, u"avant");
}

}  // namespace InterfaceUtilisateurKitTest
