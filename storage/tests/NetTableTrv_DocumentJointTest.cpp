#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/tests/ServiceFichierExterneEssai.h"
#include "storage/lesson-book/NetTableTrv_DocumentJoint.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_DocumentJointTest {

using namespace NetTableEssai;

namespace {

// Registers the files directly in the external-file table and notes each call.
class TServiceFichierExterneEssai : public TServiceFichierExterneNeutreEssai {
 public:
  explicit TServiceFichierExterneEssai(TXiFichierExterne* ATable)
      : TServiceFichierExterneNeutreEssai(true), FTable(ATable) {}
  void CreerEnregistrement(const Chaine& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille, const Chaine& ACheckSum,
                           uint32_t& ANumeroCree) override {
    FAppels += VersUtf8(ANomFichierRelatif) + " " + std::to_string(AGenre) + " " + std::to_string(ATaille) + " " +
               VersUtf8(ACheckSum) + ";";
    if (FRefus) throw Exception(u"refus");
    TypeFichierExterne fichier{};
    ANumeroCree = CreerLigne(*FTable, fichier);
  }
  void SupprimerFichiersObsoletes() override {}
  void RollBack() override {}
  void SupprimerRollBackInformations() override {}
  std::string FAppels;
  bool FRefus = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceFichierExterneEssai, IServiceFichierExterne>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiFichierExterne* FTable;
};

TClass DocumentJointEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurDocumentJoint::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"DOCUMENTJOINT");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A document of the grades product below 11, as read, then inserted.
struct TDocumentJointEssai {
  TypeNetDocumentJointVLMAvant11_0_0 Stocke{};
  TypeDocumentJoint Article{};
  uint32_t Numero = 0;
};

TDocumentJointEssai DocumentJointEssaiInsere(TBaseXiTrv* ABase, TNetDocumentJointVLMAvant11_0_0& ANet, uint32_t AIdent,
                                             TypeNatureLienExterne ANature, uint32_t AIdentProfesseur,
                                             const Chaine& ALibelle = u"cours") {
  TDocumentJointEssai document;
  document.Stocke.Ident = AIdent;
  document.Stocke.NatureDocument = ANature;
  document.Stocke.LibellePublie = ALibelle;
  document.Stocke.AdressePhysique = u"C:\\docs\\cours.pdf";
  document.Stocke.IdentProfesseur = AIdentProfesseur;
  document.Stocke.TailleDisque = 1234;
  document.Stocke.Checksum = u"ABCD";
  IPtr<IResultat> erreur;
  ANet.ConvertirDepuisNet(document.Stocke, document.Article, erreur, 0);
  document.Numero = ABase->XiDocumentJoint()->CreerArticle(document.Article);
  return document;
}

}  // namespace

TEST(NetTableTrv_DocumentJoint, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  auto net = Mapping<TNetDocumentJoint>(base.get(), base->XiDocumentJoint(), u"DOCUMENTJOINT");
  TypeDocumentJoint document{};
  document.Ident = 4;
  document.NumeroProfesseur = numeroProfesseur;
  document.LienExterne.NatureDocument = DJ_URL;
  document.LienExterne.LibellePublie = u"Site";
  document.LienExterne.AdressePhysique = u"a.fr";
  const std::string hexa = "04000000" + Hexa32(professeur.Ident) +
                           "0000"
                           "04000000"
                           "53697465"
                           "04000000"
                           "612E6672"
                           "00000000";
  EXPECT_EQ(Ecrire(*net, document), hexa);
  const auto lu = Lire<TypeDocumentJoint>(*net, hexa);
  EXPECT_EQ(lu.NumeroProfesseur, numeroProfesseur);
  EXPECT_EQ(lu.LienExterne.LibellePublie, u"Site");
  EXPECT_EQ(lu.LienExterne.AdressePhysique, u"a.fr");
  EXPECT_EQ(lu.LienExterne.NatureDocument, DJ_URL);
}

