// The local registry's sessions, internships and SMS: each service is
// registered under its interface's GUID with the school clients' mask and
// hands out the program's own class. The SMS services are the school's
// classes, under the school interfaces alone: the common interfaces stay
// unregistered.
#include <gtest/gtest.h>

#include "services/communication/ImplServiceTrv_SMSEnvoye.h"
#include "services/communication/ImplServiceTrv_SMSType.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/ServiceCP_SMSEnvoye.h"
#include "services/interfaces/ServiceCP_SMSType.h"
#include "services/internships/ImplServiceTrv_SessionDeStage.h"
#include "services/internships/ImplServiceTrv_SiegeSocial.h"
#include "services/internships/ImplServiceTrv_Stage.h"
#include "services/internships/ImplServiceTrv_SuiviStage.h"
#include "services/internships/ImplServiceTrv_SujetDeStage.h"
#include "services/internships/ImplServiceTrv_TypeDeStage.h"
#include "services/meetings/ImplServiceTrv_SessionConseil.h"
#include "services/meetings/ImplServiceTrv_SessionRencontre.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/EnregistrementServicesEssai.h"
#include "tables/communication/TableTrv_SMSEnvoye.h"
#include "tables/communication/TableTrv_SMSType.h"

namespace RegistreSessionsStagesSMSTest {

using EnregistrementServicesEssai::VerifierEnregistrement;

TEST(RegistreSessionsStagesSMS, ChaqueServiceRecenseAvecLeMasqueDixEtSaClasse) {
  TBaseServicesEssai b;
  ServicesLocauxExistants::Creer(b.Liste(), &b.Base(), b.NetBase());
  TListeProxiesServicesInvocables& liste = *b.Liste();
  VerifierEnregistrement<TServiceSessionConseil, IServiceSessionConseil>(liste);
  VerifierEnregistrement<TServiceSessionDeStage, IServiceSessionDeStage>(liste);
  VerifierEnregistrement<TServiceSessionRencontre, IServiceSessionRencontre>(liste);
  VerifierEnregistrement<TServiceSiegeSocial, IServiceSiegeSocial>(liste);
  VerifierEnregistrement<TServiceStage, IServiceStage>(liste);
  VerifierEnregistrement<TServiceSuiviStage, IServiceSuiviStage>(liste);
  VerifierEnregistrement<TServiceSujetDeStage, IServiceSujetDeStage>(liste);
  VerifierEnregistrement<TServiceTypeDeStage, IServiceTypeDeStage>(liste);
  VerifierEnregistrement<TServiceSMSEnvoye, IServiceSMSEnvoye>(liste);
  VerifierEnregistrement<TServiceSMSType, IServiceSMSType>(liste);
  EXPECT_FALSE(liste.ProxyRecense(IServiceSMSEnvoyeCP::IID));
  EXPECT_FALSE(liste.ProxyRecense(IServiceSMSTypeCP::IID));
}

// The SMS services work on the base's own tables: a template made through
// the registry's service is the one a sent SMS can name.
TEST(RegistreSessionsStagesSMS, LesServicesDesSMSSurLesTablesDeLaBase) {
  TBaseServicesEssai b;
  ServicesLocauxExistants::Creer(b.Liste(), &b.Base(), b.NetBase());
  uint32_t modele = 0;
  ServicesInvocables::Service<IServiceSMSType>(b.Liste())
      ->Creer(OCSMST_Utilisateur, GIM_Responsable, CM_Absence, u"Essai", u"Texte", {}, {},
              modele);
  ASSERT_TRUE(b.Base().XiSMSType()->ArticleExiste(modele));
  uint32_t envoye = 0;
  ServicesInvocables::Service<IServiceSMSEnvoye>(b.Liste())
      ->Creer(u"JV", 0, GIM_Responsable, u"", u"", 0, GIM_Responsable, u"", u"0612345678", 0, u"Essai", modele,
              u"Texte", PMK_GK, envoye);
  ASSERT_TRUE(b.Base().XiSMSEnvoye()->ArticleExiste(envoye));
  TypeSMSEnvoyeCP ligne;
  b.Base().XiSMSEnvoye()->LireArticle(envoye, ligne);
  EXPECT_EQ(ligne.NumeroSMSType, modele);
}

}  // namespace RegistreSessionsStagesSMSTest
