#pragma once
// The spans of places during which a class council cannot be held
// (PlaceDebut to PlaceFin); the places' unit is the council services'
// business. No row is refused modification or deletion; the table keeps no
// state of its own. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiConseilDeClasse;

struct TypeIndisponibiliteConseil {
  uint32_t Ident;
  uint32_t NumeroConseil;  // TXiConseilDeClasse, never 0
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
};
MK_TYPEINFO_RECORD(TypeIndisponibiliteConseil, MK_CHAMP(TypeIndisponibiliteConseil, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeIndisponibiliteConseil, NumeroConseil, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeIndisponibiliteConseil, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeIndisponibiliteConseil, PlaceFin, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeIndisponibiliteConseil);

class TXiIndisponibiliteConseil_Base : public TXiClientServeur<TypeIndisponibiliteConseil> {
  MK_CLASSE(TXiIndisponibiliteConseil_Base);

 public:
  explicit TXiIndisponibiliteConseil_Base(TXiConseilDeClasse* AConseils);

  // The council, 0 not allowed.
  void DeclarerReferences() override;

  // The council's spans by ascending PlaceFin.
  void NumerosIndisponibilitesDeConseil(uint32_t ANumeroConseil, TCardinalDynArray& ANumeros);
  // Every span whose council belongs to the council session, by article
  // number.
  void NumerosIndisponibilitesDeSessionConseil(uint32_t ANumeroSession, TCardinalDynArray& ANumeros);

  TXiConseilDeClasse* FConseils;
  TIndexComparaison<TypeIndisponibiliteConseil>* FIndexConseilPlaceFin;  // 1
};

class TXiIndisponibiliteConseil : public TXiIndisponibiliteConseil_Base {
  MK_CLASSE(TXiIndisponibiliteConseil);

 public:
  explicit TXiIndisponibiliteConseil(TXiConseilDeClasse* AConseils);
};
