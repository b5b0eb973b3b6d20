#pragma once
// The application's event journals for a test: every event kept in memory,
// in order, for the test to look at.
#include <cstdint>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"
#include "shell/I_JournalEvenements.h"

struct TEvenementEssai {
  Chaine Categorie, Priorite, Description, Detail;
  uint32_t Niveau;
};

class TJournauxEvenementsEssai : public TObjetInterfacable, public IJournauxEvenements {
 public:
  TJournauxEvenementsEssai() : TObjetInterfacable(true) {}
  void Initialiser() override {}
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                        const Chaine& ADetail, uint32_t ANiveau) override {
    Evenements.push_back({ACategorie, APriorite, ADescription, ADetail, ANiveau});
  }
  void AjouterCategorie(const Chaine&, const Chaine&, const Chaine&, bool, uint32_t, uint32_t) override {}
  void SetNiveauActivation(const Chaine&, uint32_t) override {}
  void SetActif(int32_t, bool) override {}
  IPtr<IJournalEvenements> GetJournal(int32_t) override { return IPtr<IJournalEvenements>(); }
  Chaine GetNomFichier(int32_t) override { return Chaine(); }
  int64_t GetTaille(int32_t) override { return 0; }
  void Afficher(int32_t) override {}
  std::vector<TEvenementEssai> Evenements;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournauxEvenementsEssai, IJournauxEvenements>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The program's event journals replaced by a recording one while it lives,
// the previous ones put back after.
class TJournauxEvenementsRemplaces {
 public:
  TJournauxEvenementsRemplaces()
      : FAvant(GetExtensionTypee<IJournauxEvenements>()),
        FJournaux(new TJournauxEvenementsEssai()),
        FGarde(FJournaux->CommeInterface()) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, FGarde);
  }
  TJournauxEvenementsRemplaces(const TJournauxEvenementsRemplaces&) = delete;
  TJournauxEvenementsRemplaces& operator=(const TJournauxEvenementsRemplaces&) = delete;
  ~TJournauxEvenementsRemplaces() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    if (FAvant) TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(FAvant));
  }
  const std::vector<TEvenementEssai>& Evenements() const { return FJournaux->Evenements; }

 private:
  IPtr<IJournauxEvenements> FAvant;
  TJournauxEvenementsEssai* FJournaux;  // kept alive by FGarde
  IPtr<IInterface> FGarde;
};
