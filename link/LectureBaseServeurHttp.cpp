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
    {
      TBinaryFormatter nom(TEncoding::UTF8(), true, AFlux, false, nullptr);
      nom.ReadString(ANom);
    }
    // A stream without a file name carries no base: nothing more is read.
    if (ANom.empty()) return false;
    TBinaryFormatterWithSize lecteur(TEncoding::UTF8(), true, AFlux, false, nullptr);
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

}  // namespace EcnPrincipalServeurHttp