TEST(NetTableTrv_DocumentJoint, ExtensionDeLAdresse) {
  struct Cas {
    const char16_t* adresse;
    const char16_t* libelle;
  };
  const Cas cas[] = {{u"C:\\docs\\cours.pdf", u"cours.pdf"},
                     {u"C:\\a.b\\fichier", u"cours"},
                     {u"C:fichier", u"cours"},
                     {u"a.tar.gz", u"cours.gz"},
                     {u"", u"cours"}};
  for (const Cas& c : cas)
    EXPECT_EQ(NetTableTrv_DocumentJoint::LibelleAvecExtension(u"cours", c.adresse), c.libelle) << VersUtf8(c.adresse);
}

TEST(NetTableTrv_DocumentJoint, FichierDesBasesDeNotesAvant11) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceFichierExterneEssai(base->XiFichierExterne());
  IServiceFichierExterne& interfaceService = *service;
  services.RecenserProxy(IServiceFichierExterne::IID, &interfaceService);
  TypeProfesseur professeur{};
  professeur.Ident = 42;
  const uint32_t numeroProfesseur = base->XiProfesseur()->CreerArticle(professeur);
  auto net = Mapping<TNetDocumentJointVLMAvant11_0_0>(base.get(), base->XiDocumentJoint(), u"DOCUMENTJOINT");
  TDocumentJointEssai document = DocumentJointEssaiInsere(base.get(), *net, 50, DJ_Fichier, 42);
  ASSERT_NE(document.Numero, 0u);
  EXPECT_EQ(document.Article.NumeroProfesseur, numeroProfesseur);
  IPtr<IResultat> erreur;
  net->ApresLectureArticle(&document.Stocke, document.Numero, erreur, &document.Article);
  EXPECT_EQ(service->FAppels, "42\\cours.pdf 1 1234 ABCD;");
  TypeDocumentJoint lu;
  base->XiDocumentJoint()->LireArticle(document.Numero, lu);
  EXPECT_EQ(lu.LienExterne.LibellePublie, u"cours.pdf");
  EXPECT_EQ(lu.LienExterne.NumeroFichierExterne, base->XiFichierExterne()->NbArticles());
  EXPECT_NE(lu.LienExterne.NumeroFichierExterne, 0u);
  // A link to the web registers nothing.
  service->FAppels.clear();
  TDocumentJointEssai lien = DocumentJointEssaiInsere(base.get(), *net, 51, DJ_URL, 42);
  ASSERT_NE(lien.Numero, 0u);
  net->ApresLectureArticle(&lien.Stocke, lien.Numero, erreur, &lien.Article);
  EXPECT_EQ(service->FAppels, "");
  base->XiDocumentJoint()->LireArticle(lien.Numero, lu);
  EXPECT_EQ(lu.LienExterne.NumeroFichierExterne, 0u);
  EXPECT_EQ(lu.LienExterne.LibellePublie, u"cours");
  // A refused registration leaves the row as inserted.
  service->FRefus = true;
  TDocumentJointEssai refuse = DocumentJointEssaiInsere(base.get(), *net, 52, DJ_Fichier, 42, u"td");
  ASSERT_NE(refuse.Numero, 0u);
  EXPECT_NO_THROW(net->ApresLectureArticle(&refuse.Stocke, refuse.Numero, erreur, &refuse.Article));
  base->XiDocumentJoint()->LireArticle(refuse.Numero, lu);
  EXPECT_EQ(lu.LienExterne.LibellePublie, u"td");
  EXPECT_EQ(lu.LienExterne.NumeroFichierExterne, 0u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_DocumentJoint, FichierSansProfesseur) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetDocumentJointVLMAvant11_0_0>(base.get(), base->XiDocumentJoint(), u"DOCUMENTJOINT");
  TDocumentJointEssai document;
  document.Stocke.Ident = 1;
  document.Stocke.NatureDocument = DJ_Fichier;
  document.Stocke.IdentProfesseur = 9;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(document.Stocke, document.Article, erreur, 0);
  EXPECT_EQ(document.Article.NumeroProfesseur, 0u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiProfesseur - IDENT = 9"), std::string::npos);
  TypeDocumentJoint article = document.Article;
  article.Ident = 1;
  const uint32_t numero = CreerLigne(*base->XiDocumentJoint(), article);
  EXPECT_THROW(net->ApresLectureArticle(&document.Stocke, numero, erreur, &article), EExceptionArticleInexistant);
  // No service at all: the missing teacher still comes first.
  article.NumeroProfesseur = 12345;
  EXPECT_THROW(net->ApresLectureArticle(&document.Stocke, numero, erreur, &article), EExceptionArticleInexistant);
}

