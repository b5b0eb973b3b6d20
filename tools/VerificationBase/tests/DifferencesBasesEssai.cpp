#include "tools/VerificationBase/tests/DifferencesBasesEssai.h"

#include <gtest/gtest.h>

#include "base/BaseXiVlm.h"
#include "datacore/XiClientServeur.h"
#include "foundation/InfosChamps.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace DifferencesBasesEssai {

std::set<std::string> Differences(TBaseXiVlm& AAvant, TBaseXiVlm& AApres) {
  std::set<std::string> lignes;
  EXPECT_EQ(AAvant.NbTables(), AApres.NbTables());
  for (int32_t rang = 0; rang < AAvant.NbTables() && rang < AApres.NbTables(); ++rang) {
    TXiClientServeur_* avant = AAvant.GetTableParRang(rang);
    TXiClientServeur_* apres = AApres.GetTableParRang(rang);
    const std::string nom = Utf8V(avant->ClassName());
    EXPECT_EQ(nom, Utf8V(apres->ClassName()));
    TDynArray<uint32_t> numeros;
    avant->GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      const uint32_t numero = numeros[i];
      if (!apres->ArticleExiste(numero)) {
        lignes.insert(nom + " " + std::to_string(numero) + " supprimé");
        continue;
      }
      for (const TInfoChamp* champ :
           avant->GetInfosChamps()->CompareContenus(avant->RecordDeNumero(numero), apres->RecordDeNumero(numero)))
        lignes.insert(nom + " " + std::to_string(numero) + " " + Utf8V(champ->NomChamp()));
    }
    apres->GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i)
      if (!avant->ArticleExiste(numeros[i])) lignes.insert(nom + " " + std::to_string(numeros[i]) + " ajouté");
  }
  return lignes;
}

}  // namespace DifferencesBasesEssai
