// The grade-book group "TESSARIN": its tag by version, the counters of the
// base of origin, the raw blocks of old grade-book bases and the kept
// deleted articles.
#include "storage/settings/NetParametresTrv_Tessarin.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/BaseXiTrv.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/settings/NetParametresTrv_ArticlesSupprimesTessarin.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Tessarin.h"

namespace NetParametresTrv_TessarinTest {

TEST(NetParametresTrv_Tessarin, TagSelonLaVersion) {
  TContexteParametresTrv v115(PMK_VIRAMEL, {11, 5, 0, 0});
  TNetParametresTessarin sansTag(v115.Base.get(), v115.Xi->ParametresTessarin());
  TFluxParametresTrv ecriture;
  sansTag.Ecrire(&ecriture.Formatter);
  EXPECT_EQ(ecriture.Hex().substr(0, 8), "ABCDEFFF");

  TContexteParametresTrv v12(PMK_VIRAMEL, {12, 0, 0, 0});
  TNetParametresTessarin avecTag(v12.Base.get(), v12.Xi->ParametresTessarin());
  TFluxParametresTrv ecriture12;
  avecTag.Ecrire(&ecriture12.Formatter);
  EXPECT_EQ(ecriture12.Hex().substr(0, 24), HexTexteParametresTrv("TESSARIN"));
  // The 11.5 form read in a base of 12 fails the tag check.
  TFluxParametresTrv decale(ecriture.Octets());
  EXPECT_THROW(avecTag.Lire(&decale.Formatter), Exception);
}

TEST(NetParametresTrv_Tessarin, EcritPuisRelu) {
  TContexteParametresTrv source(PMK_VIRAMEL, {21, 0, 0, 0});
  source.Xi->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiDevoir", 812);
  source.Xi->ParametresTessarin()->SetIndicateurImport(true);
  source.Xi->ParametresTessarin()->SetDateImport(46000.25);
  TNetParametresTessarin groupe(source.Base.get(), source.Xi->ParametresTessarin());
  TFluxParametresTrv ecriture;
  groupe.Ecrire(&ecriture.Formatter);
  // No deleted article: the table count is 0 after the object's name.
  const std::string hex = ecriture.Hex();
  const std::string nom = HexTexteParametresTrv("TNETARTICLESSUPPRIMES");
  const size_t position = hex.find(nom);
  ASSERT_NE(position, std::string::npos);
  EXPECT_EQ(hex.substr(position + nom.size(), 8), "00000000");

  TContexteParametresTrv cible(PMK_VIRAMEL, {21, 0, 0, 0});
  TNetParametresTessarin relu(cible.Base.get(), cible.Xi->ParametresTessarin());
  TFluxParametresTrv lecture(ecriture.Octets());
  relu.Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_EQ(cible.Xi->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiDevoir"), 812u);
  EXPECT_TRUE(cible.Xi->ParametresTessarin()->GetIndicateurImport());
  EXPECT_EQ(cible.Xi->ParametresTessarin()->GetDateImport(), 46000.25);
  EXPECT_TRUE(relu.GetArticlesSupprimes()->Listes().empty());
}

TEST(NetParametresTrv_Tessarin, BlocsBrutsAvant11) {
  TContexteParametresTrv c(PMK_VIRAMEL, {10, 0, 0, 0});
  TNetParametresTessarin groupe(c.Base.get(), c.Xi->ParametresTessarin());
  std::vector<uint8_t> octets(2 * 616, 0xEE);
  const uint32_t devoirs = 43, appreciations = 106;
  std::memcpy(octets.data() + 616 + 172, &devoirs, 4);
  std::memcpy(octets.data() + 616 + 424, &appreciations, 4);
  TFluxParametresTrv lecture(octets);
  groupe.Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  TCompteurIdentBaseDOrigine* compteurs = c.Xi->ParametresTessarin()->GetCompteurIdentBaseDOrigine();
  EXPECT_EQ(compteurs->GetCompteur(u"TXiDevoir"), 43u);
  EXPECT_EQ(compteurs->GetCompteur(u"TXiAppreciationGenerique"), 106u);
  EXPECT_EQ(compteurs->NombreEntrees(), 10);
}

namespace {

// A grade-book base: it offers INetBaseTessarin and declares the group.
class TNetBaseCarnetEssai : public TNetBaseParametresEssai, public INetBaseTessarin {
 public:
  explicit TNetBaseCarnetEssai(TBaseXiTrv* ABaseXi) : TNetBaseParametresEssai(ABaseXi), FBaseXiTrv(ABaseXi) {}
  void DeclarerNetParametres() override {
    FGroupe = new TNetParametresTessarin(this, FBaseXiTrv->ParametresTessarin());
    FDonnee->AjouterNetParametresBase(FGroupe);
  }
  TNetParametresTessarin* GetNetParametres() override { return FGroupe; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetBaseCarnetEssai, INetBaseTessarin>(this, AIID, AObj) ||
           TNetBaseParametresEssai::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBaseXiTrv;
  TNetParametresTessarin* FGroupe = nullptr;
};

struct TCarnetEssai {
  TCarnetEssai() : Xi(NouvelleBaseXiTrvEssai()), Base(new TNetBaseCarnetEssai(Xi.get())) {
    Base->SetProduit(PMK_VIRAMEL);
    Base->SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}), true);
    Base->DeclarerNetParametres();
  }
  std::unique_ptr<TBaseXiTrvEssai> Xi;
  std::unique_ptr<TNetBaseCarnetEssai> Base;
};

}  // namespace

TEST(NetParametresTrv_Tessarin, DernierGroupeDuFichierDUnCarnet) {
  TCarnetEssai source;
  source.Xi->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiService", 5);
  source.Base->DebuterOperation(onb_IdentifiantMasque);
  TFluxParametresTrv ecriture;
  source.Base->FDonnee->EcrireGroupes(&ecriture.Formatter);
  // A base that is no grade book stops before the grade-book group.
  TContexteParametresTrv ordinaire(PMK_VIRAMEL, {21, 0, 0, 0});
  ordinaire.Base->DebuterOperation(onb_IdentifiantMasque);
  TFluxParametresTrv sansCarnet;
  ordinaire.Base->FDonnee->EcrireGroupes(&sansCarnet.Formatter);
  const std::string hex = ecriture.Hex();
  EXPECT_EQ(hex.find(HexTexteParametresTrv("TESSARIN")), sansCarnet.Hex().size());

  TCarnetEssai cible;
  TFluxParametresTrv lecture(ecriture.Octets());
  cible.Base->FDonnee->LireGroupes(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_EQ(cible.Xi->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiService"), 5u);
}

}  // namespace NetParametresTrv_TessarinTest
