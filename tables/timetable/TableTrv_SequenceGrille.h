#pragma once
// The names of the timetable grid's sequences, each shown or not on screen
// and in printouts. No index besides the ident and creation-order ones.
// Main thread only.
#include <array>
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/timetable/Type_DestinationLibelle.h"

// Indexed by TypeDestinationLibelle: the name is shown there.
using TypeTableauAffichageSequence = std::array<Boolean, 2>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauAffichageSequence, &TypeInfo_Boolean, &TypeInfo_TypeDestinationLibelle);

struct TypeSequenceGrille {
  uint32_t Ident;
  Chaine Nom;
  TypeTableauAffichageSequence AffichageSequence;
};
MK_TYPEINFO_RECORD(TypeSequenceGrille, MK_CHAMP(TypeSequenceGrille, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSequenceGrille, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeSequenceGrille, AffichageSequence, &TypeInfo_TypeTableauAffichageSequence));
MK_DECLARER_ARTICLE(TypeSequenceGrille);

class TXiSequenceGrille_Base : public TXiClientServeur<TypeSequenceGrille> {
  MK_CLASSE(TXiSequenceGrille_Base);

 public:
  TXiSequenceGrille_Base();
};

class TXiSequenceGrille : public TXiSequenceGrille_Base {
  MK_CLASSE(TXiSequenceGrille);

 public:
  TXiSequenceGrille();
};
