#include "tables/people/Type_OrigineCreationFonctionPersonnel.h"

#include <iterator>

#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"
#include "tables/common/RessourcesTablesReference.h"

namespace {

// A byte read from outside may hold any value.
void VerifierOrigine(TypeOrigineCreationFonctionPersonnel AOrigine) {
  if (AOrigine > OCFP_CPE) throw ERangeError(LoadResString(rsErreurVerificationEtendue));
}

}  // namespace

Chaine LibelleOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine) {
  static const TResourceString* const kLibelles[] = {
      &rsOrigineFonctionPersonnelUtilisateur, &rsOrigineFonctionPersonnelProfesseur,
      &rsOrigineFonctionPersonnelAssistanteSociale, &rsOrigineFonctionPersonnelProviseur,
      &rsOrigineFonctionPersonnelSurveillant, &rsOrigineFonctionPersonnelCPE};
  static_assert(std::size(kLibelles) == OCFP_CPE + 1);
  VerifierOrigine(AOrigine);
  return LoadResString(*kLibelles[AOrigine]);
}

TypeGenreFonctionPersonnel GenreFonctionDOrigine(TypeOrigineCreationFonctionPersonnel AOrigine) {
  VerifierOrigine(AOrigine);
  return CGenreFonctionDOrigine[AOrigine];
}
