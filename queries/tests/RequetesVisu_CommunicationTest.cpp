// Display texts of communications with families: the medium, or the
// template of the sent letter they refer to.
#include "queries/RequetesVisu_Communication.h"

#include <gtest/gtest.h>

#include "queries/tests/VieScolaireEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/communication/TableCP_LettreEnvoyee.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/school-life/TableTrv_Media.h"

namespace RequetesVisu_CommunicationTest {

namespace {

TEST(RequetesVisu_Communication, TextesDUneCommunication) {
  TDossierVieScolaireEssai essai;
  TBaseXiTrvEssai& b = *essai.Base;
  TRequetesVisuCommunication& visu = *essai.VisuCommunication;
  TypeMedia media{};
  media.Libelle = u"Téléphone";
  TypeLettreEnvoyeeCP lettre{};
  lettre.LibelleLettreType = u"Convocation";
  TypeCommunication communication{};
  communication.NumeroEleve = 1;
  communication.Date = EncodeDate(2025, 12, 1) + EncodeTime(16, 0, 0, 0);
  communication.NumeroMedia = CreerLigne(*b.XiMedia(), media);
  communication.Interlocuteur = u"Mme Durand";
  communication.Commentaire = u"Rappel\r\nà 17h";
  const uint32_t parTelephone = CreerLigne(*b.XiCommunication(), communication);
  communication.NumeroLettreEnvoyee = CreerLigne(*b.XiLettreEnvoyee(), lettre);
  const uint32_t parLettre = CreerLigne(*b.XiCommunication(), communication);
  EXPECT_EQ(visu.CommentaireCommunication(parTelephone), u"Rappel à 17h");
  EXPECT_EQ(visu.DateCommunication(parTelephone), u"01/12/2025");
  EXPECT_EQ(visu.InterlocuteurCommunication(parTelephone), u"Mme Durand");
  EXPECT_EQ(visu.MediaCommunication(parTelephone), u"Téléphone");
  EXPECT_EQ(visu.MediaCommunication(parLettre), u"Convocation");
  EXPECT_EQ(visu.CommentaireCommunication(99), u"");
  EXPECT_EQ(visu.DateCommunication(99), u"");
  EXPECT_EQ(visu.InterlocuteurCommunication(99), u"");
  EXPECT_EQ(visu.MediaCommunication(99), u"");
}

}  // namespace

}  // namespace RequetesVisu_CommunicationTest
