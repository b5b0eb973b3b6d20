// The shared dialogs form (hidden, its zip dialog's five boxes, its save
// dialog the file-management service's) and the new-year base dialog over a
// whole school base made the current base: its texts, the first day it
// proposes, the linked boxes, the choices kept for the next opening, the
// exclusive mode, a date left incomplete. The dialog is driven from inside
// its modal loop, the boxes recorded.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "foundation/BaseCourante.h"
#include "link/GestionnaireFichier.h"
#include "link/MessagesAvecDelai.h"
#include "link/VlmNettoyage.h"
#include "platform/DateHeure.h"
#include "platform/Minuterie.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/DialoguesFichier.h"
#include "ui/kit/IHMGestionFichierAppGraphique.h"
#include "ui/kit/MKbsColorCtrls.h"
#include "ui/kit/PanelTitre.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanelTitre.h"
#include "ui/kit/VclDlgs.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/EcnGlobale.h"
#include "ui/screens/EcnNettoyage.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/tests/BoitesEnregistrees.h"

namespace EcnNettoyageTest {

namespace S = SimulationSaisie;

using BoitesEnregistrees::GMessages;

using TAction = std::function<void(TFicheNettoyage&)>;

// Plays the actions on the dialog shown, from inside its modal loop; the
// last one must end it.
class TPilote {
 public:
  explicit TPilote(std::deque<TAction> AActions) : FActions(std::move(AActions)) { Poster(); }
  ~TPilote() {
    FFini = true;
    HorlogeMinuteries().Annuler(FTicket);
  }
  size_t Restantes() const { return FActions.size(); }

 private:
  void Poster() {
    FTicket = HorlogeMinuteries().Programmer(std::chrono::milliseconds(2), [this] { Pas(); });
  }
  void Pas() {
    if (FFini) return;
    TFicheNettoyage* dialogue = TFicheNettoyage::Affichee();
    if (dialogue == nullptr || !dialogue->Visible() || FActions.empty()) {
      if (!FActions.empty()) Poster();
      return;
    }
    S::Activer(dialogue);
    TAction action = std::move(FActions.front());
    FActions.pop_front();
    action(*dialogue);
    Poster();
  }

  std::deque<TAction> FActions;
  bool FFini = false;
  uint64_t FTicket = 0;
};

void Cocher(TMKSkinCheckBox& ABoite) { S::Cliquer(ABoite, 5, 8); }
void Valider(TFicheNettoyage& ADialogue) { S::Cliquer(*ADialogue.BoutonValider(), 10, 10); }

class FicheNettoyage : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FRoutine = BoitesEnregistrees::Installer();
    VlmNettoyage::Options() = TypeOptionsNettoyage{};
    std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai(cRang);
    FBase = base.release();
    FNetBase = new TNetBase(cRang, nullptr, nullptr, nullptr, nullptr, nullptr, 0, FBase);
    FNetBase->SetNomAffiche(u"Ecole");
    ListeNetBases::ListeNetBases()->AjouterNetBase(cRang, {FNetBase, FBase});
    FRangAvant = Stockage::BaseCourante;
    Stockage::ChangerBaseCourante(cRang);
  }
  void TearDown() override {
    Stockage::ChangerBaseCourante(FRangAvant);
    ListeNetBases::ListeNetBases()->FreeNetBase(cRang);
    VlmNettoyage::Options() = TypeOptionsNettoyage{};
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = FRoutine;
    KitEssai::TEssaiFenetres::TearDown();
  }

  // The dialog shown (normal mode unless AExclusif), the actions played.
  bool Demander(std::deque<TAction> AActions, bool AExclusif = false) {
    TPilote pilote(std::move(AActions));
    const bool valide = EcnNettoyage::DemanderParametresNettoyage(AExclusif);
    EXPECT_EQ(pilote.Restantes(), 0u);
    return valide;
  }

  void PremiereDate(int AAnnee, int AMois, int AJour) {
    const TDateTime date = EncodeDate(AAnnee, AMois, AJour);
    FBase->ParametresAnnee()->SetPremiereEtDerniereDate(date, date + 300, true);
  }

  static constexpr int32_t cRang = 7;
  MKMessagesAvecDelai::TRoutineAfficherMessageNCheckBox FRoutine = nullptr;
  TBaseXiTrvEssai* FBase = nullptr;
  TNetBase* FNetBase = nullptr;
  int32_t FRangAvant = 0;
};

