#include "foundation/ParametresBase.h"

#include "foundation/OutilsSerialisation.h"
#include "foundation/ParametresTypes.h"

MK_DEFINIR_CLASSE(TParametresBase, TObjetInterfacable, nullptr)

TParametresBase::TParametresBase() : TObjetInterfacable(false) {
  TVerrouMetaInfo verrou;
  DeclarerClassesParametres();
}

void TParametresBase::DeclarerClassesParametres() {
  TParametreBooleen::GetMetaInfoClasse();
  TParametreInteger::GetMetaInfoClasse();
  TParametreCardinal::GetMetaInfoClasse();
  TParametreString::GetMetaInfoClasse();
  TParametreReal::GetMetaInfoClasse();
  TParametreDateTime::GetMetaInfoClasse();
  TParametreInt64::GetMetaInfoClasse();
  TParametreDomaine::GetMetaInfoClasse();
}

void TParametresBase::AvantModification() {
  if (FPersistance) FPersistance->AvantModification();
}

bool TParametresBase::SansEnregistrement() { return !FPersistance || FPersistance->SansEnregistrement(); }

void TParametresBase::EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres,
                                           bool AOption) {
  if (FPersistance) FPersistance->EnregistrerOperation(AOperation, AParametres, AOption);
}

void TParametresBase::AjouterParametre(TTableauParametres& AListe, const IPtr<ICustomParametre>& AParametre,
                                       int32_t& ANombre) {
  if (AListe.Length() < ANombre + 1) AListe.SetLength(AListe.Length() + 10);
  AListe.Modifiable()[ANombre] = AParametre;
  ++ANombre;
}

void TParametresBase::CreerParametreBooleen(Boolean AValeur, const Chaine& ANom, IPtr<ICustomParametre>& AParametre) {
  AParametre = TParametreBooleen::Create(ANom, AValeur);
}

void TParametresBase::CreerParametreInteger(int32_t AValeur, const Chaine& ANom, IPtr<ICustomParametre>& AParametre) {
  AParametre = TParametreInteger::Create(ANom, AValeur);
}

void TParametresBase::CreerParametreCardinal(uint32_t AValeur, const Chaine& ANom,
                                             IPtr<ICustomParametre>& AParametre) {
  AParametre = TParametreCardinal::Create(ANom, AValeur);
}

void TParametresBase::CreerParametreChaine(const Chaine& AValeur, const Chaine& ANom,
                                           IPtr<ICustomParametre>& AParametre) {
  AParametre = TParametreString::Create(ANom, AValeur);
}

void TParametresBase::CreerParametreReal(double AValeur, const Chaine& ANom, IPtr<ICustomParametre>& AParametre) {
  AParametre = TParametreReal::Create(ANom, AValeur);
}

void TParametresBase::CreerParametreDateTime(TDateTime AValeur, const Chaine& ANom,
                                             IPtr<ICustomParametre>& AParametre) {
  AParametre = TParametreDateTime::Create(ANom, AValeur);
}

void TParametresBase::CreerParametreInt64(int64_t AValeur, const Chaine& ANom, IPtr<ICustomParametre>& AParametre) {
  AParametre = TParametreInt64::Create(ANom, AValeur);
}

void TParametresBase::CreerParametreDomaine(const TypeDomaine& AValeur, const Chaine& ANom,
                                            IPtr<ICustomParametre>& AParametre) {
  AParametre = TParametreDomaine::Create(ANom, AValeur);
}
