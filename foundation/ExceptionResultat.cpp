#include "foundation/ExceptionResultat.h"

#include "foundation/Erreur.h"
#include "foundation/OutilsSerialisation.h"

MK_DEFINIR_EXCEPTION_SERIALISABLE(EResultat, EExceptionSerialisable)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat)
MK_DEFINIR_CLASSE(TInstanciateurEResultat, TCustomInstanciateur, nullptr)

EResultat::EResultat(const IPtr<IResultat>& AResultat) : FResultat(AResultat) {
  if (FResultat) SetMessage(FResultat->GetMessage());
}

EResultat::EResultat(const Chaine& AMessage) : EExceptionSerialisable(AMessage) {}

HRESULT EResultat::QueryInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IExceptionAvecResultat::IID) {
    *AObj = static_cast<IExceptionAvecResultat*>(this);
    return S_OK;
  }
  return EExceptionSerialisable::QueryInterface(AIID, AObj);
}

IPtr<IResultat> EResultat::GetResultat() { return FResultat; }

void EResultat::AjouterResultatParent(const IPtr<IResultat>& AParent) {
  if (!AParent) return;
  AParent->AjouterResultat(FResultat);
  FResultat = AParent;
  SetMessage(AParent->GetMessage());
}

void EResultat::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->WriteObject(static_cast<IInterface*>(FResultat.get()), AFormat);
}

void EResultat::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  IPtr<IInterface> objet;
  LireObjet(AFormatter, AFormat, objet);
  FResultat = Supports<IResultat>(objet);
  if (FResultat)
    SetMessage(FResultat->GetMessage());
  else
    AbandonnerObjetLu(objet);
}

void EResultat::DeclarerInstanciateurs(TClass AClasse, IMetaInfoClasse* AMetaInfo) {
  // Held while it is attached: a refused extension is freed on the way out.
  const IPtr<TInstanciateurEResultat> instanciateur(new TInstanciateurEResultat(AClasse));
  AMetaInfo->AjouterExtension(IInstanciateur::IID, instanciateur.get());
}

TObject* TInstanciateurEResultat::Instancier() { return FClasse->Creer != nullptr ? FClasse->Creer() : nullptr; }

IPtr<IResultat> ResultatOuErreur(EResultat& AException) {
  IPtr<IResultat> resultat = AException.GetResultat();
  return resultat ? resultat : NouvelleErreur(AException.Message());
}