TEST(NetTableTrv_DocumentJoint, EnregistrementVLMAvant12) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  auto net = Mapping<TNetDocumentJointVLMAvant12_0_0>(base.get(), base->XiDocumentJoint(), u"DOCUMENTJOINT");
  TypeNetDocumentJointVLMAvant12_0_0 stocke{};
  stocke.Ident = 6;
  stocke.NatureDocument = DJ_Fichier;
  stocke.LibellePublie = u"TP";
  stocke.AdressePhysique = u"tp.odt";
  stocke.IdentProfesseur = professeur.Ident;
  stocke.IdentFichierExterne = 0;
  TypeDocumentJoint document{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, document, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(document.LienExterne.NatureDocument, DJ_Fichier);
  EXPECT_EQ(document.LienExterne.LibellePublie, u"TP");
  EXPECT_EQ(document.LienExterne.AdressePhysique, u"tp.odt");
  EXPECT_EQ(document.NumeroProfesseur, numeroProfesseur);
  EXPECT_EQ(document.LienExterne.NumeroFichierExterne, 0u);
  // An external file that is not there is reported, not created.
  stocke.IdentFichierExterne = 3;
  net->ConvertirDepuisNet(stocke, document, erreur, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiFichierExterne - IDENT = 3"), std::string::npos);
  // A deletion command converts nothing.
  TypeDocumentJoint vide{};
  net->ConvertirDepuisNet(stocke, vide, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(vide.Ident, 0u);
}

TEST(NetTableTrv_DocumentJoint, EnregistrementVLMAvant11Octets) {
  // Ident, nature, the label "a" (256 bytes), the address "b.c" (256
  // bytes), 3 padding bytes, the teacher 7, 4 padding bytes, the date, the
  // size 16 and the checksum "Z" (40 bytes).
  const std::string hexa =
      "02000000"
      "01"
      "0161" +
      std::string(2 * 254, '0') + "03622E63" + std::string(2 * 252, '0') +
      "000000"
      "07000000"
      "00000000"
      "0000000000000040"
      "1000000000000000"
      "015A" +
      std::string(2 * 38, '0');
  ASSERT_EQ(hexa.size(), 2u * 584);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetDocumentJointVLMAvant11_0_0>(
      &TypeInfo_TypeNetDocumentJointVLMAvant11_0_0, hexa, false);
  EXPECT_EQ(stocke.IdentProfesseur, 7u);
  EXPECT_EQ(stocke.TailleDisque, 16);
  EXPECT_EQ(stocke.Checksum.EnChaine(), u"Z");
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetDocumentJointVLMAvant11_0_0>(base.get(), base->XiDocumentJoint(), u"DOCUMENTJOINT");
  TypeDocumentJoint document{};
  document.LienExterne.NumeroFichierExterne = 5;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, document, erreur, 0);
  EXPECT_EQ(document.Ident, 2u);
  EXPECT_EQ(document.LienExterne.NatureDocument, DJ_Fichier);
  EXPECT_EQ(document.LienExterne.LibellePublie, u"a");
  EXPECT_EQ(document.LienExterne.AdressePhysique, u"b.c");
  EXPECT_EQ(document.LienExterne.NumeroFichierExterne, 0u);
}

TEST(NetTableTrv_DocumentJoint, ChoixDuFormat) {
  EXPECT_EQ(DocumentJointEssaiClasse(PMK_VIRAMEL, 10), TNetDocumentJointVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(DocumentJointEssaiClasse(PMK_VIRAMEL, 11), TNetDocumentJointVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(DocumentJointEssaiClasse(PMK_VIRAMEL, 12), TNetDocumentJoint::StaticClass());
  EXPECT_EQ(DocumentJointEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(DocumentJointEssaiClasse(PMK_TARVIK, 20), TNetDocumentJoint::StaticClass());
}

}  // namespace NetTableTrv_DocumentJointTest
