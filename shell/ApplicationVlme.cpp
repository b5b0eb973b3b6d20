#include "shell/ApplicationVlme.h"

#include "foundation/DictionnaireExtensions.h"
#include "shell/Journaux.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TApplicationVlme, TApplicationCommuneMorvane, nullptr);

IPtr<IJournauxEvenements> TApplicationVlme::CreerJournaux() {
  return IPtr<IJournauxEvenements>(new TJournaux(RepertoireDonnees(), true));
}

void TApplicationVlme::Initialiser() {
  TApplicationCommuneMorvane::Initialiser();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(CreerJournaux()));
}

void TApplicationVlme::Demarrer() {
  TApplicationCommuneMorvane::Demarrer();
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  journaux->Initialiser();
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
    journaux->AjouterCategorie(categorie.Ident, categorie.Nom ? LoadResString(*categorie.Nom) : categorie.Ident,
                               Chaine(), true, 1, 1);
}

void TApplicationVlme::Arreter() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  TApplicationCommuneMorvane::Arreter();
}
