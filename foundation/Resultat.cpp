#include "foundation/Resultat.h"

#include "foundation/ExceptionResultat.h"
#include "foundation/OutilsSerialisation.h"

// Results are always free-when-unreferenced: the flag is ignored.
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultat, TObjetSerialisable, new TResultat)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatAvecTitre, TResultat, new TResultatAvecTitre)

namespace {

void AjouterTous(const std::vector<IPtr<IResultat>>& AResultats, std::vector<IPtr<IResultat>>& ATous) {
  for (const IPtr<IResultat>& resultat : AResultats) {
    ATous.push_back(resultat);
    for (const IPtr<IResultat>& sousResultat : resultat->GetTousLesResultats()) ATous.push_back(sousResultat);
  }
}

IResultats VersTableau(const std::vector<IPtr<IResultat>>& AResultats) {
  return IResultats(AResultats.data(), static_cast<int32_t>(AResultats.size()));
}

}  // namespace

TResultat::TResultat() : TObjetSerialisable(true) {}

bool TResultat::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TResultat, IResultat>(this, AIID, AObj) || TObjetSerialisable::ChercherInterface(AIID, AObj);
}

Chaine TResultat::GetMessage() { return Chaine(); }

bool TResultat::EstErreur() { return false; }

bool TResultat::EstAnnulation() { return false; }

void TResultat::Lever() {
  const IPtr<IResultat> moi(static_cast<IResultat*>(this));
  if (EstAnnulation()) throw EResultatAnnulation(moi);
  throw EResultat(moi);
}

int32_t TResultat::NombreResultats() { return static_cast<int32_t>(FResultats.size()); }

IResultats TResultat::GetResultats() { return VersTableau(FResultats); }

IResultats TResultat::GetTousLesResultats() {
  std::vector<IPtr<IResultat>> tous;
  AjouterTous(FResultats, tous);
  return VersTableau(tous);
}

void TResultat::AjouterResultat(const IPtr<IResultat>& AResultat) {
  if (AResultat) FResultats.push_back(AResultat);
}

void TResultat::AjouterDansResultat(const IPtr<IResultat>& AParent) {
  if (AParent) AParent->AjouterResultat(IPtr<IResultat>(static_cast<IResultat*>(this)));
}

void TResultat::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->WriteInteger(static_cast<int32_t>(FResultats.size()));
  for (const IPtr<IResultat>& resultat : FResultats) AFormatter->WriteObject(static_cast<IInterface*>(resultat.get()), AFormat);
}

void TResultat::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadInteger(nombre));
  // Every object takes at least one byte: a larger count is not this stream.
  VerifierNombreElementsLu(AFormatter, nombre, 1);
  FResultats.clear();
  for (int32_t i = 0; i < nombre; ++i) {
    IPtr<IInterface> objet;
    LireObjet(AFormatter, AFormat, objet);
    if (IPtr<IResultat> resultat = Supports<IResultat>(objet))
      FResultats.push_back(std::move(resultat));
    else
      AbandonnerObjetLu(objet);
  }
}

bool TResultatAvecTitre::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TResultatAvecTitre, IResultatAvecTitre>(this, AIID, AObj) ||
         TResultat::ChercherInterface(AIID, AObj);
}

Chaine TResultatAvecTitre::GetTitre() { return Chaine(); }
