#include "tables/internships/TableTrv_SiegeSocial.h"

#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/people/TableTrv_Coordonnees.h"

MK_DEFINIR_CLASSE(TXiSiegeSocial_Base, TXiClientServeur<TypeSiegeSocial>, nullptr)
MK_DEFINIR_CLASSE(TXiSiegeSocial, TXiSiegeSocial_Base, nullptr)

TXiSiegeSocial_Base::TXiSiegeSocial_Base(TXiCompagnieAssurance* ACompagniesAssurance, TXiCoordonnees* ACoordonnees)
    : FCompagniesAssurance(ACompagniesAssurance), FCoordonnees(ACoordonnees) {
  FIndexNom = DeclarerIndex(false, {u"Nom"});
  FIndexCompagnieAssurance = DeclarerIndex(false, {u"NumeroCompagnieAssurance"});
  FIndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
}

void TXiSiegeSocial_Base::DeclarerReferences() {
  TXiClientServeur<TypeSiegeSocial>::DeclarerReferences();
  DeclarerReference(u"NumeroCompagnieAssurance", FCompagniesAssurance, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
}

TXiSiegeSocial::TXiSiegeSocial(TXiCompagnieAssurance* ACompagniesAssurance, TXiCoordonnees* ACoordonnees)
    : TXiSiegeSocial_Base(ACompagniesAssurance, ACoordonnees) {}