TEST_F(FicheNettoyage, TextesEtPremierJourProposeUnAnPlusTard) {
  FBase->ParametresAnnee()->SetAnneeScolaire(u"2025-2026");
  // Two years: a 29 February between the two dates makes the proposal the
  // day before the same date; otherwise the same date a year later.
  const struct {
    int Annee;
    TDateTime Attendue;
  } cas[] = {{2025, EncodeDate(2026, 9, 1)}, {2027, EncodeDate(2028, 8, 31)}};
  for (const auto& c : cas) {
    PremiereDate(c.Annee, 9, 1);
    EXPECT_FALSE(Demander({[&](TFicheNettoyage& D) {
      EXPECT_EQ(VersUtf8(D.Caption()), "Construire une base à partir de celle de l'année précédente");
      EXPECT_EQ(VersUtf8(D.PanelTitreSansCroix()->Caption()), VersUtf8(D.Caption()));
      EXPECT_EQ(VersUtf8(D.L(1)->Caption()), "Une nouvelle base va être construite à partir de la base :");
      EXPECT_EQ(VersUtf8(D.L(2)->Caption()), "Ecole de l'année scolaire 2025-2026");
      EXPECT_EQ(D.L(2)->Hint(), D.L(2)->Caption());
      EXPECT_EQ(VersUtf8(D.L(3)->Caption()), "Paramétrage de la nouvelle base");
      EXPECT_EQ(VersUtf8(D.L(4)->Caption()), "Précisez la date du  premier jour de l'année :");
      EXPECT_EQ(VersUtf8(D.L(5)->Caption()),
                "Les devoirs, absences, retards et orientations de tous les élèves seront supprimés.");
      EXPECT_EQ(VersUtf8(D.L(6)->Caption()), "Précisez si vous souhaitez supprimer d'autres données :");
      EXPECT_EQ(VersUtf8(D.L(7)->Caption()), "Vous pouvez choisir de conserver les moyennes des élèves");
      EXPECT_EQ(VersUtf8(D.L(8)->Caption()), "pour compléter le suivi pluriannuel :");
      EXPECT_EQ(VersUtf8(D.CBSuppressionEleve()->Caption()), "Supprimer tous les élèves");
      EXPECT_EQ(VersUtf8(D.CBSuppressionOptionEleve()->Caption()), "Supprimer les options des élèves");
      EXPECT_EQ(VersUtf8(D.CBSuppressionService()->Caption()), "Supprimer tous les services");
      EXPECT_EQ(VersUtf8(D.CBSuppressionSousService()->Caption()), "Supprimer tous les sous-services");
      EXPECT_EQ(VersUtf8(D.CBCompleterHistorique()->Caption()), "Archiver les moyennes pour le suivi pluriannuel");
      EXPECT_EQ(D.Width(), 377);
      EXPECT_EQ(D.Height(), 344);
      EXPECT_EQ(D.DT1erJour()->Date(), c.Attendue);
      EXPECT_EQ(VlmNettoyage::Options().PremiereDate, c.Attendue);
      // Normal mode: the band with its close cross, "Annuler"; no panel.
      EXPECT_TRUE(D.AvecTitre());
      EXPECT_TRUE(D.BarreDeTitre()->BoutonFermer());
      EXPECT_TRUE(D.BoutonAnnuler()->Visible());
      EXPECT_FALSE(D.PanelTitreSansCroix()->Visible());
      S::Touche(D, kToucheEchap);
    }}));
  }
}

