// The internship, session and SMS services on the real path: the simulated
// main server serves a generated base with the program's own services
// (--services-base), the client's copy calls them through the published
// base's list, which announces them as the program registers them (the
// school's interfaces, mask 10; the SMS's common interfaces not at all).
// The base's session "Stage de découverte", deleted through the client's
// list, takes its three internships, their ranges and their masters'
// links, on both sides.
// A sent SMS recorded there names its target and recipient by their
// genre's tables; one without telephone number comes back as the
// "Contexte d'appel incorrect" result, nothing created nor sent. The
// new-year cleaning of the base, its internships and SMS among the steps,
// runs through them with no failure. After each, the copies agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "domain/TraitementsNettoyage.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/GestionnaireFichier.h"
#include "link/ResultatsServices.h"
#include "link/VlmNettoyage.h"
#include "link/tests/EtapesNettoyageEssai.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "services/interfaces/ServiceCP_SMSEnvoye.h"
#include "services/interfaces/ServiceCP_SMSType.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_SMSType.h"
#include "services/interfaces/ServiceTrv_SessionConseil.h"
#include "services/interfaces/ServiceTrv_SessionDeStage.h"
#include "services/interfaces/ServiceTrv_SessionRencontre.h"
#include "services/interfaces/ServiceTrv_SiegeSocial.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "services/interfaces/ServiceTrv_SujetDeStage.h"
#include "services/interfaces/ServiceTrv_TypeDeStage.h"
#include "services/tests/AttenteNettoyageEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/communication/TableTrv_SMSEnvoye.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"

namespace StagesSessionsSMSServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using V = std::vector<std::string>;

class StagesSessionsSMSServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IOperationsNettoyage::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IConstructionHistorique::IID);
    VlmNettoyage::Options() = TypeOptionsNettoyage{};
    ServicesServeurSimuleEssai::TearDown();
  }

  // The stored table's name, alike on both sides.
  std::string NomTable(const TXi* ATable) const {
    for (int32_t i = 0; i < FCopies.NetBase->NbNetXi(); ++i)
      if (FCopies.NetBase->GetNetXi(i)->GetXi() == ATable) return VersUtf8(FCopies.NetBase->GetNetXi(i)->GetNom());
    return std::string();
  }
  // The idents of the rows of that table in the server's base.
  std::set<uint32_t> IdentsServeur(const TXi* ATable) {
    const std::string nom = NomTable(ATable);
    std::vector<std::string> sortie;
    EXPECT_EQ(FCopies.Commander("idents " + nom, sortie), "OK") << nom;
    std::set<uint32_t> idents;
    for (const std::string& ligne : LignesServeur()) {
      if (ligne != "IDENTS " + nom && ligne.rfind("IDENTS " + nom + " ", 0) != 0) continue;
      std::istringstream lecture(ligne.substr(std::string("IDENTS ").size() + nom.size()));
      for (uint32_t ident = 0; lecture >> ident;) idents.insert(ident);
    }
    return idents;
  }
  // The idents of the rows of that table in the client's copy.
  static std::set<uint32_t> IdentsClient(const TXiClientServeur_& ATable) {
    TDynArray<uint32_t> numeros;
    ATable.GetNumerosArticles(numeros);
    std::set<uint32_t> idents;
    for (const uint32_t numero : numeros) idents.insert(ATable.GetIdentDeNumero(numero));
    return idents;
  }
  template <class L>
  static std::set<uint32_t> Idents(const TXiClientServeur_& ATable, const L& ANumeros) {
    std::set<uint32_t> idents;
    for (const uint32_t numero : ANumeros) idents.insert(ATable.GetIdentDeNumero(numero));
    return idents;
  }

  // The internship session of that label in the client's copy; 0 when none.
  uint32_t Session(const Chaine& ALibelle) const {
    TDynArray<uint32_t> numeros;
    FBase->XiSessionDeStage()->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros)
      if (LignesEssai::Lire(*FBase->XiSessionDeStage(), numero).Libelle == ALibelle) return numero;
    return 0;
  }
  // The first row of the table in the client's copy; 0 when it is empty.
  static uint32_t Premier(const TXiClientServeur_& ATable) {
    TDynArray<uint32_t> numeros;
    ATable.GetNumerosArticles(numeros);
    return numeros.Length() > 0 ? numeros[0] : 0;
  }
};

