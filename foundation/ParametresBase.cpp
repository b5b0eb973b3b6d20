#include "foundation/ParametresBase.h"

#include "foundation/CompteurModificationsBases.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/ParametresTypes.h"

MK_DEFINIR_CLASSE(TParametresBase, TObjetInterfacable, nullptr)

TParametresBase::TParametresBase() : TObjetInterfacable(false) {
  TVerrouMetaInfo verrou;
  DeclarerClassesParametres();
  // A block made where a freed one stood must not pass for it.
  CompteurModificationsBases::Signaler();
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
  // Every setter that changes a value passes here first, the reading of a
  // stored block and its rollback included.
  CompteurModificationsBases::Signaler();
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

IPtr<ICustomParametre> TParametresBase::CreerParametreBooleen(Boolean AValeur, const Chaine& ANom) {
  return TParametreBooleen::Create(ANom, AValeur);
}

IPtr<ICustomParametre> TParametresBase::CreerParametreInteger(int32_t AValeur, const Chaine& ANom) {
  return TParametreInteger::Create(ANom, AValeur);
}

IPtr<ICustomParametre> TParametresBase::CreerParametreCardinal(uint32_t AValeur, const Chaine& ANom) {
  return TParametreCardinal::Create(ANom, AValeur);
}

IPtr<ICustomParametre> TParametresBase::CreerParametreChaine(const Chaine& AValeur, const Chaine& ANom) {
  return TParametreString::Create(ANom, AValeur);
}

IPtr<ICustomParametre> TParametresBase::CreerParametreReal(double AValeur, const Chaine& ANom) {
  return TParametreReal::Create(ANom, AValeur);
}

IPtr<ICustomParametre> TParametresBase::CreerParametreDateTime(TDateTime AValeur, const Chaine& ANom) {
  return TParametreDateTime::Create(ANom, AValeur);
}

IPtr<ICustomParametre> TParametresBase::CreerParametreInt64(int64_t AValeur, const Chaine& ANom) {
  return TParametreInt64::Create(ANom, AValeur);
}

IPtr<ICustomParametre> TParametresBase::CreerParametreDomaine(const TypeDomaine& AValeur, const Chaine& ANom) {
  return TParametreDomaine::Create(ANom, AValeur);
}

namespace {

// One value recorded under the empty name: nothing when AEgales; otherwise
// announce, store, and record unless the block records nothing.
template <class T, class TArgument>
void ChangerValeur(TParametresBase& ABloc, T& AChamp, const T& AValeur, bool AEgales, uint32_t AOperation,
                   IPtr<ICustomParametre> (*ACreer)(TArgument, const Chaine&)) {
  if (AEgales) return;
  ABloc.AvantModification();
  AChamp = AValeur;
  if (!ABloc.SansEnregistrement()) ABloc.EnregistrerOperation(AOperation, {ACreer(AChamp, u"")}, false);
}

}  // namespace

void TParametresBase::ChangerBooleen(Boolean& AChamp, Boolean AValeur, uint32_t AOperation) {
  ChangerValeur(*this, AChamp, AValeur, bool(AChamp) == bool(AValeur), AOperation, &CreerParametreBooleen);
}

void TParametresBase::ChangerCardinal(uint32_t& AChamp, uint32_t AValeur, uint32_t AOperation) {
  ChangerValeur(*this, AChamp, AValeur, AChamp == AValeur, AOperation, &CreerParametreCardinal);
}

void TParametresBase::ChangerReal(double& AChamp, double AValeur, uint32_t AOperation) {
  ChangerValeur(*this, AChamp, AValeur, AChamp == AValeur, AOperation, &CreerParametreReal);
}

void TParametresBase::ChangerChaine(Chaine& AChamp, const Chaine& AValeur, uint32_t AOperation) {
  ChangerValeur(*this, AChamp, AValeur, AChamp == AValeur, AOperation, &CreerParametreChaine);
}

void TParametresBase::EnregistrerParametres(uint32_t AOperation, TTableauParametres& AValeurs, int32_t ANombre) {
  if (SansEnregistrement()) return;
  AValeurs.SetLength(ANombre);
  EnregistrerOperation(AOperation, AValeurs, false);
}
