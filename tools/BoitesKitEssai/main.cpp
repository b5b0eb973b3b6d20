// BoitesKitEssai --montrer <nom>: one of the kit's message boxes, progress
// windows or the wait screen, for the window tests that capture them under a
// display (app/tests/boites-kit.sh). The names:
//   information   the information box (the close button);
//   confirmation  the confirmation box (Oui and Non);
//   assistant     the assistant character's box, its title as caption;
//   aide          a help box read from its description (the assistant's
//                 box of kind MKAide, a rich text with bold, accents and a
//                 link), as the assistant's help service shows one;
//   generale      the general box (kind 2), its title as caption;
//   cases         a confirmation box with two check boxes under its text;
//   defilement    an information box whose long text scrolls in its frame;
//   progression-2, progression-10, progression-32
//                 a progress window with those options (the endless gauge;
//                 the gauge and the information line; the bar and its
//                 percentage);
//   patience      the wait screen with a trace of a few lines.
// A progress window is titled "Progression <options>" (a title it does not
// draw). The skin manager dresses them in skin 1 ("Souris", the dialogs'). The
// texts are fixed, and the endless gauge is stopped at a fixed step once
// shown, so that each window looks the same at every run. It prints "PRET"
// once the window shows; when the window is closed (Escape, or its button)
// it prints "REPONSE <n>" and ends with 0: the box's answer, whether the
// progress window was interrupted (0 or 1), whether the wait screen was
// (Escape hides it, which counts as an interruption, as its button does).
// Without a display it prints "SANS AFFICHAGE <reason>" and ends with 77.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "link/MessagesAvecDelai.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/Conversions.h"
#include "platform/Minuterie.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/MKCadreTraductionEditeur.h"
#include "ui/kit/MKEcranPatience.h"
#include "ui/kit/MKFichePatience.h"
#include "ui/kit/MKGaugeInfinie.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/MessagesNCheckBox.h"

