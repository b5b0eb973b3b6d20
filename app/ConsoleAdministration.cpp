#include "app/ConsoleAdministration.h"

#include <memory>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "shell/CustomJournal.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/ParametresServeurHttp.h"
#include "web/AdministrationHttpViramel.h"

namespace ConsoleAdministration {

namespace {

struct TConsole {
  IPtr<TParametresServiceWebAdmin> Parametres;
  std::unique_ptr<TDeclarationFichiersHttp> Declaration;
  std::unique_ptr<TAdministrationHttpViramelServeurHttp> Serveur;
};

TConsole& Console() {
  static TConsole console;
  return console;
}

}  // namespace

void Initialiser() {
  TConsole& c = Console();
  c.Parametres = IPtr<TParametresServiceWebAdmin>(
      new TParametresServiceWebAdmin(GetExtensionTypee<IPersistanceParametresApplicatif>()));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionParametresServiceWebAdmin::IID,
      IPtr<IInterface>(static_cast<IGestionParametresServiceWebAdmin*>(c.Parametres.get())));
}

void Demarrer() {
  TConsole& c = Console();
  // The console's files, from the program's resources. Without them the
  // console still answers its ports, its page naming no file.
  try {
    c.Declaration = std::make_unique<TDeclarationFichiersHttp>(u"AdministrationServeurHTTP\\Declaration\\main.xml", u"",
                                                               u"AdministrationServeurHTTP");
  } catch (const std::exception& E) {
    c.Declaration.reset();
    if (TCustomJournal* journal = TCustomJournal::GetJournalParNom(u"Application"))
      journal->EcrireSiActif(MessageException(E));
  }
  TypeContexteAdministrationHttpViramel contexte;
  contexte.DeclarationFichiers = c.Declaration.get();
  contexte.FournisseursStatistiques = GetListeFournisseurLogStatistiques();
  contexte.Persistance = GetExtensionTypee<IPersistanceParametresApplicatif>();
  c.Serveur = std::make_unique<TAdministrationHttpViramelServeurHttp>(contexte);
  c.Serveur->Configurer(false, u"8001");
  c.Serveur->Demarrer();
}

void Arreter() {
  TConsole& c = Console();
  if (c.Serveur) c.Serveur->Arreter();
  c.Serveur.reset();
  c.Declaration.reset();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresServiceWebAdmin::IID);
  c.Parametres.reset();
}

}  // namespace ConsoleAdministration
