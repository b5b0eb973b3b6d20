// A corrected base that the storage refuses to write (a general coefficient
// whose class is none, which its stored table cannot store) leaves the base
// file as it was, byte for byte and readable, and the tool reports the
// refusal with the storage's own words: "nothing written" is then true.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tools/VerificationBase/VerificationBase.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace EnregistrementRefuseTest {

namespace {

std::vector<char> Octets(const Chaine& AChemin) {
  std::ifstream fichier(VersUtf8(AChemin), std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(fichier), {});
}

}  // namespace

TEST(EnregistrementRefuse, CoefficientSansClasseLaisseLaBaseIntacte) {
  const Chaine chemin = BaseScolaireVerifieeEssai::CopieDuFichierGenere("refusee.vlm");
  const std::vector<char> avant = Octets(chemin);
  ASSERT_FALSE(avant.empty());
  const std::string rapportAvant = VerificationBase::Verifier({.Base = chemin, .Option = 12}).Rapport;
  {
    VerificationBase::TBaseFichier base(chemin, true);
    TXiCoefficientGeneral* coefficients = base.BaseXi()->XiCoefficientGeneral();
    TDynArray<uint32_t> numeros;
    coefficients->GetNumerosArticles(numeros);
    uint32_t coefficient = 0;
    for (uint32_t numero : numeros)
      if (LireValeur(coefficients, numero, u"NumeroClasse") != 0) {
        coefficient = numero;
        break;
      }
    ASSERT_NE(coefficient, 0u) << "aucun coefficient general de classe dans la base generee";
    InjecterValeur(coefficients, coefficient, u"NumeroClasse", 0);
    try {
      base.Enregistrer();
      ADD_FAILURE() << "enregistrement accepte";
    } catch (const Exception& e) {
      EXPECT_NE(VersUtf8(e.Message()).find("Article inexistant TXiClasse - Numero = 0"), std::string::npos)
          << VersUtf8(e.Message());
    }
    // While the base still holds its file, as after it is closed.
    EXPECT_EQ(Octets(chemin), avant);
  }
  EXPECT_EQ(Octets(chemin), avant);
  EXPECT_EQ(VerificationBase::Verifier({.Base = chemin, .Option = 12}).Rapport, rapportAvant);
}

}  // namespace EnregistrementRefuseTest