// The sessions', internships' and SMS services are announced to the client
// under their school interfaces, as the program registers them; the common
// SMS interfaces, which the program does not register, are not.
TEST_F(StagesSessionsSMSServeurSimule, ServicesAnnoncesAuClient) {
  const struct {
    const char* Nom;
    TGUID Guid;
  } annonces[] = {
#define MK_ANNONCE(N) {#N, N::IID}
      MK_ANNONCE(IServiceSessionConseil), MK_ANNONCE(IServiceSessionDeStage), MK_ANNONCE(IServiceSessionRencontre),
      MK_ANNONCE(IServiceSiegeSocial),    MK_ANNONCE(IServiceSMSEnvoye),      MK_ANNONCE(IServiceSMSType),
      MK_ANNONCE(IServiceStage),          MK_ANNONCE(IServiceSuiviStage),     MK_ANNONCE(IServiceSujetDeStage),
      MK_ANNONCE(IServiceTypeDeStage),
#undef MK_ANNONCE
  };
  for (const auto& annonce : annonces) EXPECT_TRUE(FListe->ProxyRecense(annonce.Guid)) << annonce.Nom;
  EXPECT_FALSE(FListe->ProxyRecense(IServiceSMSEnvoyeCP::IID));
  EXPECT_FALSE(FListe->ProxyRecense(IServiceSMSTypeCP::IID));
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), V{});
}

