// The stored group "PID": pictures as bitmap files with their size, and the
// main letterhead of bases below 20 made through the letterhead service.
#include "storage/settings/NetParametresTrv_Identite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceTrv_Entete.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_Identite.h"
#include "tables/communication/TableTrv_Entete.h"

namespace NetParametresTrv_IdentiteTest {

TEST(NetParametresTrv_Identite, ImagesEcritesPuisRelues) {
  TContexteParametresTrv source;
  TBitmap image;
  image.SetSize(2, 1);
  image.SetPixel(1, 0, 0xFF112233);
  source.Xi->ParametresIdentite()->SetBitmapCachet(image);
  TFluxParametresTrv ecriture;
  source.Groupe(u"PID")->Ecrire(&ecriture.Formatter);
  // No signature: two sizes 0 before the stamp.
  EXPECT_EQ(ecriture.Hex().substr(14, 16), "0000000000000000");

  TContexteParametresTrv cible;
  TFluxParametresTrv lecture(ecriture.Octets());
  cible.Groupe(u"PID")->Lire(&lecture.Formatter);
  EXPECT_TRUE(cible.Xi->ParametresIdentite()->GetBitmapCachet().Egale(image));
}

TEST(NetParametresTrv_Identite, TailleZeroLaisseLImage) {
  TContexteParametresTrv c(PMK_TARVIK, {20, 0, 0, 0});
  TBitmap image;
  image.SetSize(1, 1);
  c.Xi->ParametresIdentite()->SetBitmapSignature(image);
  TFluxParametresTrv lecture(HexTexteParametresTrv("PID") + "00000000");
  c.Groupe(u"PID")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_TRUE(c.Xi->ParametresIdentite()->GetBitmapSignature().Egale(image));
}

TEST(NetParametresTrv_Identite, TailleAuDelaDuFlux) {
  TContexteParametresTrv c;
  TFluxParametresTrv lecture(HexTexteParametresTrv("PID") + "FFFFFF7F0000");
  EXPECT_THROW(c.Groupe(u"PID")->Lire(&lecture.Formatter), EReadError);
}

namespace {

// The letterhead service of these tests: it notes each call and does it in
// the table, unless it is told to refuse.
class TServiceEnteteIdentiteEssai : public TObjetInterfacable, public IServiceEntete {
 public:
  explicit TServiceEnteteIdentiteEssai(TXiEntete* ATable) : TObjetInterfacable(false), FTable(ATable) {}
  void CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) override {
    Appels.push_back("creer " + VersUtf8(AEntete.Libelle));
    if (Refuser) throw Exception(u"refus");
    ANumeroCree = FTable->Creer(AEntete);
  }
  void ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) override {
    Appels.push_back("modifier " + std::to_string(ANumeroEntete) + " ident " + std::to_string(AEntete.Ident) + " " +
                     VersUtf8(AEntete.Texte[0]));
    if (Refuser) throw Exception(u"refus");
    FTable->Modifier(ANumeroEntete, AEntete);
  }
  std::vector<std::string> Appels;
  bool Refuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEnteteIdentiteEssai, IServiceEntete>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiEntete* FTable;
};

// A "PID" group of version 19: the main letterhead whose first line is
// ATexte, no logo, no picture.
std::string GroupeIdentiteAvant20(const std::string& ATexte) {
  std::string hex = HexTexteParametresTrv("PID") + "01" + "54000000" + "54000000" + "01000101";
  hex += HexTexteParametresTrv(ATexte);
  for (int i = 0; i < 4; ++i) hex += HexTexteParametresTrv("");
  hex += "0101010101" + HexTexteParametresTrv("Arial") + HexTexteParametresTrv("Arial");
  hex += "09000900080008000800" "02000200000001000000";
  hex += std::string(40, '0');     // five Integers
  hex += std::string("01000000");  // alignment
  hex += std::string("00000000");  // no logo
  hex += std::string("00000000");  // picture 1: none
  return hex;
}

}  // namespace

TEST(NetParametresTrv_Identite, Avant20EnteteParLeServiceDesEntetes) {
  TContexteParametresTrv c(PMK_TARVIK, {19, 0, 0, 0});
  TXiEntete* entetes = c.Xi->XiEntete();

  // No letterhead service: the read goes on, the table has no main row.
  TFluxParametresTrv sansService(GroupeIdentiteAvant20("Lycée Essai"));
  c.Groupe(u"PID")->Lire(&sansService.Formatter);
  EXPECT_EQ(sansService.Flux.GetPosition(), sansService.Flux.GetSize());
  EXPECT_EQ(entetes->NumeroEntetePrincipal(), 0u);
  EXPECT_EQ(TXi::NbArticles(entetes), 0u);

  TServiceEnteteIdentiteEssai service(entetes);
  TListeProxiesServicesInvocables liste;
  liste.RecenserProxy(IServiceEntete::IID, static_cast<IServiceEntete*>(&service));
  c.Xi->SetServices(&liste);
  TFluxParametresTrv lecture(GroupeIdentiteAvant20("Lycée Essai"));
  c.Groupe(u"PID")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_EQ(service.Appels, (std::vector<std::string>{"creer Principal"}));
  const uint32_t principal = entetes->NumeroEntetePrincipal();
  ASSERT_NE(principal, 0u);
  TypeEnteteCP entete;
  entetes->LireArticle(principal, entete);
  EXPECT_EQ(entete.Libelle, u"Principal");
  EXPECT_EQ(entete.OrigineCreation, OCE_Pre_Principal);
  EXPECT_EQ(entete.Texte[0], u"Lycée Essai");
  EXPECT_EQ(entete.AlignementTexte, at_Centre);
  ASSERT_NE(entete.Ident, 0u);

  // Read again: the service replaces the main row, not a second one.
  TFluxParametresTrv relecture(GroupeIdentiteAvant20("Collège"));
  c.Groupe(u"PID")->Lire(&relecture.Formatter);
  ASSERT_EQ(service.Appels.size(), 2u);
  EXPECT_EQ(service.Appels[1],
            "modifier " + std::to_string(principal) + " ident " + std::to_string(entete.Ident) + " Collège");
  EXPECT_EQ(TXi::NbArticles(entetes), 1u);
  EXPECT_EQ(entetes->NumeroEntetePrincipal(), principal);
  entetes->LireArticle(principal, entete);
  EXPECT_EQ(entete.Texte[0], u"Collège");

  // A refusal of the service: the read goes on and the main row stays.
  service.Refuser = true;
  TFluxParametresTrv refusee(GroupeIdentiteAvant20("Refusé"));
  c.Groupe(u"PID")->Lire(&refusee.Formatter);
  EXPECT_EQ(refusee.Flux.GetPosition(), refusee.Flux.GetSize());
  EXPECT_EQ(entetes->NumeroEntetePrincipal(), principal);
  entetes->LireArticle(principal, entete);
  EXPECT_EQ(entete.Texte[0], u"Collège");

  // A logo of the old parameter file goes to the main row.
  auto* groupe = dynamic_cast<TNetParametresIdentite*>(c.Groupe(u"PID"));
  TFluxParametresTrv logo("03000000" "424D00");
  groupe->LireLogoEntetePrincipale(&logo.Formatter);
  entetes->LireArticle(principal, entete);
  EXPECT_EQ(entete.Logo, (std::vector<uint8_t>{0x42, 0x4D, 0x00}));
  c.Xi->SetServices(nullptr);
}

}  // namespace NetParametresTrv_IdentiteTest