namespace {

namespace M = MKMessagesAvecDelai;

// The step the endless gauge is stopped at: its blocks halfway across.
constexpr int32_t cEtapeJauge = 150;

void Pret() {
  std::printf("PRET\n");
  std::fflush(stdout);
}

void Reponse(int32_t AReponse) {
  std::printf("REPONSE %d\n", AReponse);
  std::fflush(stdout);
}

// The box the entry routine made, and whether the name asks for check boxes.
TMKCustomBoiteDeDialogue* GBoite = nullptr;
bool GAvecCases = false;

void ApresCreation(TMKCustomBoiteDeDialogue* ABoite) {
  GBoite = ABoite;
  if (!GAvecCases) return;
  auto* avec = dynamic_cast<TAvecNCheckBox*>(ABoite);
  if (avec == nullptr) return;
  avec->NCheckBox().AjouterUneCheckBox(u"Prévenir les familles par courriel", 0, u"Familles", -1, true, {});
  avec->NCheckBox().AjouterUneCheckBox(u"Garder une copie pour le secrétariat", 1, u"Copie", -1, false, {});
}

// Shows a box through the entry routine; "PRET" once it is on screen.
int32_t Boite(TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons, const Chaine& ATitre,
              const Chaine& AMessage) {
  M::ApresCreationBoite = &ApresCreation;
  bool signale = false;
  TMinuterie attente(std::chrono::milliseconds(20), [&] {
    if (!signale && GBoite != nullptr && GBoite->Showing()) {
      signale = true;
      Pret();
    }
  });
  attente.SetActif(true);
  return M::AfficherMessageNCheckBox(true, AMessage, ATitre, AGenre, ABoutons);
}

// A help box's description as the box editor stores it; the program
// carries none, the tool this one.
const char* const kDescriptionAide =
    "object MFicheEssaiAide: TMKTraductionEditeur\r\n"
    "  Header.PageWidth = 5700\r\n"
    "  Header.PageHeight = 1500\r\n"
    "  TexteRiche = \r\n"
    "    '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red204\\green0\\blue0;}\\f0 ' +\r\n"
    "    'Le port choisi est {\\b d\\''e9j\\''e0 pris} par un autre programme.\\par ' +\r\n"
    "    'Choisissez-en un autre, {\\cf1 par exemple 8080}.\\par ' +\r\n"
    "    '{\\field{\\*\\fldinst{HYPERLINK \"http://www.exemple.fr/ports\"}}{\\fldrslt Les ports r\\''e9serv\\''e9s}}\\par}'\r\n"
    "  Titre = 'Port d'#233'j'#224' pris'\r\n"
    "end\r\n";

// The help box of that description, shown as the help service shows it.
int32_t Aide(TMKbsSkinData* ASkinData) {
  TMKTraductionEditeur composant(nullptr, true, ASkinData);
  if (!composant.ChargerDepuisTexte(kDescriptionAide, u"MFicheEssaiAide") || composant.Boite() == nullptr) return -1;
  TMKCustomBoiteDeDialogue& boite = *composant.Boite();
  bool signale = false;
  TMinuterie attente(std::chrono::milliseconds(20), [&] {
    if (!signale && boite.Showing()) {
      signale = true;
      Pret();
    }
  });
  attente.SetActif(true);
  boite.Afficher();
  return ReponseBoutonDialogue(boite.BoutonPresse());
}

Chaine TexteLong() {
  Chaine texte = u"Les bulletins suivants n'ont pas pu être publiés :";
  for (int i = 1; i <= 40; ++i)
    texte += u"\r\nBulletin " + IntToStr(i) + u" : appréciation du conseil de classe absente";
  return texte;
}

// A progress window; Escape hides it.
int32_t Progression(TMKbsSkinData* ASkinData, TypeOptionsProgression AOptions) {
  auto* fenetre = new TMKSkinPatience(nullptr, ASkinData, AOptions, u"Publication des bulletins en cours ...");
  IPtr<IProgression> progression(static_cast<IProgression*>(fenetre));
  // The window's own title (it has no band to show it), for the tests to
  // find it by: the window's caption property is its main text.
  fenetre->TControl::SetCaption(u"Progression " + IntToStr(AOptions));
  if (AOptions & cOptionProgressionLigneInformation) progression->SetTexteInfoProgression(u"Classe de sixième A");
  if (AOptions & cOptionProgressionPourcentage) {
    progression->SetValeurMax(100);
    progression->SetValeur(40);
  }
  progression->Afficher();
  while (!fenetre->Showing()) ApplicationPlateforme::HandleMessage();
  if (TMKGaugeInfinie* jauge = fenetre->JaugeInfinie(); jauge != nullptr && jauge->Visible()) {
    // Stopped at a fixed step: every capture the same.
    while (!jauge->Animation().Started()) ApplicationPlateforme::HandleMessage();
    jauge->Animation().Suspend();
    jauge->Animation().FPosition = cEtapeJauge - 1;
    jauge->Animation().Etape();
  }
  Pret();
  while (fenetre->Showing()) ApplicationPlateforme::HandleMessage();
  return progression->EstInterrompu() ? 1 : 0;
}

// The wait screen, interruptible, with a trace.
int32_t Patience(TMKbsSkinData* ASkinData) {
  std::unique_ptr<TFichePatience> ecran(CreerFichePatience(ASkinData, u"Publication des bulletins",
                                                           u"Envoi des bulletins aux familles", false, true, true,
                                                           false));
  ecran->Show();
  ecran->AjouterTrace(u"Sixième A : 28 bulletins envoyés\r\n");
  ecran->AjouterTrace(u"Sixième B : 27 bulletins envoyés\r\n");
  ecran->AjouterTrace(u"Cinquième A : 2 adresses manquantes\r\n");
  while (!ecran->Showing()) ApplicationPlateforme::HandleMessage();
  Pret();
  while (ecran->Showing() && !ecran->Interrompu) ApplicationPlateforme::HandleMessage();
  return ecran->Interrompu ? 1 : 0;
}

int Montrer(const std::string& ANom, TMKbsSkinData* ASkinData) {
  int32_t reponse = 0;
  if (ANom == "information")
    reponse = Boite(GBM_Information, BM_Fermer, u"Publication", u"Les bulletins du premier trimestre sont publiés.");
  else if (ANom == "confirmation")
    reponse = Boite(GBM_Confirmation, BM_Oui | BM_Non, u"Publication",
                    u"Publier les bulletins du premier trimestre sur l'espace des familles ?");
  else if (ANom == "assistant")
    reponse = Boite(GBM_Assistant, BM_Fermer, u"Conseil",
                    u"Les appréciations se saisissent depuis la fiche de chaque élève.");
  else if (ANom == "aide")
    reponse = Aide(ASkinData);
  else if (ANom == "generale")
    reponse = Boite(TypeGenreBoiteMessage(2), BM_Fermer, u"Sauvegarde", u"La sauvegarde de la base est terminée.");
  else if (ANom == "cases") {
    GAvecCases = true;
    reponse = Boite(GBM_Confirmation, BM_Oui | BM_Non, u"Publication", u"Publier les bulletins de la classe ?");
  } else if (ANom == "defilement")
    reponse = Boite(GBM_Information, BM_Fermer, u"Publication", TexteLong());
  else if (ANom == "progression-2")
    reponse = Progression(ASkinData, TypeOptionsProgression(2));
  else if (ANom == "progression-10")
    reponse = Progression(ASkinData, TypeOptionsProgression(10));
  else if (ANom == "progression-32")
    reponse = Progression(ASkinData, TypeOptionsProgression(32));
  else if (ANom == "patience")
    reponse = Patience(ASkinData);
  else
    return 2;
  Reponse(reponse);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return OutilFenetre::Executer("BoitesKitEssai", argc, argv, &Montrer); }
