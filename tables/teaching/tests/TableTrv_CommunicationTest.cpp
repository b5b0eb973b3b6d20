// The communications with the families: references, the lists by pupil,
// sent letter, medium and staff member, and the test of a medium through
// which the family contacted the school.
#include "tables/school-life/TableTrv_Communication.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "platform/DateHeure.h"
#include "tables/teaching/tests/MessagesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"

namespace TableTrv_CommunicationTest {

TEST(TableTrv_Communication, ReferencesEtListes) {
  TMessagesEssai essai;
  const uint32_t eleve = essai.R.CreerEleve(u"Martin");
  const uint32_t autre = essai.R.CreerEleve(u"Petit");
  const uint32_t lettre = essai.CreerLettreEnvoyee(GIM_Eleve, eleve);
  const uint32_t telephone = essai.CreerMedia(u"Téléphone", false);
  const uint32_t c1 = essai.CreerCommunication(eleve, EncodeDate(2026, 3, 2), telephone, lettre);
  const uint32_t c2 = essai.CreerCommunication(eleve, EncodeDate(2026, 3, 1), telephone);
  const uint32_t c3 = essai.CreerCommunication(eleve, EncodeDate(2026, 2, 1));
  essai.CreerCommunication(autre, EncodeDate(2026, 1, 1));
  TXiCommunication& t = *essai.Communications;
  EXPECT_EQ(Vecteur(t.NumerosCommunicationsDEleve(eleve)), (std::vector<uint32_t>{c3, c2, c1}));
  EXPECT_EQ(Vecteur(t.NumerosCommunicationsDeLettreEnvoyee(lettre)), (std::vector<uint32_t>{c1}));
  EXPECT_EQ(Vecteur(t.NumerosCommunicationsDeMedia(telephone)), (std::vector<uint32_t>{c1, c2}));
  EXPECT_TRUE(Vecteur(t.NumerosCommunicationsDePersonnel(5)).empty());
  EXPECT_THROW(essai.CreerCommunication(0, EncodeDate(2026, 1, 1)), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerCommunication(eleve, EncodeDate(2026, 1, 1), telephone + 3), EExceptionReferencementInvalide);
  TypeCommunication communication;
  t.InitialiserArticle(communication);
  communication.NumeroEleve = eleve;
  communication.NumeroSMSType = 2;
  EXPECT_THROW(t.Creer(communication), EExceptionReferencementInvalide);
  communication.NumeroSMSType = 0;
  communication.NumeroPersonnel = essai.P.CreerPersonnel(u"Durand", u"Eve");
  const uint32_t c4 = t.Creer(communication);
  EXPECT_EQ(Vecteur(t.NumerosCommunicationsDePersonnel(communication.NumeroPersonnel)), (std::vector<uint32_t>{c4}));
}

TEST(TableTrv_Communication, EstMediaHorsEnvoi) {
  TMessagesEssai essai;
  const uint32_t eleve = essai.R.CreerEleve(u"Martin");
  const uint32_t reponse = essai.CreerCommunication(eleve, 1, essai.CreerMedia(u"Appel des parents", false));
  const uint32_t envoi = essai.CreerCommunication(eleve, 1, essai.CreerMedia(u"Courrier", true));
  const uint32_t sansMedia = essai.CreerCommunication(eleve, 1);
  EXPECT_TRUE(essai.Communications->EstMediaHorsEnvoi(reponse));
  EXPECT_FALSE(essai.Communications->EstMediaHorsEnvoi(envoi));
  EXPECT_FALSE(essai.Communications->EstMediaHorsEnvoi(sansMedia));
  EXPECT_FALSE(essai.Communications->EstMediaHorsEnvoi(99));
}

}  // namespace TableTrv_CommunicationTest
