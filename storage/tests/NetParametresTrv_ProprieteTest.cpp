// The stored group "PROP": the modification dates of two writes in a row,
// the values it reads into the block and writes from it, the identity card
// text, and a base of an older version written again in the program's
// version (the group is then re-created) without losing them.
#include "storage/settings/NetParametresTrv_Propriete.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_Propriete.h"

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

TEST(NetParametresTrv_Propriete, ValeursLuesDansLeBloc) {
  TContexteParametresTrv source;
  TParametresPropriete* bloc = source.Xi->ParametresPropriete();
  bloc->SetPeriodeDates(45000, 45100);
  TypeEnregistrementProprieteOp2 enregistrement;
  enregistrement.Drapeaux[9] = true;
  enregistrement.Entier2 = -3;
  bloc->SetEnregistrementOp2(enregistrement);
  TypeInfosOrigineClientServeur origine;
  origine.FInfosEtablissementSconet = {{u"0750001A", 2025, 7}};
  bloc->SetInfosOrigineClientServeur(origine);
  bloc->SetIdentificateur(77);
  bloc->SetNomBaseViramel(u"Lycée");
  source.Base->DebuterOperation(onb_IdentifiantMasque);
  TFluxParametresTrv ecriture;
  source.Groupe(u"PROP")->Ecrire(&ecriture.Formatter);
  EXPECT_EQ(bloc->GetDateDerniereModification(), 0);
  // The identity card of the base is rebuilt, kept in the block and written.
  EXPECT_NE(bloc->GetCarteIdentite().find(u"<VERSION>TARVIK20</VERSION>"), Chaine::npos);

  TContexteParametresTrv cible;
  TFluxParametresTrv lecture(ecriture.Octets());
  cible.Groupe(u"PROP")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  const TParametresPropriete* relu = cible.Xi->ParametresPropriete();
  EXPECT_EQ(relu->GetPremiereDatePeriode(), 45000);
  EXPECT_EQ(relu->GetSecondeDatePeriode(), 45100);
  EXPECT_TRUE(relu->GetEnregistrementOp2() == enregistrement);
  ASSERT_EQ(relu->GetInfosOrigineClientServeur().FInfosEtablissementSconet.size(), 1u);
  EXPECT_EQ(relu->GetInfosOrigineClientServeur().FInfosEtablissementSconet[0].FIdentEtab, 7u);
  EXPECT_EQ(relu->GetCarteIdentite(), bloc->GetCarteIdentite());
  EXPECT_EQ(relu->GetIdentificateur(), 77u);
  EXPECT_EQ(relu->GetNomBaseViramel(), u"Lycée");
}

TEST(NetParametresTrv_Propriete, BaseAncienneReecriteDansLaVersionDuProgramme) {
  const std::string carte = HexTexteParametresTrv("<CARTEIDENTITE/>");
  // Items 1 and 3 as a base of version 20 holds them: the period dates, and
  // the record of operation 2 (flags 0, 2 and 9 set, the last one as 2).
  const std::string dates = std::string("0000000000F9E540") + "000000008005E640";
  const std::string enregistrement =
      std::string("01000100000000000002") + "07000000" + "FEFFFFFF" + "03000000" + "04000000" + "05000000";
  // Item 9: the origin record with its two establishments.
  const std::string origine = "01" + HexTexteParametresTrv("C-9") + "00" + "02000000" +
                              HexTexteParametresTrv("0750001A") + "E8070000" + "0B000000" +
                              HexTexteParametresTrv("0690002B") + "E9070000" + "0C000000";
  // Items 16 to 18: the volume that held the file.
  const std::string volume = "03000000" + HexTexteParametresTrv("ext4") + "10000000";
  const std::string k = "ABCDEFFF";
  const std::string groupe = HexTexteParametresTrv("PROP") + dates + k + k + enregistrement + k + k +
                             "00000000107CE540" + k + carte + k + origine + k + "4D000000" + "00000000" + k +
                             HexTexteParametresTrv("Lycée") + "000000000012E640" + volume;

  TContexteParametresTrv ancienne(PMK_TARVIK, {20, 0, 0, 0});
  TFluxParametresTrv lecture(groupe);
  ancienne.Groupe(u"PROP")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  // Once read, the base takes the program's version: its stored data, the
  // property group among them, are declared again.
  ancienne.Base->SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}), false);
  TFluxParametresTrv ecriture;
  ancienne.Groupe(u"PROP")->Ecrire(&ecriture.Formatter);
  const std::string ecrit = ecriture.Hex();
  const std::string tete = HexTexteParametresTrv("PROP") + dates + k + k + enregistrement + k + k;
  EXPECT_EQ(ecrit.substr(0, tete.size()), tete);
  EXPECT_NE(ecrit.find(k + origine + k + "4D000000"), std::string::npos);
  ASSERT_GT(ecrit.size(), volume.size());
  EXPECT_EQ(ecrit.substr(ecrit.size() - volume.size()), volume);

  TContexteParametresTrv relue;
  TFluxParametresTrv relecture(ecriture.Octets());
  relue.Groupe(u"PROP")->Lire(&relecture.Formatter);
  EXPECT_EQ(relecture.Flux.GetPosition(), relecture.Flux.GetSize());
  const TParametresPropriete* bloc = relue.Xi->ParametresPropriete();
  EXPECT_EQ(bloc->GetPremiereDatePeriode(), 45000);
  EXPECT_EQ(bloc->GetSecondeDatePeriode(), 45100);
  EXPECT_EQ(bloc->GetEnregistrementOp2().Drapeaux[9].Octet, 2);
  EXPECT_EQ(bloc->GetEnregistrementOp2().Entier1, -2);
  EXPECT_EQ(bloc->GetEnregistrementOp2().Cardinal3, 5u);
  const std::vector<TypeInfosEtablissementSconet>& etablissements =
      bloc->GetInfosOrigineClientServeur().FInfosEtablissementSconet;
  ASSERT_EQ(etablissements.size(), 2u);
  EXPECT_EQ(etablissements[1].FNumeroRNESconet, u"0690002B");
  EXPECT_EQ(etablissements[1].FAnneeScolaireSconet, 2025);
  EXPECT_EQ(etablissements[1].FIdentEtab, 12u);
  EXPECT_EQ(bloc->GetVolume().TypeLecteur, 3);
  EXPECT_EQ(bloc->GetVolume().NomSystemeFichiers, u"ext4");
  EXPECT_EQ(bloc->GetVolume().DrapeauxSystemeFichiers, 0x10u);
  EXPECT_EQ(bloc->GetCarteIdentite(), ancienne.Xi->ParametresPropriete()->GetCarteIdentite());
  EXPECT_EQ(bloc->GetIdentificateur(), 77u);
}

}  // namespace NetParametresTrv_ProprieteTest
