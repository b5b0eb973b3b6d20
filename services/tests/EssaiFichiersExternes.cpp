#include "services/tests/EssaiFichiersExternes.h"

#include <utility>

#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "tables/communication/TableCP_FichierExterne.h"

void TEssaiFichiersExternes::PreparerFichiersExternes(const char* AModele, std::vector<TGenreFichiersEssai> AGenres) {
  ASSERT_TRUE(CreerDossierProgrammeEssai(AModele, Dossier, Programme)) << AModele;
  DeclarerServicesInterfaces();
  B = std::make_unique<TBaseServicesEssai>();
  Base().XiFichierExterne()->SetInstanciateurConfiguration(
      new TInstanciateurDossiersEssai(&Base(), DepuisUtf8(Programme.string() + "/"), std::move(AGenres)));
  D = std::make_unique<TDoublesServices>(B->Liste());
}

void TEssaiFichiersExternes::LibererFichiersExternes() {
  D.reset();
  B.reset();
  LibererDossierProgrammeEssai(Dossier);
}
