#include "storage/people/NetTableTrv_Eleve.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/people/NetTableTrv_EleveAncien.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_EleveTest {

using namespace NetTableEssai;

namespace {

std::string EleveEssaiZeros(int ANombre) { return std::string(2 * ANombre, '0'); }

std::string EleveEssaiTexte(const std::string& AUtf8) {
  return Hexa32(static_cast<uint32_t>(AUtf8.size())) + Hexa(std::vector<uint8_t>(AUtf8.begin(), AUtf8.end()));
}

struct TEleveEssaiReferences {
  uint32_t RegimeSortie = 0;
  uint32_t IdentRegimeSortie = 0;
  uint32_t Authentifiant = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t Pays = 0;
  uint32_t IdentPays = 0;
};

TEleveEssaiReferences EleveEssaiReferences(TBaseXiTrv* ABase) {
  TEleveEssaiReferences references;
  TypeRegimeSortie regime{};
  regime.Code = u"R";
  references.RegimeSortie = CreerLigne(*ABase->XiRegimeSortie(), regime);
  references.IdentRegimeSortie = regime.Ident;
  TypeAuthentifiant authentifiant{};
  authentifiant.Login.SetLogin(u"eleve");
  references.Authentifiant = CreerLigne(*ABase->XiAuthentifiant(), authentifiant);
  references.IdentAuthentifiant = authentifiant.Ident;
  TypePays pays{};
  pays.Nom = u"P";
  references.Pays = CreerLigne(*ABase->XiPays(), pays);
  references.IdentPays = pays.Ident;
  return references;
}

TClass EleveEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion,
                        bool* AAvecConvertisseur = nullptr) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurEleve::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"ELEVE");
  if (AAvecConvertisseur != nullptr)
    *AAvecConvertisseur = dynamic_cast<TConvertisseurEleveHistorique*>(ConvertisseursNetXiTrv::Convertisseur(
                              net, NetTableTrv_Eleve::cSeparationEleveHistorique)) != nullptr;
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Eleve, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const TEleveEssaiReferences references = EleveEssaiReferences(base.get());
  auto net = Mapping<TNetEleve>(base.get(), base->XiEleve(), u"ELEVE");
  TypeEleve eleve{};
  eleve.Ident = 7;
  eleve.Nom = u"A";
  eleve.Prenom = u"B";
  eleve.InfoNaissance.NumeroPaysNaissance = references.Pays;
  eleve.InfoNaissance.Sexe = true;
  eleve.ScolariteActive.NumeroRegimeSortie = references.RegimeSortie;
  eleve.ScolaritePrecedente.NomClasse = u"3A";
  eleve.InfoParents.Pupille = true;
  eleve.RegimeHebdomadaire[2] = TypeRepasEleve{RepasMidi, RepasSoir};
  eleve.NumeroAuthentifiant = references.Authentifiant;
  eleve.NumeroAuthentifiantENT = references.Authentifiant;
  eleve.ASSR2 = ATT_NonDelivree;
  eleve.IdPrv = 0x01020304;
  eleve.EstExtrait = true;
  eleve.EstExportePostBac = true;
  // Offsets as documented: 28 birth, 53 current schooling, 86 previous
  // schooling, 150 parents, 160 weekly meals, 172 credentials, 203 ASSR2,
  // 254 IdPrv, 266 LiveEdu.
  const std::string hexa = "07000000" + EleveEssaiZeros(4) + EleveEssaiTexte("A") + EleveEssaiTexte("B") +
                           EleveEssaiZeros(12) +                                      // Prenom2, Prenom3, NumeroNational
                           EleveEssaiZeros(16) + Hexa32(references.IdentPays) + "01" +  // InfoNaissance
                           EleveEssaiZeros(4) +                                       // IdentCoordonnees
                           EleveEssaiZeros(9) + Hexa32(references.IdentRegimeSortie) + EleveEssaiZeros(20) +
                           EleveEssaiZeros(28) + EleveEssaiTexte("3A") +  // ScolaritePrecedente
                           EleveEssaiZeros(32) +                          // establishment base, dates, last, origin, exit
                           "0001" + "0000" + EleveEssaiZeros(4) + "0000" +  // parents, delegate, transport, exam, options
                           "000003" + EleveEssaiZeros(4) +                  // meals (day 2: midday and evening)
                           EleveEssaiZeros(4) + "00" +                      // medical file, Appel
                           Hexa32(references.IdentAuthentifiant) + Hexa32(references.IdentAuthentifiant) +
                           EleveEssaiZeros(4) + "00" +                      // CAS, separate meetings
                           EleveEssaiZeros(9) + EleveEssaiZeros(9) + "02" + EleveEssaiZeros(8) +
                           EleveEssaiZeros(9) + EleveEssaiZeros(9) +        // APS, PSC1
                           EleveEssaiZeros(4) + EleveEssaiZeros(4) + EleveEssaiZeros(4) +  // insurance, policy, division
                           EleveEssaiZeros(8) + EleveEssaiZeros(4) +        // GEP pupil, Sconet, number in school
                           "04030201" + EleveEssaiZeros(8) + EleveEssaiZeros(4);
  EXPECT_EQ(Ecrire(*net, eleve), hexa);
  auto lu = Lire<TypeEleve>(*net, hexa);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.Nom, u"A");
  EXPECT_EQ(lu.Prenom, u"B");
  EXPECT_EQ(lu.InfoNaissance.NumeroPaysNaissance, references.Pays);
  EXPECT_TRUE(lu.InfoNaissance.Sexe);
  EXPECT_EQ(lu.ScolariteActive.NumeroRegimeSortie, references.RegimeSortie);
  EXPECT_EQ(lu.ScolaritePrecedente.NomClasse, u"3A");
  EXPECT_TRUE(lu.InfoParents.Pupille);
  EXPECT_EQ(lu.RegimeHebdomadaire[2], (TypeRepasEleve{RepasMidi, RepasSoir}));
  EXPECT_EQ(lu.NumeroAuthentifiantENT, references.Authentifiant);
  EXPECT_EQ(lu.ASSR2, ATT_NonDelivree);
  EXPECT_EQ(lu.IdPrv, 0x01020304u);
  // Not stored: a read row keeps its new-row values.
  EXPECT_FALSE(lu.EstExtrait);
  EXPECT_FALSE(lu.EstExportePostBac);
}

