#pragma once
// TRequetesVisuClasse: the names of classes for the pages. The class table
// is the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiClasse;
struct TypeClasse;

class TRequetesVisuClasse : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuClasse);

 public:
  explicit TRequetesVisuClasse(TXiClasse* AClasses);

  // The class's Nom; empty when the number designates no class.
  Chaine NomClasseDeNumero(uint32_t ANumeroClasse) const;
  Chaine NomClasse(const TypeClasse& AClasse) const;

 private:
  TXiClasse* FClasses;
};
