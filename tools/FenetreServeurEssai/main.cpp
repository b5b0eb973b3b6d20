// FenetreServeurEssai <folder>: the program's main window over a real
// publication manager listening on the loopback (any free port), its
// settings and journal in <folder>, for the window test that captures and
// drives it under a display (app/tests/fenetre-serveur.sh). The
// administrator's gate accepts and prints "ADMINISTRATEUR" at each question.
// It prints "PRET", then "BOUTON <x> <y>" (the screen point at the middle
// of the publish button) once the window shows, "ETAT <status text>" after
// each change of publication, and ends with 0 after the publication it
// started has been stopped again (or the window closed). Without a display
// it prints "SANS AFFICHAGE <reason>" and ends with 77.
#include <cstdio>
#include <memory>
#include <string>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/JeuxCouleurs.h"
#include "link/I_AdministrationAuthentification.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/Minuterie.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/GestionCacheImages.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/kit/SkinButton.h"
#include "ui/screens/EcnPrincipalServeurHttp.h"
#include "ui/screens/LibelleEcran.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/ServeurHttpViramel.h"

namespace {

using OutilFenetre::Dire;

// Says each change of publication; the loop ends once a start was stopped.
struct TSuivi {
  TFicheServeurHttp* Fiche = nullptr;
  bool Publiee = false;
  bool Fini = false;
  void Recevoir(TPublisher*, TOpenArray<Chaine>, void* AData) {
    const bool actif = *static_cast<bool*>(AData);
    // After the window's own handler, which rewrites the status.
    PosterSurThreadPrincipal([this, actif] {
      if (Fiche != nullptr) Dire("ETAT " + VersUtf8(Fiche->LabelEtat1()->Caption()));
      if (actif) Publiee = true;
      if (!actif && Publiee) Fini = true;
    });
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: FenetreServeurEssai <dossier>\n");
    return 2;
  }
  const Chaine dossier = DepuisUtf8(argv[1]) + u"/";
  return OutilFenetre::AvecSkins([&dossier](TGestionSkinServeurHttp&) {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionCacheImages::IID, IPtr<IInterface>(IPtr<TGestionCacheImages>(new TGestionCacheImages())->CommeInterface()));

    IPtr<IPersistanceParametresApplicatif> persistance(
        new TPersistanceParametresApplicatif(dossier + u"Serveur.xcfg", IPtr<IRecuperateurConfiguration>()));
    TJournalHttpPeriodiqueSimple journal(u"Application", dossier + u"Journaux/ServeurHttp/Application/.log", true,
                                         false, false, 20, true);
    journal.SetActif(true);
    TypeContextePublicationServeurHttp contexte;
    contexte.Persistance = persistance;
    contexte.Journal = &journal;
    contexte.ConnecteAuServeur = [] { return true; };
    IPtr<TAdminGestionPublicationServeurHttp> publication(new TAdminGestionPublicationServeurHttp(contexte));
    publication->SetPort(u"0");
    TypeContexteServeurHttpViramel contexteServeur;
    contexteServeur.Repertoire = dossier;
    TServeurHttpViramel serveur(contexteServeur);
    publication->SetServeurHttp(&serveur);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionPublicationServeurHttp::IID,
        IPtr<IInterface>(static_cast<IGestionPublicationServeurHttp*>(publication.get())));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IAdministrationAuthentification::IID,
        IPtr<IInterface>(static_cast<IAdministrationAuthentification*>(
            new OutilFenetre::TAdministrateurOutil([] { Dire("ADMINISTRATEUR"); }))));

    TSuivi suivi;
    const std::vector<Chaine> sujet = TPublisherServeurHttp::EvenementServeurHttp(ESHTTP_OnChangementPublication);
    publication->GetPublisher()->Abonner(TOpenArray<Chaine>(sujet.data(), sujet.size()),
                                         TypeCallbackNotification(&suivi, &TSuivi::Recevoir));
    {
      TFicheServeurHttp::TypeContexte contexteFiche;
      contexteFiche.TerminerApplication = [&suivi] { suivi.Fini = true; };
      TFicheServeurHttp fiche(nullptr, std::move(contexteFiche));
      suivi.Fiche = &fiche;
      fiche.SetNomBase(u"College.vlm");
      fiche.Show();
      // Ready as the link makes it once logged in.
      fiche.Actualiser();
      bool signale = false;
      TMinuterie attente(std::chrono::milliseconds(20), [&] {
        if (signale || !fiche.Showing()) return;
        signale = true;
        Dire("PRET");
        TMKbsSkinButton& bouton = *fiche.BtnActivation();
        const TPoint centre = bouton.ClientToScreen(TPoint{bouton.Width() / 2, bouton.Height() / 2});
        Dire("BOUTON " + std::to_string(centre.X) + " " + std::to_string(centre.Y));
      });
      attente.SetActif(true);
      while (!suivi.Fini) ApplicationPlateforme::HandleMessage();
      suivi.Fiche = nullptr;
    }
    publication->GetPublisher()->Desabonner(TOpenArray<Chaine>(sujet.data(), sujet.size()),
                                            TypeCallbackNotification(&suivi, &TSuivi::Recevoir));
    if (publication->GetPublicationActive()) publication->Arreter();
    serveur.Arreter();
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
    return 0;
  });
}