TEST(NetTableTrv_Eleve, ReferencesObligatoiresEtFacultatives) {
  auto base = NouvelleBaseXiTrvEssai();
  const TEleveEssaiReferences references = EleveEssaiReferences(base.get());
  auto net = Mapping<TNetEleve>(base.get(), base->XiEleve(), u"ELEVE");
  TypeNetEleve stocke{};
  stocke.Ident = 4;
  stocke.ScolariteActive.IdentRegimeSortie = references.IdentRegimeSortie;
  stocke.IdentAuthentifiant = references.IdentAuthentifiant;
  stocke.IdentAuthentifiantENT = 0;
  stocke.IdentAuthentifiantCAS = 0;
  stocke.IdentCoordonnees = 999;
  stocke.PSC1 = 7;
  TypeEleve eleve{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, eleve, erreur, 0);
  ASSERT_TRUE(erreur);
  const std::string messages = Messages(erreur);
  // The missing ENT credential (ident 0) and contact details (999), and the
  // unknown attestation state; CAS 0 is no error.
  EXPECT_NE(messages.find("TXiAuthentifiant - IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("TXiCoordonnees - IDENT = 999"), std::string::npos) << messages;
  EXPECT_NE(messages.find("PSC1"), std::string::npos) << messages;
  EXPECT_EQ(erreur->GetTousLesResultats().Length(), 3) << messages;
  EXPECT_EQ(eleve.NumeroAuthentifiantENT, 0u);
  EXPECT_EQ(eleve.NumeroAuthentifiant, references.Authentifiant);
  EXPECT_EQ(eleve.NumeroCoordonnees, 0u);
  EXPECT_EQ(eleve.PSC1, ATT_NonRempli);
  // Writing without contact details is no error.
  TypeEleve ecrit{};
  ecrit.Ident = 4;
  ecrit.ScolariteActive.NumeroRegimeSortie = references.RegimeSortie;
  ecrit.NumeroAuthentifiant = references.Authentifiant;
  ecrit.NumeroAuthentifiantENT = references.Authentifiant;
  TypeNetEleve sortie{};
  erreur.reset();
  net->ConvertirVersNet(ecrit, sortie, erreur, 0, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(sortie.IdentCoordonnees, 0u);
}

TEST(NetTableTrv_Eleve, FormatAvant21SansLiveEdu) {
  auto base = NouvelleBaseXiTrvEssai();
  const TEleveEssaiReferences references = EleveEssaiReferences(base.get());
  auto courant = Mapping<TNetEleve>(base.get(), base->XiEleve(), u"ELEVE");
  auto ancien = Mapping<TNetEleveAvant21>(base.get(), base->XiEleve(), u"ELEVE");
  TypeEleve eleve{};
  eleve.Ident = 3;
  eleve.Nom = u"N";
  eleve.ScolariteActive.NumeroRegimeSortie = references.RegimeSortie;
  eleve.NumeroAuthentifiant = references.Authentifiant;
  eleve.NumeroAuthentifiantENT = references.Authentifiant;
  eleve.DateModifSconet = 2.5;
  const std::string hexa = Ecrire(*courant, eleve);
  // The same bytes without the last 4 (IdentLiveEdu).
  const std::string avant21 = hexa.substr(0, hexa.size() - 8);
  const auto lu = Lire<TypeEleve>(*ancien, avant21);
  EXPECT_EQ(lu.Nom, u"N");
  EXPECT_EQ(lu.DateModifSconet, 2.5);
  EXPECT_EQ(lu.NumeroLiveEdu, 0u);
  EXPECT_EQ(lu.NumeroAuthentifiant, references.Authentifiant);
}

TEST(NetTableTrv_Eleve, ChoixDuFormat) {
  bool convertisseur = true;
  EXPECT_EQ(EleveEssaiClasse(PMK_VIRAMEL, {20, 3, 0, 0}, &convertisseur), TNetEleveAvant21::StaticClass());
  EXPECT_FALSE(convertisseur);
  EXPECT_EQ(EleveEssaiClasse(PMK_VIRAMEL, {19, 9, 0, 0}, &convertisseur), TNetEleveVLMAvantTarvik::StaticClass());
  EXPECT_TRUE(convertisseur);
  EXPECT_EQ(EleveEssaiClasse(PMK_VIRAMEL, {11, 5, 0, 0}), TNetEleveVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(EleveEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetEleveVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(EleveEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetEleveQELAvant1600::StaticClass());
  EXPECT_EQ(EleveEssaiClasse(PMK_QEL, {16, 0, 0, 0}), TNetEleveQELAvantTarvik::StaticClass());
  EXPECT_EQ(EleveEssaiClasse(PMK_QEL, {19, 0, 0, 0}, &convertisseur), TNetEleveQELAvantTarvik::StaticClass());
  EXPECT_FALSE(convertisseur);
  EXPECT_EQ(EleveEssaiClasse(PMK_GK, {8, 0, 0, 0}), TNetEleve::StaticClass());
  EXPECT_EQ(EleveEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetEleveAvant21::StaticClass());
  EXPECT_EQ(EleveEssaiClasse(PMK_TARVIK, {21, 0, 0, 0}), TNetEleve::StaticClass());
}

}  // namespace NetTableTrv_EleveTest
