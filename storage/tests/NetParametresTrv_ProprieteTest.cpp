// The stored group "PROP": the modification dates of two writes in a row,
// the values the group keeps for the block and the identity card text.
#include "storage/NetParametresTrv_Propriete.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/reference/ParametresTrv_Propriete.h"

namespace NetParametresTrv_ProprieteTest {

TEST(NetParametresTrv_Propriete, DeuxEcrituresDeSuite) {
  TContexteParametresTrv c;
  auto* groupe = dynamic_cast<TNetParametresPropriete*>(c.Groupe(u"PROP"));
  ASSERT_NE(groupe, nullptr);
  c.Xi->ParametresPropriete()->SetDateDerniereModification(100.5);
  TFluxParametresTrv premiere;
  groupe->Ecrire(&premiere.Formatter);
  const TDateTime ecrite = c.Xi->ParametresPropriete()->GetDateDerniereModification();
  EXPECT_GT(ecrite, 40000.0);
  TFluxParametresTrv seconde;
  groupe->Ecrire(&seconde.Formatter);
  // Item 5 (after the tag, 2 dates, 2 canaries, the record of 30 bytes and
  // its canaries) holds the date that the first write put in item 15.
  const std::vector<uint8_t> octets = seconde.Octets();
  const size_t item5 = 8 + 16 + 4 + 4 + 30 + 4 + 4;
  ASSERT_GT(octets.size(), item5 + 8);
  EXPECT_EQ(LireNonAligne<double>(octets.data() + item5), ecrite);
  const std::vector<uint8_t> octetsPremiers = premiere.Octets();
  EXPECT_EQ(LireNonAligne<double>(octetsPremiers.data() + item5), 100.5);
}

TEST(NetParametresTrv_Propriete, ValeursGardeesParLeGroupe) {
  TContexteParametresTrv source;
  auto* groupe = dynamic_cast<TNetParametresPropriete*>(source.Groupe(u"PROP"));
  groupe->SetPeriodeDates(45000, 45100);
  TypeEnregistrementProprieteOp2 enregistrement;
  enregistrement.Drapeaux[9] = true;
  enregistrement.Entier2 = -3;
  groupe->SetEnregistrementOp2(enregistrement);
  groupe->SetEtablissementsSconet({{u"0750001A", 2025, 7}});
  source.Xi->ParametresPropriete()->SetIdentificateur(77);
  source.Xi->ParametresPropriete()->SetNomBaseViramel(u"Lycée");
  source.Base->DebuterOperation(onb_IdentifiantMasque);
  TFluxParametresTrv ecriture;
  groupe->Ecrire(&ecriture.Formatter);
  EXPECT_EQ(source.Xi->ParametresPropriete()->GetDateDerniereModification(), 0);
  // The identity card of the base travels in the group.
  EXPECT_NE(groupe->GetCarteIdentite().find(u"<VERSION>TARVIK20</VERSION>"), Chaine::npos);

  TContexteParametresTrv cible;
  auto* relu = dynamic_cast<TNetParametresPropriete*>(cible.Groupe(u"PROP"));
  TFluxParametresTrv lecture(ecriture.Octets());
  relu->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_EQ(relu->GetSecondeDatePeriode(), 45100);
  EXPECT_TRUE(relu->GetEnregistrementOp2().Drapeaux[9]);
  EXPECT_EQ(relu->GetEnregistrementOp2().Entier2, -3);
  ASSERT_EQ(relu->GetEtablissementsSconet().size(), 1u);
  EXPECT_EQ(relu->GetEtablissementsSconet()[0].FIdentEtab, 7u);
  EXPECT_EQ(relu->GetCarteIdentite(), groupe->GetCarteIdentite());
  EXPECT_EQ(cible.Xi->ParametresPropriete()->GetIdentificateur(), 77u);
  EXPECT_EQ(cible.Xi->ParametresPropriete()->GetNomBaseViramel(), u"Lycée");
}

}  // namespace NetParametresTrv_ProprieteTest
