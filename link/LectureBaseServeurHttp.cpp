#include "link/LectureBaseServeurHttp.h"

#include "datacore/NetBase.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"

namespace EcnPrincipalServeurHttp {

bool LireBase(TNetBase* ANetBase, TStream* AFlux, bool AVerifierVersions, bool& AVersionsIncompatibles,
              IProgression* AProgression, Chaine& ANom) {
  AVersionsIncompatibles = false;
  ANom.clear();
  if (ANetBase == nullptr || AFlux == nullptr) return false;
  try {
    // One size-carrying formatter for the name and the files: a string has
    // the same bytes under either formatter.
    TBinaryFormatterWithSize lecteur(TEncoding::UTF8(), true, AFlux, false, nullptr);
    lecteur.ReadString(ANom);
    // A stream without a file name carries no base: nothing more is read.
    if (ANom.empty()) return false;
    // The base takes the main server's file name before its files are read
    // (its copies and its users' files are named after it); only the path
    // changes, nothing is written. A name the base refuses raises: no base.
    ANetBase->SetNomBase(ANom, true);
    IPtr<IResultat> erreur;
    ANetBase->LireDepuisFluxAgglomere(&lecteur, AProgression, erreur);
    if (erreur || !ANetBase->EstOperationEnCours(onb_Chargee)) return false;
    if (AVerifierVersions &&
        Type_ProduitMorvaneKelsa::VersionsDifferentes(
            Type_ProduitMorvaneKelsa::TronquerVersion(ANetBase->GetVersionFichierLu(), 3),
            Type_ProduitMorvaneKelsa::TronquerVersion(ANetBase->GetVersionProgramme(), 3))) {
      AVersionsIncompatibles = true;
      return false;
    }
    return true;
  } catch (const std::exception&) {
    // A stream that cannot be read is a failed load, reported by the caller.
    return false;
  }
}

void EcrireBaseCouranteDansFlux(TNetBase* ANetBase, TMemoryStream* AFlux, IProgression* AProgression,
                                IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (ANetBase == nullptr || AFlux == nullptr) return;
  TBinaryFormatterWithSize ecriture(TEncoding::UTF8(), true, AFlux, false, nullptr);
  ANetBase->DebuterOperation(onb_Ecriture);
  try {
    ANetBase->Ecrire(&ecriture, AProgression, AErreur, nullptr);
  } catch (...) {
    ANetBase->TerminerOperation(onb_Ecriture);
    throw;
  }
  ANetBase->TerminerOperation(onb_Ecriture);
}

}  // namespace EcnPrincipalServeurHttp
