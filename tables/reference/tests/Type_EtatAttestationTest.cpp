// The labels of the certificate states.
#include <gtest/gtest.h>

#include "platform/Texte.h"
#include "tables/people/Type_EtatAttestation.h"

namespace Type_EtatAttestationTest {

TEST(Type_EtatAttestation, Libelles) {
  const struct {
    uint8_t etat;
    const char* libelle;
  } cas[] = {{ATT_NonRempli, "Non renseigné"},
             {ATT_Delivree, "Délivrée"},
             {ATT_NonDelivree, "Non délivrée"},
             {3, "Non renseigné"},
             {255, "Non renseigné"}};
  for (const auto& c : cas)
    EXPECT_EQ(VersUtf8(StrEtatAttestation(static_cast<TypeEtatAttestation>(c.etat))), c.libelle) << int(c.etat);
}

}  // namespace Type_EtatAttestationTest
