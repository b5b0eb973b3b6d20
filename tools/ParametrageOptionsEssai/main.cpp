// ParametrageOptionsEssai: the options editor in direct mode, as the server's
// main window opens it, for the window tests that capture it under a display
// (app/tests/parametrage-options.sh): captioned "Options dynamiques", the
// example button shown, over two wrappers (the HTTP servers' common options,
// then the libraries'), in skin 0 ("Fraise", the main windows'). The HTTP
// servers' ServeurHttpEstClientCas starts cleared, so that its row is drawn
// in bold. It prints "PRET" once the editor shows; when the editor is closed
// it prints "CLIENTCAS <0 or 1>" (the option's value in the record then)
// and ends with 0. Without a display it prints "SANS AFFICHAGE <reason>"
// and ends with 77.
#include <chrono>
#include <cstdio>

#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/Minuterie.h"
#include "shell/OptionsProduits.h"
#include "shell/OptionsWrappers.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "ui/kit/FicheParametrageMorvane.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/kit/MKbsSkinData.h"

int main() {
  return OutilFenetre::AvecSkins([](TGestionSkinServeurHttp& ASkins) {
    GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas = false;
    bool ferme = false;
    TMKFicheParametrageMorvane* editeur = TMKFicheParametrageMorvane::AfficherOptions(
        {new TOptionsWrapperCommunProduitsServeurHttp(), new TOptionsWrapperLibrairies()}, u"Options dynamiques", true,
        ASkins.GetSkinData(0));
    editeur->OnClose = [&ferme] { ferme = true; };
    bool signale = false;
    TMinuterie attente(std::chrono::milliseconds(20), [&] {
      if (!signale && editeur->Showing()) {
        signale = true;
        std::printf("PRET\n");
        std::fflush(stdout);
      }
    });
    attente.SetActif(true);
    TraiterMessagesJusqua([&ferme] { return ferme; }, std::chrono::minutes(5));
    attente.SetActif(false);
    // The screen frees itself from the main loop once closed.
    TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(50));
    std::printf("CLIENTCAS %d\n", GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas ? 1 : 0);
    std::fflush(stdout);
    return 0;
  });
}
