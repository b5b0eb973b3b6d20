#include "tables/forecast/TableTrv_Specialite.h"

#include "tables/common/CleIndex.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_SecteurDActivite.h"

MK_DEFINIR_CLASSE(TXiSpecialite_Base, TXiClientServeur<TypeSpecialite>, nullptr)
MK_DEFINIR_CLASSE(TXiSpecialite, TXiSpecialite_Base, nullptr)

TXiSpecialite_Base::TXiSpecialite_Base(TXiOrientation* AOrientations, TXiSecteurDActivite* ASecteursDActivite)
    : FOrientations(AOrientations), FSecteursDActivite(ASecteursDActivite) {
  FIndexOrientationLibelle = DeclarerIndex(true, {u"NumeroOrientation", u"Libelle"});
  FIndexSecteurDActivite = DeclarerIndex(false, {u"NumeroSecteurDActivite"});
}

void TXiSpecialite_Base::DeclarerReferences() {
  TXiClientServeur<TypeSpecialite>::DeclarerReferences();
  DeclarerReference(u"NumeroOrientation", FOrientations, false);
  DeclarerReference(u"NumeroSecteurDActivite", FSecteursDActivite, true);
}

uint32_t TXiSpecialite_Base::NumeroDeLibelle(uint32_t ANumeroOrientation, const Chaine& ALibelle) {
  return NumeroDeCle(FIndexOrientationLibelle, {ANumeroOrientation, ALibelle});
}

void TXiSpecialite_Base::NumerosSpecialitesDOrientation(uint32_t ANumeroOrientation, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexOrientationLibelle, {ANumeroOrientation}, ANumeros);
}

void TXiSpecialite_Base::NumerosSpecialitesDeSecteurDActivite(uint32_t ANumeroSecteurDActivite,
                                                              TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSecteurDActivite, {ANumeroSecteurDActivite}, ANumeros);
}

TXiSpecialite::TXiSpecialite(TXiOrientation* AOrientations, TXiSecteurDActivite* ASecteursDActivite)
    : TXiSpecialite_Base(AOrientations, ASecteursDActivite) {}
