#include "foundation/ConteneurParametre.h"

#include <gtest/gtest.h>

#include "foundation/InfoParametreServiceInvocable.h"
#include "foundation/SerialisateurParametre.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "foundation/SerialisationAuto.h"
#include "platform/Exceptions.h"
#include "platform/TypeInfo.h"

namespace ConteneurParametreTest {

namespace {

using TypeMots = std::vector<uint16_t>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeMots, &TypeInfo_Word);

TEST(ConteneurParametre, UnConteneurParDescriptionCreeALaDemande) {
  TInfoParametreServiceInvocable tableau;
  tableau.FNom = u"T";
  tableau.SetSerialisateur(SerialisationAuto::CreerSerialisateur(u"T", &TypeInfo_TypeMots, nullptr).get());
  TGestionnaireConteneurs gestionnaire;
  EXPECT_EQ(gestionnaire.Chercher(&tableau), nullptr);
  TConteneurParametre* conteneur = gestionnaire.GetOrCreate(&tableau);
  EXPECT_EQ(gestionnaire.GetOrCreate(&tableau), conteneur);
  EXPECT_EQ(conteneur->FNom, u"T");
  // The element's container was asked for first and is shared.
  auto* element = dynamic_cast<TSerialisateurParametreTableau*>(tableau.GetSerialisateur())->FElement.get();
  EXPECT_EQ(static_cast<TConteneurParametreTableauDynamique*>(conteneur)->FConteneurElement,
            gestionnaire.Chercher(element));
  EXPECT_EQ(gestionnaire.Nombre(), 2);
  EXPECT_EQ(*static_cast<TypeMots*>(conteneur->FAdresseValeur), TypeMots{});
}

TEST(ConteneurParametre, UnConteneurSansDescription) {
  TGestionnaireConteneurs gestionnaire;
  auto* conteneur = new TConteneurParametre(u"Record");
  gestionnaire.Ajouter(nullptr, conteneur);
  EXPECT_EQ(gestionnaire.Chercher(nullptr), conteneur);
  EXPECT_THROW(gestionnaire.Ajouter(nullptr, new TConteneurParametre(u"Autre")), EListError);
  EXPECT_EQ(gestionnaire.Chercher(nullptr)->FNom, u"Record");
}

}  // namespace

}  // namespace ConteneurParametreTest
