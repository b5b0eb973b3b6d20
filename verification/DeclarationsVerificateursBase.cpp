#include "platform/Texte.h"
#include "verification/FabriqueVerificateurBaseVlm.h"

// The text of VerificateursBase.decl, made into a literal by the build.
Chaine TexteDeclarationsVerificateursBase() {
  return DepuisUtf8(
#include "verification/VerificateursBase.decl.inc"
  );
}
