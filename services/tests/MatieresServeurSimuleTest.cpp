// The subjects' service on the real path: the simulated main server serves a
// generated base with the program's local services, the client's copy calls
// them through the published base's proxies. A subject's code and label
// changed there come back by an article command before the reply; a pair
// (label, code) that another subject has is refused by the server's table,
// and nothing changes on either side. Afterwards both copies agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ExceptionResultat.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Matiere.h"

namespace MatieresServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class MatieresServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiMatiere& Xi() const { return *FBase->XiMatiere(); }
  TypeMatiere Lire(uint32_t ANumero) const {
    TypeMatiere matiere;
    Xi().LireArticle(ANumero, matiere);
    return matiere;
  }
  // The subjects of the copy that have a label, in number order.
  std::vector<uint32_t> Matieres() const {
    TDynArray<uint32_t> numeros;
    Xi().GetNumerosArticles(numeros);
    std::vector<uint32_t> matieres;
    for (const uint32_t numero : numeros)
      if (!TXiMatiere::EstMatiereVide(Lire(numero))) matieres.push_back(numero);
    return matieres;
  }
  IPtr<IServiceMatiere> Service() const { return ServicesInvocables::Service<IServiceMatiere>(FListe); }
};

TEST_F(MatieresServeurSimule, AnnonceAuClientDeGenre8) {
  ASSERT_TRUE(FListe->ProxyRecense(IServiceMatiere::IID));
  const IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(IServiceMatiere::IID));
  IPtr<IInterface> implementation;
  proxy->GetImplementation(implementation);
  EXPECT_FALSE(implementation);
}

TEST_F(MatieresServeurSimule, ModifierCodeEtLibelleParLeProxy) {
  const std::vector<uint32_t> matieres = Matieres();
  ASSERT_FALSE(matieres.empty());
  const uint32_t numero = matieres[0];
  const TypeMatiere avant = Lire(numero);
  LignesServeur();

  Service()->ModifierCodeEtLibelle(numero, u"ZZ9", u"Atelier d'écriture");
  const TypeMatiere apres = Lire(numero);
  EXPECT_EQ(apres.Code, u"ZZ9");
  EXPECT_EQ(apres.Libelle, u"Atelier d'écriture");
  EXPECT_EQ(apres.NumeroMetaMatiere, avant.NumeroMetaMatiere);
  EXPECT_EQ(apres.CouleurMatiere, avant.CouleurMatiere);
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceMatiere.ModifierCodeEtLibelle " + std::to_string(avant.Ident)});
  EXPECT_TRUE(Notifie(lignes, &Xi(), 1, avant.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(MatieresServeurSimule, PaireDUneAutreMatiereRefuseeParLaTable) {
  const std::vector<uint32_t> matieres = Matieres();
  ASSERT_GE(matieres.size(), 2u);
  const TypeMatiere premiere = Lire(matieres[0]);
  const TypeMatiere seconde = Lire(matieres[1]);
  LignesServeur();

  const Chaine message = [&] {
    try {
      Service()->ModifierCodeEtLibelle(matieres[0], seconde.Code, seconde.Libelle);
    } catch (const Exception& e) {
      return e.Message();
    }
    return Chaine(u"(aucune exception)");
  }();
  // The unique index of (label, code) on the server refuses the row.
  EXPECT_TRUE(message.starts_with(u"Modification impossible") && message.find(u"[Libelle, Code]") != Chaine::npos)
      << VersUtf8(message);
  const TypeMatiere apres = Lire(matieres[0]);
  EXPECT_EQ(apres.Code, premiere.Code);
  EXPECT_EQ(apres.Libelle, premiere.Libelle);
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceMatiere.ModifierCodeEtLibelle " + std::to_string(premiere.Ident)});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace MatieresServeurSimuleTest