TEST_F(FicheNettoyage, CasesLieesEtChoixGardesPourLOuvertureSuivante) {
  const TypeOptionsNettoyage& options = VlmNettoyage::Options();
  EXPECT_TRUE(Demander({[&](TFicheNettoyage& D) {
    // Every choice off at the first opening, the sub-services box enabled.
    for (TMKSkinCheckBox* boite : {D.CBSuppressionEleve(), D.CBSuppressionOptionEleve(), D.CBSuppressionService(),
                                   D.CBSuppressionSousService(), D.CBCompleterHistorique()}) {
      EXPECT_FALSE(boite->Checked());
      EXPECT_TRUE(boite->Enabled());
    }
    // All the pupils: their options too, the box disabled; unchecked again:
    // enabled, still checked.
    Cocher(*D.CBSuppressionEleve());
    EXPECT_TRUE(options.SupprimerTousLesEleves);
    EXPECT_TRUE(options.SupprimerOptionsEleves);
    EXPECT_TRUE(D.CBSuppressionOptionEleve()->Checked());
    EXPECT_FALSE(D.CBSuppressionOptionEleve()->Enabled());
    Cocher(*D.CBSuppressionEleve());
    EXPECT_FALSE(options.SupprimerTousLesEleves);
    EXPECT_TRUE(D.CBSuppressionOptionEleve()->Enabled());
    EXPECT_TRUE(D.CBSuppressionOptionEleve()->Checked());
    EXPECT_TRUE(options.SupprimerOptionsEleves);
    // The same for the services and their sub-services.
    Cocher(*D.CBSuppressionService());
    EXPECT_TRUE(options.SupprimerTousLesServices);
    EXPECT_TRUE(options.SupprimerTousLesSousServices);
    EXPECT_TRUE(D.CBSuppressionSousService()->Checked());
    EXPECT_FALSE(D.CBSuppressionSousService()->Enabled());
    Cocher(*D.CBSuppressionService());
    EXPECT_FALSE(options.SupprimerTousLesServices);
    EXPECT_TRUE(D.CBSuppressionSousService()->Enabled());
    EXPECT_TRUE(D.CBSuppressionSousService()->Checked());
    Cocher(*D.CBSuppressionService());
    Cocher(*D.CBCompleterHistorique());
    EXPECT_TRUE(options.ArchiverMoyennes);
    // A day typed: kept without its time.
    D.DT1erJour()->SetDate(EncodeDate(2026, 8, 31));
    EXPECT_EQ(options.PremiereDate, EncodeDate(2026, 8, 31));
    Valider(D);
  }}));
  // The next opening in the run shows the choices made; the day is proposed
  // again from the base.
  EXPECT_TRUE(Demander({[&](TFicheNettoyage& D) {
    EXPECT_FALSE(D.CBSuppressionEleve()->Checked());
    EXPECT_TRUE(D.CBSuppressionOptionEleve()->Checked());
    EXPECT_TRUE(D.CBSuppressionService()->Checked());
    EXPECT_TRUE(D.CBSuppressionSousService()->Checked());
    EXPECT_FALSE(D.CBSuppressionSousService()->Enabled());
    EXPECT_TRUE(D.CBCompleterHistorique()->Checked());
    EXPECT_EQ(D.DT1erJour()->Date(), EncodeDate(2026, 9, 1));
    Valider(D);
  }}));
  EXPECT_TRUE(options.SupprimerOptionsEleves && options.SupprimerTousLesServices && options.ArchiverMoyennes);
  EXPECT_FALSE(options.SupprimerTousLesEleves);
  EXPECT_TRUE(GMessages.empty());
}

TEST_F(FicheNettoyage, ModeExclusifSansAnnulerNiCroix) {
  EXPECT_TRUE(Demander({[&](TFicheNettoyage& D) {
                          EXPECT_TRUE(D.ModeExclusif());
                          EXPECT_FALSE(D.AvecTitre());
                          EXPECT_FALSE(D.BoutonAnnuler()->Visible());
                          EXPECT_TRUE(D.PanelTitreSansCroix()->Visible());
                          EXPECT_FALSE(D.PanelTitreSansCroix()->BoutonFermer());
                          EXPECT_EQ(VersUtf8(D.PanelTitreSansCroix()->Caption()),
                                    "Construire une base à partir de celle de l'année précédente");
                          // The window keeps its size; the panel is above the texts.
                          EXPECT_EQ(D.Height(), 344);
                          EXPECT_LT(D.PanelTitreSansCroix()->Top() + D.PanelTitreSansCroix()->Height(),
                                    D.L(1)->Top() + 1);
                          // Escape does not cancel.
                          S::Touche(D, kToucheEchap);
                          EXPECT_TRUE(D.Visible());
                        },
                        [&](TFicheNettoyage& D) { Valider(D); }},
                       true));
}

