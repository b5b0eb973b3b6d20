#pragma once
// The parameter file of a settings test, counting its saves; with
// ARecupere, every group it finds is said to come from an earlier version's
// copy, as after an update of the program.
#include "shell/PersistanceParametresApplicatif.h"

class TPersistanceEssai : public TPersistanceParametresApplicatif {
 public:
  TPersistanceEssai(const Chaine& ANom, bool ARecupere)
      : TPersistanceParametresApplicatif(ANom, IPtr<IRecuperateurConfiguration>()), FRecupere(ARecupere) {}
  bool LireNoeud(const Chaine& ABalise, IDOMElement& AElement, int32_t& ANumeroFormat, bool& ARecupere) override {
    const bool trouve = TPersistanceParametresApplicatif::LireNoeud(ABalise, AElement, ANumeroFormat, ARecupere);
    if (trouve && FRecupere) ARecupere = true;
    return trouve;
  }
  bool Enregistrer() override {
    ++Enregistrements;
    return TPersistanceParametresApplicatif::Enregistrer();
  }
  int Enregistrements = 0;

 private:
  bool FRecupere;
};
