#pragma once
// TRequetesSousItem: the sub-items of a pillar element and the code that a
// new sub-item of a pillar is given. The tables are the base object's (not
// owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/TypeListe.h"
#include "platform/Texte.h"

class TXiPalier;
class TXiPilierDeCompetence;
class TXiSousItem;
class TXiElementPilierDeCompetence;
class TXiCompetence;

class TRequetesSousItem : public TRequetesXi {
  MK_CLASSE(TRequetesSousItem);

 public:
  TRequetesSousItem(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers, TXiSousItem* ASousItems,
                    TXiElementPilierDeCompetence* AElementsPilier, TXiCompetence* ACompetences);

  // "<pillar code>.<n>", n being the ident that the next sub-item created
  // will receive (the table's ident counter plus 1, whatever the number of
  // sub-items left); empty for a number that designates no pillar.
  void CodeNouveauSousItem(uint32_t ANumeroPilier, Chaine& ACode) const;
  // The sub-items of every competence of the element, competences by
  // Ordre, the sub-items of each by Ordre.
  void SousItemsDElement(uint32_t ANumeroElement, TypeListeCardinal& ASousItems) const;
  // The same sub-items in the order of the sub-item table's Ordre index.
  void SousItemsDElementTries(uint32_t ANumeroElement, TypeListeCardinal& ASousItems) const;

 private:
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TXiSousItem* FSousItems;
  TXiElementPilierDeCompetence* FElementsPilier;
  TXiCompetence* FCompetences;
};