// An incomplete date is refused with a box, the dialog left open and the
// day chosen unchanged; a whole one then validates.
TEST_F(FicheNettoyage, DateIncompleteRefusee) {
  EXPECT_TRUE(Demander({[&](TFicheNettoyage& D) {
                          const TDateTime proposee = VlmNettoyage::Options().PremiereDate;
                          D.DT1erJour()->SetText(u"31/08/    ");
                          Valider(D);
                          EXPECT_EQ(GMessages, std::vector<std::string>{
                                                   "La date du premier jour de l'année n'est pas valide."});
                          EXPECT_TRUE(D.Visible());
                          EXPECT_EQ(VlmNettoyage::Options().PremiereDate, proposee);
                          D.DT1erJour()->SetText(u"31/08/2026");
                        },
                        [&](TFicheNettoyage& D) { Valider(D); }}));
  EXPECT_EQ(VlmNettoyage::Options().PremiereDate, EncodeDate(2026, 8, 31));
}

// Installed, the base-file manager's construction asks the dialog; refused,
// it is cancelled.
TEST_F(FicheNettoyage, QuestionDuGestionnaireDeFichier) {
  EcnNettoyage::Installer(true);
  ASSERT_NE(VlmNettoyage::DemandeOptions(), nullptr);
  TPilote pilote({[](TFicheNettoyage& D) { S::Cliquer(*D.BoutonAnnuler(), 10, 10); }});
  TGestionnaireFichier gestionnaire(Chaine(), FNetBase, nullptr);
  try {
    gestionnaire.Nettoyer();
    ADD_FAILURE() << "pas d'annulation";
  } catch (const Exception& e) {
    EXPECT_EQ(VersUtf8(e.Message()), "Annulation de la construction de la base à partir de celle de l'année précédente");
  }
  EXPECT_EQ(pilote.Restantes(), 0u);
  EcnNettoyage::Installer(false);
  EXPECT_EQ(VlmNettoyage::DemandeOptions(), nullptr);
}

using FicheGlobale = KitEssai::TEssaiFenetres;

TEST_F(FicheGlobale, CacheeAvecSesDialoguesPartages) {
  {
    TFicheGlobale fiche(nullptr);
    EXPECT_EQ(EcnGlobale::FicheGlobale(), &fiche);
    EXPECT_FALSE(fiche.Visible());
    TParametreZipSaveDialog& zip = *fiche.ParametreZipSaveDialog1();
    EXPECT_EQ(zip.NombreDeParametre(), 5);
    const std::vector<std::string> captions = {"Avec les photos", "Avec les lettres types",
                                               "Avec les courriers archivés", "Avec les documents joints",
                                               "Avec le journal d'évènements"};
    for (int32_t i = 1; i <= 5; ++i) {
      EXPECT_EQ(VersUtf8(zip.Parametre(i)->Caption()), captions[static_cast<size_t>(i - 1)]);
      EXPECT_EQ(zip.Parametre(i)->Checked(), i == 5) << i;
    }
    EXPECT_EQ(fiche.ColorDialog()->Color, 0);
    EXPECT_EQ(fiche.OpenDialogVLM()->Name, u"OpenDialogVLM");
    // The file-management service asks in the form's save dialog.
    IPtr<TIHMGestionFichierAppGraphique> ihm(new TIHMGestionFichierAppGraphique());
    EXPECT_EQ(&ihm->SaveDialogVLM(), fiche.SaveDialogVLM());
    EXPECT_TRUE(fiche.SaveDialogVLM()->Options.Contient(ofPathMustExist));
    // The bases' dialogs as the platform's were set: the open dialog hides
    // the read-only files and keeps the current folder, the save dialog
    // asks before it takes a file that does not exist.
    for (const TOpenOption option : {ofHideReadOnly, ofNoChangeDir, ofPathMustExist, ofFileMustExist})
      EXPECT_TRUE(fiche.OpenDialogVLM()->Options.Contient(option)) << static_cast<int>(option);
    EXPECT_TRUE(fiche.SaveDialogVLM()->Options.Contient(ofCreatePrompt));
    EXPECT_FALSE(fiche.SaveDialogVLM()->Options.Contient(ofNoChangeDir));
  }
  EXPECT_EQ(EcnGlobale::FicheGlobale(), nullptr);
  EXPECT_EQ(IHMGestionFichierAppGraphique::SaveDialogVLMInstalle(), nullptr);
}

}  // namespace EcnNettoyageTest
