#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "link/MessagesAvecDelai.h"
#include "platform/BoucleMessages.h"
#include "platform/Environnement.h"
#include "platform/Guid.h"
#include "storage/TraitementsExternesBase.h"
#include "ui/kit/CadreNCheckBox.h"
#include "ui/kit/DialogueEnregistrementSimple.h"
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
namespace D = DialogueEnregistrementSimple;
using namespace std::chrono_literals;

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

TEST(DialogueEnregistrementSimple, FiltresDuDialogue) {
  const struct {
    const char16_t* Filtre;
    std::vector<Chaine> Filtres;
  } cas[] = {
      {u"(*.vlm)|*.vlm", {u"(*.vlm)"}},
      {u"Bases|*.vlm", {u"Bases (*.vlm)"}},
      {u"Bases (*.vlm)|*.vlm|Tous|*.*", {u"Bases (*.vlm)", u"Tous (*.*)"}},
      {u"Images|*.png; *.jpg", {u"Images (*.png *.jpg)"}},
      {u"|*.txt", {u"*.txt"}},
      {u"", {}},
      {u"Sans motif", {}},
      {u"Vide||Bases|*.vlm", {u"Bases (*.vlm)"}},
  };
  for (const auto& c : cas) EXPECT_EQ(D::Filtres(c.Filtre), c.Filtres) << VersUtf8(c.Filtre);
}

// The dialog answered as soon as it is open, from a timer thread's posts
// (the dialog's own loop runs them).
class DialogueEnregistrement : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FDossier = std::filesystem::path(VersUtf8(RepertoireTemporaireSysteme())) /
               ("essai-dialogue-" + VersUtf8(GUIDToString(NouveauGUID())));
    std::filesystem::create_directories(FDossier);
  }
  void TearDown() override {
    std::filesystem::remove_all(FDossier);
    KitEssai::TEssaiFenetres::TearDown();
  }
  bool Choisir(const TypeDialogueEnregistrement& ADialogue, const Chaine& AReponse, Chaine& ANom,
               D::TDescription& ADescription) {
    std::atomic<bool> repondu{false};
    std::atomic<bool> fin{false};
    std::thread essais([&] {
      while (!fin) {
        std::this_thread::sleep_for(20ms);
        PosterSurThreadPrincipal([&] {
          if (!repondu && D::RepondreDialogueOuvert(AReponse, &ADescription)) repondu = true;
        });
      }
    });
    const bool choisi = T::ChoisirFichierEnregistrement(ADialogue, ANom);
    fin = true;
    essais.join();
    // The last posts run while what they use still exists.
    TraiterMessagesJusqua([] { return false; }, 50ms);
    EXPECT_TRUE(repondu);
    return choisi;
  }
  std::filesystem::path FDossier;
};

TEST_F(DialogueEnregistrement, NonNatifEnEnregistrementAvecCeQueLaBaseDonne) {
  TypeDialogueEnregistrement dialogue;
  dialogue.Titre = u"Enregistrer sous";
  dialogue.NomFichier = u"College.vlm";
  dialogue.RepertoireInitial = DepuisUtf8(FDossier.string());
  dialogue.Filtre = u"(*.vlm)|*.vlm";
  dialogue.Extension = u".vlm";
  Chaine nom;
  D::TDescription vu;
  ASSERT_TRUE(Choisir(dialogue, u"Copie", nom, vu));
  EXPECT_EQ(vu.Titre, u"Enregistrer sous");
  EXPECT_EQ(vu.Repertoire, DepuisUtf8(std::filesystem::weakly_canonical(FDossier).string()));
  EXPECT_EQ(vu.Fichier, u"College.vlm");
  EXPECT_EQ(vu.Filtres, std::vector<Chaine>{u"(*.vlm)"});
  EXPECT_EQ(vu.Suffixe, u"vlm");
  EXPECT_FALSE(vu.Natif);
  EXPECT_TRUE(vu.Enregistrement);
  EXPECT_TRUE(vu.Modal);
  // The name typed without extension gets the base's.
  EXPECT_EQ(nom, DepuisUtf8((std::filesystem::weakly_canonical(FDossier) / "Copie.vlm").string()));

  // An existing file is chosen without a question of the dialog's own.
  std::filesystem::path existant = FDossier / "Existant.vlm";
  {
    std::FILE* f = std::fopen(existant.c_str(), "w");
    std::fclose(f);
  }
  ASSERT_TRUE(Choisir(dialogue, u"Existant.vlm", nom, vu));
  EXPECT_EQ(nom, DepuisUtf8(std::filesystem::weakly_canonical(existant).string()));

  // Cancelled: false, the name untouched.
  nom = u"avant";
  EXPECT_FALSE(Choisir(dialogue, u"", nom, vu));
  EXPECT_EQ(nom, u"avant");
}

}  // namespace InterfaceUtilisateurKitTest