// "Stage de découverte" deleted through the client's list: its internships
// (the supervisor's two interns and ESSAI.ELEVE's own) go with it through
// the internships' service, with their ranges, their masters' links
// through theirs, in the call's one notification; on both sides nothing of
// them is left and no row refers to a missing one.
TEST_F(StagesSessionsSMSServeurSimule, SessionDeDecouverteSupprimeeAvecSesStages) {
  TXiSessionDeStage& sessions = *FBase->XiSessionDeStage();
  TXiStage& stages = *FBase->XiStage();
  TXiRelationStageMaitreDeStage& maitres = *FBase->XiRelationStageMaitreDeStage();
  const uint32_t session = Session(u"Stage de découverte");
  ASSERT_NE(session, 0u);
  const uint32_t identSession = sessions.GetIdentDeNumero(session);
  TXiDatesStage& plages = *FBase->XiDatesStage();
  const TCardinalDynArray sesStages = stages.NumerosStagesDeSession(session);
  ASSERT_EQ(sesStages.Length(), 3);
  std::vector<uint32_t> liens, dates;
  for (const uint32_t stage : sesStages) {
    for (const uint32_t lien : maitres.NumerosRelationsDeStage(stage)) liens.push_back(lien);
    for (const uint32_t plage : plages.NumerosDatesDeStage(stage)) dates.push_back(plage);
  }
  ASSERT_EQ(liens.size(), 2u);
  ASSERT_EQ(dates.size(), 2u);
  const std::set<uint32_t> identsStages = Idents(stages, sesStages);
  const std::set<uint32_t> identsLiens = Idents(maitres, liens);
  const std::set<uint32_t> identsDates = Idents(plages, dates);
  // The server holds the same rows before.
  for (const uint32_t ident : identsStages) EXPECT_EQ(IdentsServeur(&stages).count(ident), 1u) << ident;
  EXPECT_EQ(IdentsServeur(&sessions).count(identSession), 1u);
  LignesServeur();

  Service<IServiceSessionDeStage>()->Supprimer(session);
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceSessionDeStage.Supprimer " + std::to_string(identSession)})
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &sessions, GMA_Suppression, identSession)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, &stages, GMA_Suppression, identsStages)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, &maitres, GMA_Suppression, identsLiens)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, &plages, GMA_Suppression, identsDates)) << ::testing::PrintToString(lignes);

  // Here and there: the session, its internships and their links gone.
  EXPECT_EQ(Session(u"Stage de découverte"), 0u);
  for (const auto& [table, idents] : std::vector<std::pair<const TXiClientServeur_*, std::set<uint32_t>>>{
           {&sessions, {identSession}}, {&stages, identsStages}, {&maitres, identsLiens}, {&plages, identsDates}}) {
    SCOPED_TRACE(NomTable(table));
    const std::set<uint32_t> client = IdentsClient(*table);
    const std::set<uint32_t> serveur = IdentsServeur(table);
    for (const uint32_t ident : idents) {
      EXPECT_EQ(client.count(ident), 0u) << ident;
      EXPECT_EQ(serveur.count(ident), 0u) << ident;
    }
    EXPECT_EQ(client, serveur);
  }
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// A sent SMS recorded through the client's list: its target pupil and its
// recipient guardian travel by their genre's tables and come back as this
// copy's rows. Without telephone number the call comes back as the
// "Contexte d'appel incorrect" result, nothing created nor sent.
TEST_F(StagesSessionsSMSServeurSimule, SMSEnregistreEtSansTelephoneRefuse) {
  TXiSMSEnvoye& envoyes = *FBase->XiSMSEnvoye();
  const uint32_t eleve = Premier(*FBase->XiEleve());
  const uint32_t responsable = Premier(*FBase->XiResponsable());
  ASSERT_NE(eleve, 0u);
  ASSERT_NE(responsable, 0u);
  const uint32_t nombre = envoyes.NbArticles();
  LignesServeur();

  uint32_t cree = 0;
  Service<IServiceSMSEnvoye>()->Creer(u"JV-ESSAI-1", EncodeDate(2026, 3, 12), GIM_Eleve, u"Élève", u"6A", eleve,
                                      GIM_Responsable, u"Parent", u"0612345678", responsable, u"", 0, u"Absence",
                                      PMK_GK, cree);
  ASSERT_NE(cree, 0u);
  const TypeSMSEnvoyeCP sms = LignesEssai::Lire(envoyes, cree);
  EXPECT_EQ(sms.NumeroCible, eleve);
  EXPECT_EQ(sms.NumeroDestinataire, responsable);
  EXPECT_EQ(sms.TelDestinataire, u"0612345678");
  V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceSMSEnvoye.Creer").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &envoyes, GMA_Creation, sms.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(envoyes.NbArticles(), nombre + 1);

  uint32_t refuse = 0;
  try {
    Service<IServiceSMSEnvoye>()->Creer(u"JV-ESSAI-2", EncodeDate(2026, 3, 12), GIM_Eleve, u"Élève", u"6A", eleve,
                                        GIM_Responsable, u"Parent", u"", responsable, u"", 0, u"Absence", PMK_GK,
                                        refuse);
    ADD_FAILURE() << "refus attendu";
  } catch (EResultat& e) {
    const IPtr<IResultat> resultat = e.GetResultat();
    ASSERT_TRUE(resultat);
    EXPECT_NE(dynamic_cast<TResultatBaseContexteIncorrect*>(resultat.get()), nullptr);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(resultat->GetMessage(), u"Contexte d'appel incorrect");
  }
  EXPECT_EQ(refuse, 0u);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceSMSEnvoye.Creer").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(envoyes.NbArticles(), nombre + 1);
  EXPECT_EQ(IdentsServeur(&envoyes), IdentsClient(envoyes));
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// The new-year cleaning of the base with its internships and an SMS sent,
// through the published base's list: every step runs with no failure, the
// SMS, internships, their sessions and links go on both sides through the
// program's services, and the copies agree.
TEST_F(StagesSessionsSMSServeurSimule, NettoyageAvecStagesEtSMS) {
  ASSERT_GT(FBase->XiStage()->NbArticles(), 0u);
  ASSERT_GT(FBase->XiSessionDeStage()->NbArticles(), 0u);
  uint32_t sms = 0;
  Service<IServiceSMSEnvoye>()->Creer(u"JV-ESSAI-3", EncodeDate(2026, 3, 12), GIM_Eleve, u"Élève", u"6A",
                                      Premier(*FBase->XiEleve()), GIM_Responsable, u"Parent", u"0612345678",
                                      Premier(*FBase->XiResponsable()), u"", 0, u"Absence", PMK_GK, sms);
  ASSERT_NE(sms, 0u);
  // The cleaning takes the principal teachers off the classes in the
  // client's tables themselves, as it means to (a reset, not a change
  // through the classes' service), so the server does not see it: the
  // fixture's are taken off through the classes' service first, for the
  // copies to stay comparable.
  TDynArray<uint32_t> classes;
  FBase->XiClasse()->GetNumerosArticles(classes);
  for (const uint32_t classe : classes) {
    const TypeClasse ligne = LignesEssai::Lire(*FBase->XiClasse(), classe);
    if (ligne.NumeroProfPrincipal != 0) Service<IServiceClasse>()->ModifierProfPrincipal(classe, 0);
    if (ligne.NumeroProfPrincipal2 != 0) Service<IServiceClasse>()->ModifierProfPrincipal2(classe, 0);
  }
  LignesServeur();

  DeclarerOperationsNettoyage();
  TypeOptionsNettoyage options;
  options.PremiereDate = FBase->ParametresAnnee()->GetPremiereDate() + 364;
  VlmNettoyage::Options() = options;
  IPtr<AttenteNettoyageEssai::TIHM> ihm(new AttenteNettoyageEssai::TIHM(false));
  const IPtr<IResultat> echecs = VlmNettoyage::NettoyerBase(FCopies.NetBase, ihm.get());
  std::vector<std::string> messages;
  if (echecs)
    for (const IPtr<IResultat>& echec : echecs->GetResultats()) messages.push_back(VersUtf8(echec->GetMessage()));
  EXPECT_EQ(messages, V{});
  const V lignes = LignesServeur();
  const V etapes = EtapesNettoyageEssai::EtapesSansOption(false);
  EXPECT_EQ(ihm->Attente->Textes, etapes);

  for (const char* appel : {"SERVICE IServiceSMSEnvoye.SupprimerTous", "SERVICE IServiceStage.SupprimerTableau ",
                            "SERVICE IServiceSessionDeStage.SupprimerTableau "})
    EXPECT_EQ(Debutant(lignes, appel).size(), 1u) << appel << ::testing::PrintToString(lignes);
  for (const TXiClientServeur_* table : std::vector<const TXiClientServeur_*>{
           FBase->XiSMSEnvoye(), FBase->XiStage(), FBase->XiSessionDeStage(), FBase->XiRelationStageMaitreDeStage()}) {
    EXPECT_EQ(IdentsClient(*table), std::set<uint32_t>{}) << NomTable(table);
    EXPECT_EQ(IdentsServeur(table), std::set<uint32_t>{}) << NomTable(table);
  }
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace StagesSessionsSMSServeurSimuleTest
