#pragma once
// The application's own event journals for a test: the event file under
// the given data folder and the system log, captured, registered as the
// program registers them (with the category "Sécurité"), the previous ones
// put back at the end.
#include <string>

#include "EvenementsSystemeEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "shell/Journaux.h"

class JournauxApplicationEssai {
 public:
  explicit JournauxApplicationEssai(const Chaine& ARepertoireDonnees)
      : FAvant(GetExtensionTypee<IJournauxEvenements>()), FJournaux(new TJournaux(ARepertoireDonnees, true)) {
    FJournaux->Initialiser();
    FJournaux->AjouterCategorie(u"Sécurité", u"Sécurité", Chaine(), true, 1, 1);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(FJournaux));
  }
  ~JournauxApplicationEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    if (FAvant) TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(FAvant));
  }
  JournauxApplicationEssai(const JournauxApplicationEssai&) = delete;
  JournauxApplicationEssai& operator=(const JournauxApplicationEssai&) = delete;

  // The entries of the system log whose message holds ATexte (UTF-8).
  size_t EntreesSysteme(const std::string& ATexte) const {
    size_t nombre = 0;
    for (const TEntreeSystemeEssai& entree : Systeme.Entrees)
      if (VersUtf8(entree.Message).find(ATexte) != std::string::npos) ++nombre;
    return nombre;
  }

  EvenementsSystemeEssai Systeme;

 private:
  IPtr<IJournauxEvenements> FAvant;
  IPtr<IJournauxEvenements> FJournaux;
};
