#include "shell/ApplicationVlme.h"

#include "foundation/DictionnaireExtensions.h"
#include "shell/IncidentsConfiguration.h"
#include "shell/Journaux.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TApplicationVlme, TApplicationCommuneMorvane, nullptr);

IPtr<IJournauxEvenements> TApplicationVlme::CreerJournaux() {
  return IPtr<IJournauxEvenements>(new TJournaux(RepertoireDonnees(), true));
}

namespace {

void DeclarerCategories(IJournauxEvenements& AJournaux) {
  struct Categorie {
    const char16_t* Ident;
    const TResourceString* Nom;  // nil: the name is the identifier
  };
  static const Categorie kCategories[] = {
      {u"Sauvegarde", &rsCategorieSauvegarde}, {u"Archivage", &rsCategorieArchivage},
      {u"Base", &rsCategorieBase},             {u"Analyse", nullptr},
      {u"AntiVirus", &rsCategorieAntiVirus},   {u"Sécurité", &rsCategorieSecurite},
  };
  for (const Categorie& categorie : kCategories)
    AJournaux.AjouterCategorie(categorie.Ident, categorie.Nom ? LoadResString(*categorie.Nom) : categorie.Ident,
                               Chaine(), true, 1, 1);
}

}  // namespace

// The journals are opened and their categories declared as soon as they are
// registered: the events the later layers write while they initialise (the
// application's start among them) would otherwise find no journal, or no
// category, and be lost. The start declares the categories again, which
// replaces them.
void TApplicationVlme::Initialiser() {
  TApplicationCommuneMorvane::Initialiser();
  const IPtr<IJournauxEvenements> journaux = CreerJournaux();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(journaux));
  if (!journaux) return;
  journaux->Initialiser();
  DeclarerCategories(*journaux);
  // The option files are read before the application exists: what they met
  // reaches the journal now.
  IncidentsConfiguration::JournaliserEnAttente();
}

void TApplicationVlme::Demarrer() {
  TApplicationCommuneMorvane::Demarrer();
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements()) DeclarerCategories(*journaux);
}

void TApplicationVlme::Arreter() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  TApplicationCommuneMorvane::Arreter();
}
