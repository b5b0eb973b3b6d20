// DialoguesFichierEssai --montrer <nom> <dossier>: one of the program's file
// dialogs opened on a folder, for the window tests that capture them under a
// display (app/tests/dialogues-fichier.sh). The names:
//   repertoire  the folder chooser, titled "Choisir un dossier", its action
//               button captioned "Choisir";
//   zip         the save dialog of a compacted base, titled "Compacter la
//               base", proposing "Ecole(not).zip".
// It prints "PRET" once the dialog shows its folder's entries; when
// the dialog is closed it prints "REPONSE <1 confirmed, 0 cancelled>
// <the folder or the file chosen>" and ends with 0. Without a display it
// prints "SANS AFFICHAGE <reason>" and ends with 77.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/Texte.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "ui/kit/VclDlgs.h"

namespace {

void Pret() {
  std::printf("PRET\n");
  std::fflush(stdout);
}

// The entry that shows the folder's list is read before the dialog says so.
void PretQuandListe(TOpenDialog& ADialogue, const Chaine& AEntree) {
  if (!ADialogue.ChoisirEntree(AEntree)) std::fprintf(stderr, "DialoguesFichierEssai : liste vide\n");
  ADialogue.ViderSelection();
  Pret();
}

int Montrer(const std::string& ANom, const Chaine& ADossier) {
  bool confirme = false;
  Chaine choix;
  if (ANom == "repertoire") {
    TChoixRepertoireDialog dialogue(nullptr);
    dialogue.Title = u"Choisir un dossier";
    dialogue.LabelToButtonAction = u"Choisir";
    dialogue.ActualiseCurrentDir = false;
    dialogue.InitialDir = ADossier;
    TOpenDialog::ApresAffichage = [](TOpenDialog& ADialogue) { PretQuandListe(ADialogue, u"Archives"); };
    confirme = dialogue.Execute();
    choix = dialogue.FullPath;
  } else if (ANom == "zip") {
    TParametreZipSaveDialog dialogue(nullptr);
    dialogue.Title = u"Compacter la base";
    dialogue.InitialDir = ADossier;
    dialogue.SetFileName(ADossier + u"Ecole(not).zip");
    dialogue.EditSource()->SetCaption(u" " + ADossier + u"Ecole.not");
    dialogue.SetFilter(u"Bases compactées (*.zip)|*.zip");
    TOpenDialog::ApresAffichage = [](TOpenDialog& ADialogue) { PretQuandListe(ADialogue, u"Archives"); };
    confirme = dialogue.Execute();
    choix = dialogue.FileName();
  } else {
    return 2;
  }
  TOpenDialog::ApresAffichage = nullptr;
  std::printf("REPONSE %d %s\n", confirme ? 1 : 0, VersUtf8(choix).c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || std::strcmp(argv[1], "--montrer") != 0) {
    std::fprintf(stderr, "usage: DialoguesFichierEssai --montrer <nom> <dossier>\n");
    return 2;
  }
  Chaine dossier = DepuisUtf8(argv[3]);
  if (dossier.empty() || dossier.back() != u'/') dossier += u'/';
  return OutilFenetre::AvecFenetres([&] {
    const int resultat = Montrer(argv[2], dossier);
    if (resultat == 2) std::fprintf(stderr, "DialoguesFichierEssai : nom inconnu %s\n", argv[2]);
    return resultat;
  });
}
