#pragma once
// The specialities of the orientations, each in a business sector (or none),
// with its code. A label exists once within its orientation. Main thread
// only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiOrientation;
class TXiSecteurDActivite;

struct TypeSpecialite {
  uint32_t Ident;
  Chaine Libelle;
  uint32_t NumeroOrientation;       // TXiOrientation, required
  uint32_t NumeroSecteurDActivite;  // TXiSecteurDActivite, 0 none
  Chaine CodeSpecialite;
};
MK_TYPEINFO_RECORD(TypeSpecialite, MK_CHAMP(TypeSpecialite, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSpecialite, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeSpecialite, NumeroOrientation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSpecialite, NumeroSecteurDActivite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSpecialite, CodeSpecialite, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeSpecialite);

class TXiSpecialite_Base : public TXiClientServeur<TypeSpecialite> {
  MK_CLASSE(TXiSpecialite_Base);

 public:
  TXiSpecialite_Base(TXiOrientation* AOrientations, TXiSecteurDActivite* ASecteursDActivite);

  void DeclarerReferences() override;

  // The speciality of that orientation and label, 0 when none.
  uint32_t NumeroDeLibelle(uint32_t ANumeroOrientation, const Chaine& ALibelle);
  // The orientation's specialities, by label.
  void NumerosSpecialitesDOrientation(uint32_t ANumeroOrientation, TCardinalDynArray& ANumeros);
  void NumerosSpecialitesDeSecteurDActivite(uint32_t ANumeroSecteurDActivite, TCardinalDynArray& ANumeros);

  TXiOrientation* FOrientations;
  TXiSecteurDActivite* FSecteursDActivite;
  TIndexComparaison<TypeSpecialite>* FIndexOrientationLibelle;  // 1, unique
  TIndexComparaison<TypeSpecialite>* FIndexSecteurDActivite;    // 2
};

class TXiSpecialite : public TXiSpecialite_Base {
  MK_CLASSE(TXiSpecialite);

 public:
  TXiSpecialite(TXiOrientation* AOrientations, TXiSecteurDActivite* ASecteursDActivite);
};
